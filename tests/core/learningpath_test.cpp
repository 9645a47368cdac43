// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/random.h"
#include "path/learningpath.h"
#include "path/pathstages.h"
#include "wubi/radicals.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace tavi {
namespace {

GbkString g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

Keystroke key(std::int64_t ms, std::string_view expected, std::string_view typed, int place = -1)
{
    return {ms, g(expected), g(typed), expected == typed, place};
}

struct SampleCase {
    const char *what;
    std::vector<Keystroke> log;
    std::vector<GbkString> laid;
    std::vector<ItemSample> samples;
};

TEST(LearningPath, TypingsAreTimedFromThePreviousJudgedUnitLeavingOutPauses)
{
    const SampleCase cases[]{
        {"each unit an item; the first is not timed",
         {key(900, "的", "的"), key(1500, "一", "一"), key(2700, "了", "子")},
         {},
         {{g("的"), -1, true}, {g("一"), 600, true}, {g("了"), 1200, false}}},
        {"a pause over five seconds is no time",
         {key(100, "的", "的"), key(6200, "一", "一"), key(6900, "了", "了")},
         {},
         {{g("的"), -1, true}, {g("一"), -1, true}, {g("了"), 700, true}}},
        {"characters committed together share the time since the one before",
         {key(500, "的", "的"), key(1700, "中", "中"), key(1700, "国", "国"), key(2000, "人", "人")},
         {},
         {{g("的"), -1, true}, {g("中"), 600, true}, {g("国"), 600, true}, {g("人"), 300, true}}},
        {"past the line's end nothing is expected",
         {key(100, "的", "的"), key(400, "", "了")},
         {},
         {{g("的"), -1, true}}},
        {"a phrase committed at once is one typing, timed from the unit before it",
         {key(500, "的", "的", 0), key(1700, "中", "中", 1), key(1700, "国", "国", 2), key(2300, "人", "人", 3)},
         {g("的"), g("中国"), g("人")},
         {{g("的"), -1, true}, {g("中国"), 1200, true}, {g("人"), 600, true}}},
        {"a phrase with a wrong character is missed",
         {key(0, "的", "的", 0), key(800, "中", "中", 1), key(900, "国", "果", 2)},
         {g("的"), g("中国")},
         {{g("的"), -1, true}, {g("中国"), 900, false}}},
        {"the same item laid twice is typed twice",
         {key(0, "中", "中", 0), key(300, "国", "国", 1), key(900, "中", "中", 2), key(1000, "国", "国", 3)},
         {g("中国"), g("中国")},
         {{g("中国"), -1, true}, {g("中国"), 700, true}}},
    };
    for (const SampleCase &c : cases)
        EXPECT_EQ(itemSamples(c.log, c.laid), c.samples) << c.what;
}

// A drill's typings of one item: `right` hits and `wrong` misses, each taking `ms`.
std::vector<ItemSample> typings(const GbkString &item, std::int64_t ms, int right, int wrong = 0)
{
    std::vector<ItemSample> samples;
    for (int i = 0; i < right + wrong; ++i)
        samples.push_back({item, ms, i < right});
    return samples;
}

const auto kAny = [](const GbkString &) { return true; };

struct HistoryCase {
    const char *what;
    std::vector<std::vector<ItemSample>> drills;
    double confidence;
    bool learned;
};

TEST(LearningPath, AnItemIsLearnedWhenItsSmoothedTimeMeetsTheTargetAndItIsSurelyNotMissed)
{
    const GbkString de = g("的");
    const double target = kChineseTargetMs; // 1500 ms
    const HistoryCase cases[]{
        {"never typed", {}, 0, false},
        {"fast from the start", {typings(de, 1000, 8)}, 1.5, true},
        {"one fast try is too few", {typings(de, 1000, 1)}, 1.5, false},
        {"too slow", {typings(de, 3000, 8)}, 0.5, false},
        {"slow, then fast twice: the smoothing lags",
         {typings(de, 3000, 8), typings(de, 1000, 8)},
         1500.0 / 2200,
         false},
        {"slow, then fast three times",
         {typings(de, 3000, 8), typings(de, 1000, 8), typings(de, 1000, 8), typings(de, 1000, 8), typings(de, 1000, 8)},
         1500.0 / (1000 + 2000 * 0.6 * 0.6 * 0.6 * 0.6),
         true},
        {"fast but missed three times in ten", {typings(de, 1000, 7, 3)}, 1.5, false},
        {"one miss among many tries does not hold it back", {typings(de, 1000, 19, 1)}, 1.5, true},
        {"old misses fade",
         {typings(de, 1000, 5, 3), typings(de, 1000, 10), typings(de, 1000, 10), typings(de, 1000, 10)},
         1.5,
         true},
    };
    for (const HistoryCase &c : cases) {
        ItemRecords records;
        for (const auto &drill : c.drills)
            takeSamples(records, drill, kAny);
        const ItemRecord r = records.contains(de) ? records.at(de) : ItemRecord{};
        EXPECT_NEAR(confidence(r, target), c.confidence, 1e-9) << c.what;
        EXPECT_EQ(isLearned(r, target), c.learned) << c.what;
    }
}

TEST(LearningPath, OnlyTheTypingsOfTheTrackAreKeptAndUntimedOnesCountOnlyAsTries)
{
    ItemRecords records;
    takeSamples(records, {{g("的"), -1, false}, {g("的"), 800, true}, {"a", 200, true}},
                [](const GbkString &item) { return belongsToTrack(kChineseTrack, item); });
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(g("的")), (ItemRecord{800, 2, 1, 1}));
    // A history kept before: each character at its exercise's pace.
    takeTallies(records, {{g("的"), 10, 0}, {g("一"), 4, 1}}, 1800, kAny);
    EXPECT_DOUBLE_EQ(records.at(g("的")).ms, 800 + 0.4 * 1000);
    EXPECT_EQ(records.at(g("一")), (ItemRecord{1800, 4, 1, 1}));
}

// Two stages: A with groups {甲 乙} and {丙}, B with {丁}.
LearningPath smallPath()
{
    return LearningPath({{"甲乙丙", kChineseTrack, {{"一", {g("甲"), g("乙")}}, {"二", {g("丙")}}}},
                         {"丁", kChineseTrack, {{"三", {g("丁")}}}}},
                        kChineseTargetMs);
}

void typeFast(LearningPath &path, std::string_view item)
{
    takeSamples(path.tracks()[kChineseTrack], typings(g(item), 900, 10), kAny);
}

TEST(LearningPath, AGroupUnlocksWhenEveryItemInPlayIsLearnedAndAFinishedStageOpensTheNext)
{
    LearningPath path = smallPath();
    EXPECT_EQ(path.itemsInPlay(), (std::vector<GbkString>{g("甲"), g("乙")}));
    typeFast(path, "甲");
    PathAdvance step = path.advance({});
    EXPECT_EQ(step.learned, std::vector<GbkString>{g("甲")});
    EXPECT_TRUE(step.unlocked.empty());
    EXPECT_NEAR(path.progress(), 0.5, 1e-9);

    const std::vector<GbkString> before = path.learnedInPlay();
    typeFast(path, "乙");
    step = path.advance(before);
    EXPECT_EQ(step.learned, std::vector<GbkString>{g("乙")});
    EXPECT_EQ(step.unlocked, std::vector<std::string>{"甲乙丙：二"});
    EXPECT_EQ(path.itemsInPlay(), (std::vector<GbkString>{g("甲"), g("乙"), g("丙")}));
    const auto standings = path.standings();
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].unlocked, 2);
    EXPECT_EQ(standings[1].unlocked, 0);
    EXPECT_EQ(path.newestItems(), (std::vector<LearningPath::ItemStanding>{{g("丙"), 0, false}}));
    EXPECT_EQ(path.focusText(), "重点：丙 — 还没练过的一个"); // the learned ones hold nothing back
    EXPECT_EQ(path.progressText(), "在练的 3 个进度 66%");

    // 丙 and 丁 already typed well elsewhere: both unlock at once, and the path is done.
    typeFast(path, "丙");
    typeFast(path, "丁");
    step = path.advance(path.learnedInPlay());
    EXPECT_EQ(step.unlocked, (std::vector<std::string>{"丁：三"}));
    EXPECT_TRUE(step.finished);
    EXPECT_EQ(path.stageIndex(), 1u);
    EXPECT_EQ(path.itemsInPlay(), std::vector<GbkString>{g("丁")});
}

TEST(LearningPath, ADrillNeverRepeatsAnItemAndDrawsTheSlowestMost)
{
    LearningPath path({{"字", kChineseTrack, {{"一", {g("快"), g("中"), g("慢"), g("词组")}}}}}, kChineseTargetMs);
    ItemRecords &records = path.tracks()[kChineseTrack];
    takeSamples(records, typings(g("快"), 700, 10), kAny);
    takeSamples(records, typings(g("中"), 1800, 10), kAny);
    takeSamples(records, typings(g("慢"), 4000, 10), kAny);
    takeSamples(records, typings(g("词组"), 2500, 10), kAny);
    Random random(7);
    const PathDrill drill = path.draw(198, [&](int n) { return random.below(n); });
    EXPECT_EQ(drill.focus, (std::vector<GbkString>{g("慢"), g("词组"), g("中")}));
    EXPECT_EQ(drill.focusText, "重点：慢 词组 中 — 最慢的三个");
    std::map<GbkString, int> drawn;
    int units = 0;
    for (std::size_t i = 0; i < drill.items.size(); ++i) {
        ++drawn[drill.items[i]];
        units += characterCount(drill.items[i]);
        if (i > 0) {
            EXPECT_NE(drill.items[i], drill.items[i - 1]) << i;
        }
    }
    EXPECT_GE(units, 197); // a page, less one where a phrase would not fit
    EXPECT_LE(units, 198);
    EXPECT_GT(drawn[g("慢")], drawn[g("中")]);
    EXPECT_GT(drawn[g("中")], drawn[g("快")]);
    EXPECT_GT(drawn[g("快")], 0); // the learned are kept up

    // Among many items in play, the focus still takes a quarter of the drill.
    std::vector<GbkString> many;
    for (int i = 0; i < 300; ++i)
        many.push_back({static_cast<char>(0xB0 + i / 90), static_cast<char>(0xA1 + i % 90)});
    LearningPath crowded({{"字", kChineseTrack, {{"一", many}}}}, kChineseTargetMs);
    const PathDrill wide = crowded.draw(600, [&](int n) { return random.below(n); });
    const auto focused = std::count_if(wide.items.begin(), wide.items.end(), [&](const GbkString &item) {
        return std::find(wide.focus.begin(), wide.focus.end(), item) != wide.focus.end();
    });
    EXPECT_GT(focused * 5, static_cast<long>(wide.items.size())); // a quarter, give or take the draw

    const LearningPath fresh = smallPath();
    EXPECT_EQ(fresh.draw(10, [](int) { return 0; }).focusText, "重点：甲 乙 — 还没练过的两个");
    // Only one item: it may follow itself.
    const LearningPath one({{"字", kChineseTrack, {{"一", {g("一")}}}}}, kChineseTargetMs);
    EXPECT_EQ(one.draw(3, [](int) { return 0; }).items, std::vector<GbkString>(3, g("一")));
}

TEST(LearningPath, TheDrillsToGoFollowTheTrendOfTheLastDrills)
{
    const struct {
        std::vector<double> progress;
        std::optional<int> toGo;
    } cases[]{
        {{}, std::nullopt},
        {{0.5}, std::nullopt},
        {{0.5, 0.6}, 4},
        {{0.2, 0.3, 0.4, 0.5, 0.6, 0.7}, 3},
        {{0.6, 0.5}, std::nullopt},      // going back
        {{0.5, 0.5, 0.5}, std::nullopt}, // standing still
        {{0.9, 1.0}, 0},
        {{0.10, 0.101}, std::nullopt}, // too slow to tell
    };
    for (const auto &c : cases)
        EXPECT_EQ(LearningPath::drillsToGo(c.progress), c.toGo) << c.progress.size();
}

TEST(PathStages, TheChinesePathGoesFromRadicalsToShortCodesToCommonCharactersAndPhrases)
{
    // 的 一 have one-letter codes, 王 and 工 a key name's; 经 is level 2, 工 also level 1.
    const GbkString shortCodes = g("王 gggg\r\n的 r rqyy\r\n工 a aaaa\r\n一 g ggll\r\n经 xc xcag*\r\n"
                                   "国 l lgyi\r\n皇 rgf rgff\r\n");
    const GbkString common = g("的一国经王工是");
    const GbkString levelTwo = g("皇经");
    const GbkString phrases = g("中国国王的是");
    const std::vector<PathStage> stages = chinesePathStages(RadicalTable(), {shortCodes, common, levelTwo, phrases});
    ASSERT_EQ(stages.size(), 6u);
    EXPECT_EQ(stages[0].track, kRadicalTrack);
    ASSERT_EQ(stages[0].groups.size(), 5u);
    EXPECT_EQ(stages[0].groups[0].name, "横区");
    EXPECT_EQ(stages[0].groups[0].items.front(), g("王")); // g's first radical
    std::size_t radicals = 0;
    for (const PathGroup &group : stages[0].groups)
        radicals += group.items.size();
    EXPECT_GE(radicals, 140u);
    // In order of use, each character in its first stage only.
    EXPECT_EQ(stages[1].groups[0].items, (std::vector<GbkString>{g("的"), g("一"), g("国"), g("工")}));
    EXPECT_EQ(stages[2].groups[0].items, (std::vector<GbkString>{g("王")}));
    EXPECT_EQ(stages[3].groups[0].items, (std::vector<GbkString>{g("经"), g("皇")}));
    EXPECT_EQ(stages[4].groups[0].items, (std::vector<GbkString>{g("是")}));
    EXPECT_EQ(stages[5].name, "常用词组");
    EXPECT_EQ(stages[5].groups[0].items, (std::vector<GbkString>{g("国王"), g("的是")})); // 中 is not common
}

TEST(PathStages, EnglishLinesUseOnlyTheUnlockedLettersAndMostHoldTheFocus)
{
    const std::vector<PathStage> stages = englishPathStages();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].groups.size(), 21u);
    EXPECT_EQ(stages[0].groups[0].items.size(), kFirstLetters);
    EXPECT_EQ(stages[0].groups[1].items, std::vector<GbkString>{"s"});

    const std::vector<std::string> words =
        wordsOf("In the beginning God created the heaven and the earth. Note: a tea, into; tone* \xD6\xD0\xCE\xC4 tie "
                "neat oat ant tin toe eat ten ion");
    EXPECT_EQ(words.front(), "in");
    EXPECT_TRUE(std::find(words.begin(), words.end(), "god") != words.end());
    Random random(3);
    const auto below = [&](int n) { return random.below(n); };
    for (const char focus : {'t', 'o', 'n'}) {
        const std::string text = englishDrillText(words, "etaoin", focus, 120, below);
        EXPECT_GE(text.size(), 120u);
        int holding = 0, all = 0;
        std::string previous;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            const std::string word = text.substr(at, end - at);
            EXPECT_EQ(word.find_first_not_of("etaoin"), std::string::npos) << word;
            EXPECT_NE(word, previous);
            holding += word.find(focus) != std::string::npos;
            ++all;
            previous = word;
            at = end + 1;
        }
        EXPECT_GT(holding * 2, all) << focus;
    }
    // Too few real words: made-up ones that can be said, holding the focus.
    const std::string madeUp = englishDrillText({"tea"}, "etaoin", 'n', 60, below);
    EXPECT_EQ(madeUp.find_first_not_of("etaoin "), std::string::npos);
    EXPECT_NE(madeUp.find('n'), std::string::npos);
}

} // namespace
} // namespace tavi
