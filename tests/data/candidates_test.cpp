// SPDX-License-Identifier: GPL-3.0-or-later
// What the build read of the input methods: fcitx5's first candidates in fcitx5's own
// order (its language model, not its table's order), and the flags they put on the hint.

#include "wubi.h"

#include <fstream>
#include <gtest/gtest.h>

namespace tavi::data {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

// The line of `key` in a generated table: the key, then the rest of its line.
std::string lineOf(const char *file, const std::string &key)
{
    std::ifstream in(std::string(TAVI_APPDIR) + "/" + file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with(key) && (line.size() == key.size() || line[key.size()] == ' ' ||
                                      (line[key.size()] >= 'a' && line[key.size()] <= 'y')))
            return line;
    }
    return {};
}

TEST(Fcitx5Order, IsFcitx5sOwnNotItsTables)
{
    const CandidatePages fcitx5 = readCandidatePages(TAVI_DATA_BUILD_DIR "/fcitx5-candidates.txt");
    // Codes for which a fresh fcitx5 offers something else than its table lists first.
    const std::pair<const char *, const char *> sorted[]{
        {"ssss", "森林"}, {"xnn", "纪"}, {"thgf", "处于"}, {"khg", "遣"},
        {"ukq", "竞"},    {"oyv", "糖"}, {"qtny", "狠心"}, {"iuit", "河北省"},
    };
    for (const auto &[code, first] : sorted)
        EXPECT_EQ(fcitx5.at(code).front(), g(first)) << code;
    // Two letters or fewer keep the table's order; a unique code gives its only entry.
    for (const auto &[code, first] : {std::pair{"r", "的"}, std::pair{"ed", "须"}, std::pair{"khgt", "践"}})
        EXPECT_EQ(fcitx5.at(code).front(), g(first)) << code;
}

TEST(Fcitx5Order, FlagsTheCodesThatGiveSomethingElseFirst)
{
    const std::pair<const char *, const char *> flagged[]{
        {"tavi.jm", "木 ssss*"},     {"tavi.jm", "幻 xnn*"},        {"tavi.jm", "况 ukq* ukqn"},
        {"tavi.jm", "践 khg* khgt"}, {"tavi.sy3", "湖北省iuit*"},   {"tavi.sy4", "巴勒斯坦caaf*"},
        {"tavi.sy3", "政治家gipe*"}, {"tavi.sy4", "走火入魔foty*"}, {"tavi.sy4", "时时刻刻jjyy*"},
    };
    for (const auto &[file, expected] : flagged) {
        const std::string line = g(expected);
        const std::string key = line.substr(0, line.find_first_of(" abcdefghijklmnopqrstuvwxy"));
        EXPECT_EQ(lineOf(file, key), line) << expected;
    }
}

} // namespace
} // namespace tavi::data
