// SPDX-License-Identifier: GPL-3.0-or-later
// The splits: the build's check of each against its character's full code, and the
// splits the committed table gives the most frequent characters and every override.

#include "splits.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace tavi::data {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

const char *const kRadicals = "# a fixture's radicals\nr 白\nq 勹\ny 言 丶\ni 氵\nc 又\n";
const std::map<GbkString, std::string> kFullCodes{{g("的"), "rqyy"}, {g("汉"), "icy"}};

TEST(SplitCheck, KeepsTheSplitsThatGiveTheFullCodeAndNamesTheOthers)
{
    const SplitTableResult good =
        makeSplitTable("的\t白 勹 丶\t型 1 末 4\n汉\t氵 又\t型 1 末 4\n", kRadicals, kFullCodes);
    EXPECT_TRUE(good.problems.empty());
    EXPECT_EQ(good.splits, 2);
    EXPECT_EQ(good.table, g("的\t白r 勹q 丶y\tI 1 4\r\n汉\t氵i 又c\tI 1 4\r\n"));

    const struct {
        const char *line;
        const char *problem;
    } bad[]{
        {"的\t白 又 丶\t型 1 末 4", "line 1: 的 splits to rcyy, its full code is rqyy"}, // a wrong radical
        {"的\t白 勹 丶\t型 2 末 4", "line 1: 的 splits to rqyu, its full code is rqyy"}, // a wrong structure
        {"的\t白 勺 丶\t型 1 末 4", "line 1: 勺 is no radical of radicals.txt"},
        {"国\t白 勹 丶\t型 1 末 4", "line 1: 国 splits to rqyy, its full code is none"},
    };
    for (const auto &c : bad) {
        const SplitTableResult made = makeSplitTable(c.line, kRadicals, kFullCodes);
        ASSERT_EQ(made.problems.size(), 1u) << c.line;
        EXPECT_EQ(made.problems[0], c.problem);
        EXPECT_EQ(made.table, "");
    }
    // What the check cannot see: a wrong radical on the same key gives the same code.
    EXPECT_TRUE(makeSplitTable("的\t白 勹 言\t型 1 末 4", kRadicals, kFullCodes).problems.empty());
}

// The committed table's lines, by character (UTF-8).
std::map<std::string, std::string> committedSplits()
{
    std::ifstream in(TAVI_SPLITS_DIR "/wubi86-splits.txt");
    std::map<std::string, std::string> splits;
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        splits[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return splits;
}

TEST(CommittedSplits, TheMostFrequentCharactersSplitAsWubiTeachesThem)
{
    const std::map<std::string, std::string> splits = committedSplits();
    const std::pair<const char *, const char *> checked[]{
        {"的", "白 勹 丶\t型 1 末 4"},
        {"一", "一\t单笔"},
        {"是", "日 一 龰\t型 2 末 4"},
        {"不", "一 小\t型 3 末 4"},
        {"了", "了\t笔 5 2"},
        {"在", "𠂇 丨 土\t型 3 末 1"},
        {"人", "人\t键名"},
        {"有", "𠂇 月\t型 2 末 1"},
        {"我", "丿 扌 乙 丿\t"},
        {"他", "亻 也\t型 1 末 5"},
        {"这", "文 辶\t型 3 末 4"},
        {"个", "人 丨\t型 2 末 2"},
        {"们", "亻 门\t型 1 末 5"},
        {"中", "口 丨\t型 3 末 2"},
        {"来", "一 米\t型 3 末 4"},
        {"上", "上\t笔 2 1 1"},
        {"大", "大\t键名"},
        {"为", "丶 力 丶\t型 3 末 4"},
        {"和", "禾 口\t型 1 末 1"},
        {"国", "囗 王 丶\t型 3 末 4"},
        {"地", "土 也\t型 1 末 5"},
        {"到", "一 厶 土 刂\t"},
        {"以", "乚 丶 人\t型 1 末 4"},
        {"说", "讠 丷 口 儿\t"},
    };
    for (const auto &[character, split] : checked)
        EXPECT_EQ(splits.count(character) ? splits.at(character) : "none", split) << character;
}

TEST(CommittedSplits, EveryOverriddenCharacterSplitsAsItsOverrideSays)
{
    const std::map<std::string, std::string> splits = committedSplits();
    std::ifstream in(TAVI_SPLITS_DIR "/overrides.txt");
    int overridden = 0;
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos || line.find('|') != std::string::npos)
            continue;
        const std::string character = line.substr(0, equals);
        if (!splits.count(character))
            continue; // a part of others, or a character whose override did not prove
        std::istringstream words(line.substr(equals + 3));
        std::string radicals;
        for (std::string word; words >> word;)
            if (!word.starts_with("型"))
                radicals += radicals.empty() ? word : " " + word;
        const std::string &split = splits.at(character);
        EXPECT_EQ(split.substr(0, split.find('\t')), radicals) << character;
        ++overridden;
    }
    EXPECT_GT(overridden, 0); // the file was read
}

TEST(CommittedSplits, EveryCharacterOfTheHighFrequencyLessonHasOne)
{
    std::set<GbkString> split;
    for (const auto &[character, line] : committedSplits())
        split.insert(utf8ToGbk(character));
    std::ifstream in(TAVI_APPDIR "/Gpz.tav", std::ios::binary);
    const std::string lesson{std::istreambuf_iterator<char>(in), {}};
    ASSERT_EQ(lesson.size(), 2000u); // a thousand characters of two bytes
    std::string missing;
    for (std::size_t at = 0; at < lesson.size(); at += 2)
        if (!split.count(lesson.substr(at, 2)))
            missing += lesson.substr(at, 2);
    EXPECT_EQ(missing, "");
}

} // namespace
} // namespace tavi::data
