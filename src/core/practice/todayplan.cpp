// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/todayplan.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace tavi {

namespace {

// The tracks in the order the plan reviews them: the radicals before what they make.
constexpr const char *kTracks[] = {"radicals", "chinese", "english"};

std::string reviewName(const std::string &track, std::size_t part, std::size_t parts)
{
    std::string name = track == "radicals" ? "复习字根" : track == "english" ? "复习字母" : "复习";
    if (parts > 1)
        name += "（" + std::to_string(part + 1) + "/" + std::to_string(parts) + "）";
    return name;
}

} // namespace

int PlanPart::units(int pageUnits) const
{
    if (kind == Kind::New)
        return pageUnits;
    int round = 0;
    for (const GbkString &item : set.items)
        round += characterCount(item);
    return std::min(pageUnits, kReviewRounds * round);
}

std::string TodayPlan::summary() const
{
    std::string s = "今天：复习 " + std::to_string(reviews) + " 个，新学 " + std::to_string(fresh) + " 个";
    if (weak > 0)
        s += "，错字 " + std::to_string(weak) + " 个";
    s += "，约 " + std::to_string(minutes) + " 分钟";
    return s;
}

TodayPlan planToday(const PlanInputs &in)
{
    TodayPlan plan;
    std::set<GbkString> reviewed;
    for (const char *track : kTracks) {
        const auto states = in.states.find(track);
        if (states == in.states.end())
            continue;
        const std::vector<GbkString> due = dueItems(states->second, in.today);
        const std::size_t drills = (due.size() + kItemsPerReviewDrill - 1) / kItemsPerReviewDrill;
        for (std::size_t d = 0; d < drills; ++d) {
            const auto from = due.begin() + static_cast<std::ptrdiff_t>(d * kItemsPerReviewDrill);
            const auto to =
                due.begin() + static_cast<std::ptrdiff_t>(std::min(due.size(), (d + 1) * kItemsPerReviewDrill));
            plan.parts.push_back({PlanPart::Kind::Review, {track, {from, to}, reviewName(track, d, drills)}});
        }
        plan.reviews += static_cast<int>(due.size());
        if (std::string(track) == "chinese")
            reviewed.insert(due.begin(), due.end());
    }
    if (!in.newItems.empty()) {
        plan.parts.push_back({PlanPart::Kind::New, {"chinese", in.newItems, "新学"}});
        plan.fresh = static_cast<int>(in.newItems.size());
    }
    if (const auto chinese = in.states.find("chinese"); chinese != in.states.end()) {
        std::vector<GbkString> weak;
        for (GbkString &item : errorBook(chinese->second))
            if (!reviewed.count(item) && static_cast<int>(weak.size()) < kItemsPerReviewDrill)
                weak.push_back(std::move(item));
        if (!weak.empty()) {
            plan.weak = static_cast<int>(weak.size());
            plan.parts.push_back({PlanPart::Kind::Weak, {"chinese", std::move(weak), "错字"}});
        }
    }
    int units = 0;
    for (const PlanPart &part : plan.parts)
        units += part.units(in.pageUnits);
    const double ms = units * in.msPerUnit;
    plan.minutes = plan.parts.empty() ? 0 : std::max(1, static_cast<int>(std::lround(ms / 60000)));
    return plan;
}

} // namespace tavi
