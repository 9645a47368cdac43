// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The items under review, by item, of one track of typing: which an exercise reviewed, and
// which are due.

#include "exercise/itemsamples.h"
#include "review/memory.h"

#include <functional>
#include <map>
#include <vector>

namespace tavi {

using MemoryStates = std::map<GbkString, MemoryState>;

// How an exercise went for one item: its first typing (right and within the target time,
// or not), and whether any typing of it missed.
struct ItemReview {
    GbkString item;
    bool recalled = false;
    bool missed = false;
    bool operator==(const ItemReview &) const = default;
};
// In the order the items first came. An untimed first typing is judged by its rightness.
std::vector<ItemReview> itemReviews(const std::vector<ItemSample> &samples, double targetMs);

// The reviews taken into the states on `day`, for the items already under review and for
// those that join: learned now (`learned(item)`) or missed. The states that changed.
MemoryStates takeReviews(MemoryStates &states, const std::vector<ItemReview> &reviews, Day day,
                         const std::function<bool(const GbkString &)> &learned);

// The items due on `day` (due then or before), the least likely recalled first.
std::vector<GbkString> dueItems(const MemoryStates &states, Day day);
// The items of the error book, the most missed first.
std::vector<GbkString> errorBook(const MemoryStates &states);

} // namespace tavi
