// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadedtext/session.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

LoadedTextRecord text(std::string title, std::int64_t id = 7)
{
    const GbkString poem = utf8ToGbk("春眠不觉晓处处闻啼鸟");
    return {id, std::move(title), poem, poem, PracticePlan{5, false, false, {30, 0, -1, 0, 0, 0}}, 1, 0, 2, 1000};
}

SegmentResult typedAt(double speed)
{
    SegmentResult result{speed, 5, 0, 12, {}};
    result.keys.keysPerSecond = 3.5;
    result.keys.keysPerCharacter = 2.4;
    result.keys.keyAccuracy = 1;
    return result;
}

const auto kNoShuffle = [](int) { return 0; };

TEST(LoadedTextSession, TheStatusShortensTheTitleNeverTheFigures)
{
    struct Case {
        const char *title;
        SegmentAttempts before;
        std::size_t mostTitle;
        const char *status;
    };
    const std::vector<Case> cases{
        {"春晓", {}, SIZE_MAX, "当前状态：载文《春晓》第 1/2 段，第 1 次"},
        {"春晓", {2, 41}, 2, "当前状态：载文《春晓》第 1/2 段，第 3 次，最好 41.0"},
        {"九个字的一个长标题", {}, SIZE_MAX, "当前状态：载文《九个字的一个长标题》第 1/2 段，第 1 次"},
        {"九个字的一个长标题", {1, 30.5}, 5, "当前状态：载文《九个字的…》第 1/2 段，第 2 次，最好 30.5"},
        {"九个字的一个长标题", {1, 30}, 1, "当前状态：载文《…》第 1/2 段，第 2 次，最好 30.0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LoadedTextSession(text(c.title)).status(c.before, c.mostTitle), c.status) << c.title;
}

TEST(LoadedTextSession, ASegmentEndedIsJudgedMovedOnAndKept)
{
    LoadedTextSession session(text("春晓"));
    FinishedExercise keep;
    const std::string line = session.segmentEnded(typedAt(40), true, kNoShuffle, 2000, keep);
    EXPECT_EQ(line, "春晓 第1段 速度40.0 击键3.50 码长2.40 回改0 错字0 键准100.0% 用时0:12");
    EXPECT_EQ(session.lastResult(), "上一段 第1段 速度40.0 击键3.50 码长2.40\n回改0 错字0 键准100.0% 用时0:12");
    EXPECT_EQ(keep.segment, (SegmentAttempt{7, 1, 0, 40, true}));
    ASSERT_TRUE(keep.text);
    EXPECT_EQ(keep.text->nextSegment, 1);
    EXPECT_EQ(keep.text->used, 2000);
    EXPECT_TRUE(keep.text->served.empty()); // the same round: its order is kept as it was
    EXPECT_EQ(session.question(), "这一段达到了目标。接着打第 2 段吗？");

    // Too slow: the same segment again.
    FinishedExercise slow;
    session.segmentEnded(typedAt(20), true, kNoShuffle, 3000, slow);
    EXPECT_EQ(slow.segment, (SegmentAttempt{7, 1, 1, 20, false}));
    EXPECT_EQ(session.question(), "这一段没有达到目标（速度）。再打一次吗？");
    EXPECT_EQ(session.segmentNumber(), 2);

    // The last one passed: a new round, whose order is written again.
    FinishedExercise last;
    session.segmentEnded(typedAt(35), true, kNoShuffle, 4000, last);
    EXPECT_EQ(last.text->round, 2);
    EXPECT_FALSE(last.text->served.empty());
    EXPECT_EQ(session.question(), "全文都打完了！从第 1 段再练一轮吗？");

    FinishedExercise cut;
    session.segmentEnded(typedAt(60), false, kNoShuffle, 5000, cut);
    EXPECT_FALSE(cut.segment->passed);
    EXPECT_EQ(session.question(), "这一段没有打完。再打一次吗？");
}

// A text the history has not taken yet goes to it whole with its segment, and is resumable
// once it is kept.
TEST(LoadedTextSession, ATextNotYetKeptIsKeptWholeAtItsSegmentsEnd)
{
    LoadedTextSession session(text("春晓", 0));
    EXPECT_FALSE(session.kept());
    FinishedExercise keep;
    session.segmentEnded(typedAt(40), true, kNoShuffle, 2000, keep);
    ASSERT_TRUE(keep.text);
    EXPECT_EQ(keep.text->id, 0);
    EXPECT_EQ(keep.text->source, text("").source);
    EXPECT_EQ(keep.text->served, text("").served);
    session.keptAs(12);
    EXPECT_TRUE(session.kept());
    EXPECT_EQ(session.record().id, 12);
    EXPECT_EQ(session.segmentNumber(), 2); // where it stood
}

} // namespace
} // namespace tavi
