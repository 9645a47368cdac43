// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/exercisereviews.h"

namespace tavi {

MemoryStates reviewTypings(MemoryStates &states, const std::vector<ItemSample> &samples, const ItemRecords &records,
                           double targetMs, Day day)
{
    return takeReviews(states, itemReviews(samples, targetMs), day, [&](const GbkString &item) {
        const auto found = records.find(item);
        return found != records.end() && isLearned(found->second, targetMs);
    });
}

} // namespace tavi
