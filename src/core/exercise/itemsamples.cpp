// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/itemsamples.h"

namespace tavi {

namespace {

// A gap that is a time: there was a judged unit before it, and no pause.
bool isTimed(std::int64_t gap)
{
    return gap >= 0 && gap <= kPauseMs;
}

} // namespace

std::vector<ItemSample> itemSamples(const std::vector<Keystroke> &log, const std::vector<GbkString> &laid)
{
    std::vector<ItemSample> samples;
    std::vector<int> itemAt; // the laid item of each unit of the text
    for (std::size_t i = 0; i < laid.size(); ++i)
        itemAt.insert(itemAt.end(), static_cast<std::size_t>(characterCount(laid[i])), static_cast<int>(i));

    // Units judged at the same moment (a phrase committed at once) share the time since the
    // units judged before them.
    std::vector<std::int64_t> shares(log.size(), -1);
    for (std::size_t first = 0, previous = 0; first < log.size();) {
        std::size_t end = first;
        while (end < log.size() && log[end].ms == log[first].ms)
            ++end;
        const std::int64_t gap = first == 0 ? -1 : log[first].ms - log[previous].ms;
        for (std::size_t i = first; i < end; ++i)
            shares[i] = isTimed(gap) ? gap / static_cast<std::int64_t>(end - first) : -1;
        previous = first;
        first = end;
    }

    int open = -1;     // the laid item being typed, as a place in `laid`
    ItemSample typing; // its typing so far
    const auto close = [&] {
        if (open >= 0)
            samples.push_back(std::move(typing));
        open = -1;
    };
    for (std::size_t i = 0; i < log.size(); ++i) {
        const Keystroke &k = log[i];
        const std::int64_t gap = shares[i];
        if (laid.empty()) {
            if (!k.expected.empty())
                samples.push_back({k.expected, gap, k.right});
            continue;
        }
        const int item =
            k.place >= 0 && k.place < static_cast<int>(itemAt.size()) ? itemAt[static_cast<std::size_t>(k.place)] : -1;
        if (item != open) {
            close();
            if (item < 0)
                continue;
            open = item;
            typing = {laid[static_cast<std::size_t>(item)], 0, true};
        }
        typing.ms = typing.ms >= 0 && gap >= 0 ? typing.ms + gap : -1;
        typing.right = typing.right && k.right;
    }
    close();
    return samples;
}

} // namespace tavi
