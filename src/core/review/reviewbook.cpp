// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/reviewbook.h"

#include <algorithm>
#include <tuple>

namespace tavi {

std::vector<ItemReview> itemReviews(const std::vector<ItemSample> &samples, double targetMs)
{
    std::vector<ItemReview> reviews;
    std::map<GbkString, std::size_t> at;
    for (const ItemSample &s : samples) {
        const auto [place, first] = at.try_emplace(s.item, reviews.size());
        if (first)
            reviews.push_back({s.item, s.right && static_cast<double>(s.ms) <= targetMs, false});
        reviews[place->second].missed |= !s.right;
    }
    return reviews;
}

MemoryStates takeReviews(MemoryStates &states, const std::vector<ItemReview> &reviews, Day day,
                         const std::function<bool(const GbkString &)> &learned)
{
    MemoryStates changed;
    for (const ItemReview &r : reviews) {
        const auto found = states.find(r.item);
        if (found == states.end() && !r.missed && !learned(r.item))
            continue; // neither learned nor missed: nothing to bring back yet
        MemoryState &state = states[r.item];
        state = reviewed(state, r.recalled, r.missed, day);
        changed[r.item] = state;
    }
    return changed;
}

std::vector<GbkString> dueItems(const MemoryStates &states, Day day)
{
    std::vector<std::pair<double, GbkString>> due;
    for (const auto &[item, state] : states)
        if (state.scheduled() && state.due <= day)
            due.emplace_back(retrievability(state, day), item);
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<GbkString> items;
    for (auto &[odds, item] : due)
        items.push_back(std::move(item));
    return items;
}

std::vector<GbkString> errorBook(const MemoryStates &states)
{
    std::vector<std::pair<int, GbkString>> book;
    for (const auto &[item, state] : states)
        if (state.inErrorBook())
            book.emplace_back(state.misses, item);
    std::stable_sort(book.begin(), book.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<GbkString> items;
    for (auto &[misses, item] : book)
        items.push_back(std::move(item));
    return items;
}

} // namespace tavi
