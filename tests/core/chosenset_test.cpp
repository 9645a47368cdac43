// SPDX-License-Identifier: GPL-3.0-or-later
// Drills of what the learner chose, and today's plan that strings them together.

#include "practice/todayplan.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace tavi {
namespace {

GbkString g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

TEST(ChosenSet, ABoxNamesCharactersRadicalsOrKeys)
{
    const RadicalTable radicals;
    const struct {
        const char *text;
        bool english;
        const char *track;
        std::vector<GbkString> items;
    } cases[]{
        {"的了 的，在", false, "chinese", {g("的"), g("了"), g("在")}}, // each once, no punctuation
        {"亻氵", false, "radicals", {g("亻"), g("氵")}},
        {"x", false, "radicals", {g("纟"), g("幺"), g("弓"), g("匕")}}, // a key: its radicals
        {"Hello", true, "english", {"h", "e", "l", "o"}},
        {"，。", false, "chinese", {}},
    };
    for (const auto &c : cases) {
        const ChosenSet set = chosenFromText(g(c.text), c.english, radicals);
        EXPECT_EQ(set.track, c.track) << c.text;
        EXPECT_EQ(set.items, c.items) << c.text;
    }
    EXPECT_EQ(chosenFromText(g("的了在"), false, radicals).name, "选定的字：的 了 在");
}

TEST(ChosenSet, ReadyMadeSets)
{
    const RadicalTable radicals;
    const ChosenSet zone = radicalZone(1, radicals);
    EXPECT_EQ(zone.name, "字根横区");
    EXPECT_EQ(zone.items.front(), g("王"));
    for (const GbkString &item : zone.items)
        EXPECT_NE(std::string("gfdsa").find(radicals.find(item)->key), std::string::npos);

    const ItemRecords records{{g("的"), {900, 3, 0, 2}},
                              {g("了"), {2500, 3, 0, 2}},
                              {g("在"), {1800, 3, 0, 2}},
                              {g("是"), {0, 0, 0, 0}},
                              {"a", {4000, 3, 0, 1}}};
    EXPECT_EQ(slowestItems(records, "chinese", 2).items, (std::vector<GbkString>{g("了"), g("在")}));
    const std::vector<CharacterTally> tallies{{g("的"), 9, 1}, {g("了"), 9, 0}, {g("在"), 9, 4}, {"a", 9, 9}};
    EXPECT_EQ(mostMissed(tallies, "chinese", 5).items, (std::vector<GbkString>{g("在"), g("的")}));
}

TEST(ChosenDrill, HoldsOnlyItsItemsEveryRoundAndNeverOneTwiceRunning)
{
    const std::vector<GbkString> items{g("的"), g("了"), g("在"), g("中国")};
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        const std::vector<GbkString> laid = chosenDrill(items, 50, below);
        int units = 0;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            EXPECT_NE(std::find(items.begin(), items.end(), laid[i]), items.end());
            if (i > 0) {
                EXPECT_NE(laid[i], laid[i - 1]) << seed << " at " << i;
            }
            if (i % items.size() == items.size() - 1) { // a round holds every item once
                EXPECT_EQ(std::set<GbkString>(laid.begin() + static_cast<long>(i + 1 - items.size()),
                                              laid.begin() + static_cast<long>(i + 1))
                              .size(),
                          items.size());
            }
            units += static_cast<int>(laid[i].size() / 2);
        }
        EXPECT_EQ(laid.size() % items.size(), 0u);
        EXPECT_GE(units, 50);
    }
    std::mt19937 random(1);
    EXPECT_EQ(chosenDrill({g("的")}, 3, [&](int n) { return static_cast<int>(random() % n); }),
              (std::vector<GbkString>{g("的"), g("的"), g("的")}));
}

TEST(TodayPlan, ReviewsThenNewItemsThenTheWeakNotAlreadyDue)
{
    PlanInputs in;
    in.today = 30;
    auto dueOn = [](Day due, int misses) {
        MemoryState s;
        s.reviews = 1;
        s.stability = 1;
        s.lastReview = due - 1;
        s.due = due;
        s.misses = misses;
        return s;
    };
    for (int i = 0; i < 25; ++i) // 25 characters due: two drills
        in.states["chinese"][GbkString{'\xB0', static_cast<char>(0xA1 + i)}] = dueOn(30 - i % 3, 0);
    in.states["chinese"][g("在")] = dueOn(31, 2); // weak, not due
    in.states["chinese"][g("了")] = dueOn(29, 1); // weak and due: reviewed only
    in.states["radicals"][g("亻")] = dueOn(28, 0);
    in.newItems = {g("中"), g("国")};
    in.pageUnits = 50;
    in.msPerUnit = 1200;
    const TodayPlan plan = planToday(in);
    ASSERT_EQ(plan.parts.size(), 5u);
    EXPECT_EQ(plan.parts[0].set.track, "radicals");
    EXPECT_EQ(plan.parts[1].set.name, "复习（1/2）");
    EXPECT_EQ(plan.parts[1].set.items.size(), 20u);
    EXPECT_EQ(plan.parts[2].set.items.size(), 6u);
    EXPECT_EQ(plan.parts[3].kind, PlanPart::Kind::New);
    EXPECT_EQ(plan.parts[4].kind, PlanPart::Kind::Weak);
    EXPECT_EQ(plan.parts[4].set.items, std::vector<GbkString>{g("在")});
    EXPECT_EQ(plan.summary(), "今天：复习 27 个，新学 2 个，错字 1 个，约 2 分钟"); // 124 units at 1.2 s
    EXPECT_TRUE(planToday({}).empty());
    EXPECT_EQ(planToday({}).summary(), "今天：复习 0 个，新学 0 个，约 0 分钟");
}

} // namespace
} // namespace tavi
