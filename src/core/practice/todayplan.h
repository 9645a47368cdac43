// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Today's practice: the reviews due today, then the path's new items, then the weak
// characters, each as drills on the usual pages, and what it comes to.

#include "practice/chosenset.h"
#include "review/reviewbook.h"

#include <map>
#include <string>
#include <vector>

namespace tavi {

// Items a review drill holds at most, and the rounds it goes over them (a review is the
// first typing; the rounds after it settle the code in the fingers).
inline constexpr int kItemsPerReviewDrill = 20;
inline constexpr int kReviewRounds = 3;

struct PlanPart {
    enum class Kind { Review, New, Weak };
    Kind kind = Kind::Review;
    ChosenSet set; // New: the path's items the drill works on (the path draws the drill)
    bool operator==(const PlanPart &) const = default;
    // The units its drill lays out: a page for the path's, a few rounds of a review's.
    int units(int pageUnits) const;
};

struct TodayPlan {
    std::vector<PlanPart> parts;
    int reviews = 0;
    int fresh = 0;
    int weak = 0;
    int minutes = 0;
    // "今天：复习 42 个，新学 20 个，约 12 分钟" (UTF-8), the weak characters named where there are any.
    std::string summary() const;
    bool empty() const { return parts.empty(); }
};

// What today holds, from the memory states of each track ("radicals", "chinese",
// "english"), the path's new items (of the Chinese track), and the error book (of the
// Chinese track; the items already due are reviewed, not drilled again). The minutes come
// from `pageUnits` units a drill at `msPerUnit`.
struct PlanInputs {
    std::map<std::string, MemoryStates> states;
    Day today = 0;
    std::vector<GbkString> newItems;
    int pageUnits = 57;
    double msPerUnit = 1500;
};
TodayPlan planToday(const PlanInputs &inputs);

} // namespace tavi
