// SPDX-License-Identifier: GPL-3.0-or-later
#include "path/pathsession.h"
#include "path/pathstages.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

GbkString g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

LearningPath smallPath()
{
    return LearningPath({{"甲乙丙", kChineseTrack, {{"一", {g("甲"), g("乙")}}, {"二", {g("丙")}}}},
                         {"丁", kChineseTrack, {{"三", {g("丁")}}}}},
                        kChineseTargetMs);
}

const ItemRecord kFast{900, 10, 0, 3};

TEST(PathSession, StandsWhereTheHistoryKeptItOrWhereTheRecordsPutAFirstDrill)
{
    const auto records = [](const std::string &track) {
        return track == kChineseTrack ? ItemRecords{{g("甲"), kFast}, {g("乙"), kFast}} : ItemRecords{};
    };
    PathSession first(false, smallPath());
    first.standAt(records, std::nullopt);
    EXPECT_EQ(first.path().unlocked(), 2); // 甲 and 乙 were learned before the path
    EXPECT_EQ(first.path().record(first.path().stage(), g("甲")), kFast);

    PathSession kept(false, smallPath());
    kept.standAt(records, PathState{1, 1200});
    EXPECT_EQ(kept.path().unlocked(), 1);
    EXPECT_EQ(kept.path().targetMs(), 1200);
    EXPECT_EQ(kept.name(), "chinese");
}

TEST(PathSession, ADrillTypedAdvancesThePathAndSaysWhatItBrought)
{
    PathSession session(false, smallPath());
    session.standAt([](const std::string &) { return ItemRecords{}; }, std::nullopt);
    int next = 0;
    const GbkString page = session.chinesePage(12, [&next](int n) { return next++ % n; });
    EXPECT_EQ(byteLength(page), 24);
    ASSERT_FALSE(session.laid().empty());
    EXPECT_EQ(session.status(), "当前状态：学习路线之甲乙丙 一！");

    // The drill's typing moved both items to learned.
    session.path().tracks()[kChineseTrack] = {{g("甲"), kFast}, {g("乙"), kFast}};
    PathDrillRecord kept;
    const PathAdvance step = session.drillEnded(5000, kept);
    EXPECT_EQ(step.unlocked, std::vector<std::string>{"甲乙丙：二"});
    EXPECT_EQ(kept, (PathDrillRecord{"chinese", {2, kChineseTargetMs}, 5000, session.path().progress()}));
    EXPECT_EQ(session.news(step, {}), "学会了：甲 乙　解锁了：甲乙丙：二");

    // A drill that unlocks nothing tells how far the group has come and, from the trend,
    // about how many drills are left.
    session.chinesePage(12, [](int) { return 0; });
    const PathAdvance none = session.drillEnded(6000, kept);
    EXPECT_TRUE(none.unlocked.empty());
    const std::string news = session.news(none, {0.1, 0.2, 0.3});
    EXPECT_TRUE(news.starts_with("在练的 3 个进度 ")) << news; // 甲 乙 丙, what the figure covers
    EXPECT_NE(news.find("，大约还要练 "), std::string::npos) << news;
    EXPECT_EQ(session.news(none, {}).find("大约"), std::string::npos);
}

TEST(PathSession, EachTracksDrillHasItsItemsAndItsStatus)
{
    PathSession radicals(false, LearningPath({{"字根", kRadicalTrack, {{"横区", {g("王"), g("土")}}}}}, 600));
    radicals.standAt([](const std::string &) { return ItemRecords{}; }, std::nullopt);
    const std::vector<GbkString> rows = radicals.radicalRows(2, [](int) { return 0; });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(byteLength(rows[0]), 54);
    EXPECT_TRUE(radicals.laid().empty()); // each radical answered is its own item
    EXPECT_TRUE(radicals.status().starts_with("当前状态：学习路线之横区！重点：")) << radicals.status();

    PathSession english(true, LearningPath(englishPathStages(), kEnglishTargetMs));
    english.standAt([](const std::string &) { return ItemRecords{}; }, std::nullopt);
    const std::string letters = english.englishLetters();
    ASSERT_FALSE(letters.empty());
    EXPECT_NE(letters.find(english.focusLetter()), std::string::npos);
    EXPECT_EQ(english.status(), std::string("当前状态：学习路线之字母！重点：") + english.focusLetter());
    EXPECT_EQ(english.name(), "english");
}

} // namespace
} // namespace tavi
