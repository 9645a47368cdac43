// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadedtext/session.h"

namespace tavi {

namespace {

// UTF-8 text of more than `most` characters cut to `most`, the last an ellipsis.
std::string shortened(const std::string &text, std::size_t most)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            starts.push_back(at);
    if (starts.size() <= most)
        return text;
    return most == 0 ? std::string() : text.substr(0, starts[most - 1]) + "…";
}

std::string joined(const std::vector<std::string> &parts, std::size_t from, std::size_t to, const char *between)
{
    std::string line;
    for (std::size_t i = from; i < to && i < parts.size(); ++i) {
        if (i > from)
            line += between;
        line += parts[i];
    }
    return line;
}

} // namespace

void LoadedTextSession::keptAs(std::int64_t id)
{
    text_.keptAs(id);
}

std::string LoadedTextSession::status(const SegmentAttempts &before, std::size_t mostTitle) const
{
    const LoadedTextRecord &text = record();
    std::string status = "当前状态：载文《" + shortened(text.title, mostTitle) + "》第 " +
                         std::to_string(segmentNumber()) + "/" + std::to_string(text.segments) + " 段，第 " +
                         std::to_string(before.attempts + 1) + " 次";
    if (before.attempts > 0)
        status += "，最好 " + decimals(before.bestSpeed, 1);
    return status;
}

std::string LoadedTextSession::segmentEnded(const SegmentResult &result, bool complete,
                                            const std::function<int(int)> &below, std::int64_t now,
                                            FinishedExercise &keep)
{
    const LoadedTextRecord before = record();
    complete_ = complete;
    missed_ = missedTargets(before.plan.targets, result);
    passed_ = complete && missed_.empty();
    const int number = segmentNumber();
    const std::vector<std::string> figures = resultFigures(number, result);
    // Two lines beside the hint: the segment and its pace, then its accuracy and time.
    lastResult_ = "上一段 " + joined(figures, 0, 4, " ") + "\n" + joined(figures, 4, figures.size(), " ");

    text_.typed(passed_, below, now);
    keep.segment = SegmentAttempt{before.id, before.round, before.nextSegment, result.speed, passed_};
    LoadedTextRecord progress = record();
    // The order is written again only when a new round reshuffled it (a text may be long),
    // or with the whole text where the history has yet to take it.
    if (kept() && progress.round == before.round)
        progress.served.clear();
    keep.text = std::move(progress);
    return resultLine(before.title, number, result);
}

std::string LoadedTextSession::question() const
{
    if (!complete_)
        return "这一段没有打完。再打一次吗？";
    if (!passed_)
        return "这一段没有达到目标（" + joined(missed_, 0, missed_.size(), "、") + "）。再打一次吗？";
    if (segmentNumber() == 1)
        return "全文都打完了！从第 1 段再练一轮吗？";
    return "这一段达到了目标。接着打第 " + std::to_string(segmentNumber()) + " 段吗？";
}

} // namespace tavi
