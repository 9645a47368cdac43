// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/linefeed.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// A text of `n` bytes whose byte i (1-based) is 'A' + (i - 1) % 26, so lines show where they start.
std::string numbered(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += static_cast<char>('A' + i % 26);
    return text;
}

TEST(RandomStart, IsOddAndBelowHalfTheText)
{
    struct Case {
        int draw, bound, start;
    };
    for (const Case c : {Case{0, 100, 1}, Case{1, 100, 1}, Case{6, 100, 7}, Case{67, 100, 67}, Case{98, 100, 99},
                         Case{99, 100, 99}, Case{99, 99, 0}, Case{98, 99, 0}, Case{0, 0, 0}, Case{0, 1, 0}})
        EXPECT_EQ(startFromDraw(c.draw, c.bound), c.start) << c.draw << " of " << c.bound;
    EXPECT_EQ(startBound(numbered(201)), 100);
}

TEST(LineFeed, LinesFollowEachOtherFromAnOddStart)
{
    const std::string text = numbered(1000);
    const Page page = cutPage(text, 67, 66);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(page.lines[static_cast<std::size_t>(k)], text.substr(static_cast<std::size_t>(66 + 66 * k), 66));
    EXPECT_EQ(page.nextPosition, 67 + 6 * 66);
}

TEST(LineFeed, TheSecondHalfIsShownAndTheEndWrapsToTheStart)
{
    // 200 bytes: lines from 67 run on to the end of the text, then start again at byte 1.
    const std::string text = numbered(200);
    const Page page = cutPage(text, 67, 66);
    EXPECT_EQ(page.lines[0], text.substr(66, 66));  // bytes 67..132
    EXPECT_EQ(page.lines[1], text.substr(132, 66)); // bytes 133..198
    EXPECT_EQ(page.lines[2], text.substr(198));     // bytes 199..200: the end of the text
    EXPECT_EQ(page.lines[3], text.substr(0, 66));   // wrapped: bytes 1..66
    EXPECT_EQ(page.lines[4], text.substr(66, 66));  // 67 (66 is even, one more)
    EXPECT_EQ(page.lines[5], text.substr(132, 66));
    EXPECT_EQ(page.nextPosition, 199);
}

TEST(LineFeed, AStartAtZeroBeginsWithTheFirstByte)
{
    const std::string text = numbered(300);
    int position = 0;
    EXPECT_EQ(cutLine(text, position, 66), text.substr(0, 66));
    EXPECT_EQ(position, 67);
}

TEST(LineFeed, ATextShorterThanALineRepeatsWhole)
{
    const std::string text = numbered(40);
    const Page page = cutPage(text, 7, 66);
    EXPECT_EQ(page.lines[0], text.substr(6));
    for (std::size_t k = 1; k < 6; ++k)
        EXPECT_EQ(page.lines[k], text);
}

TEST(LineFeed, AnEmptyTextGivesEmptyLines)
{
    const Page page = cutPage("", 0, 66);
    for (const GbkString &line : page.lines)
        EXPECT_EQ(line, "");
    EXPECT_EQ(page.nextPosition, 0);
}

TEST(LineFeed, ALineBreakStaysInTheLine)
{
    const std::string text = "\xB0\xA1\r\n\xB0\xA2";
    int position = 1;
    EXPECT_EQ(cutLine(text, position, 66), text);
}

TEST(EnglishLineFeed, StepsWholeLinesAndLosesNoByte)
{
    const std::string text = numbered(300);
    int position = 66; // an even start is kept as it is
    EXPECT_EQ(cutLine(text, position, 66, false), text.substr(65, 66));
    EXPECT_EQ(position, 132);
    EXPECT_EQ(cutLine(text, position, 66, false), text.substr(131, 66));
    EXPECT_EQ(cutLine(text, position, 66, false), text.substr(197, 66));
    EXPECT_EQ(cutLine(text, position, 66, false), text.substr(263)); // to the end
    EXPECT_EQ(position, 0);                                          // then from byte 1 again
    EXPECT_EQ(cutLine(text, position, 66, false), text.substr(0, 66));
    EXPECT_EQ(position, 67);
}

TEST(EnglishLineFeed, AShortTextShowsWholeOnEveryLine)
{
    const std::string text = numbered(50);
    int position = 0;
    EXPECT_EQ(cutLine(text, position, 66, false), text);
    EXPECT_EQ(cutLine(text, position, 66, false), text);
}

// The program's own English lines end at a word's end and start with a word.
TEST(WordLineFeed, LinesEndAtAWordsEndAndStartWithAWord)
{
    const std::string text = "tea ate neat tan ant note tone eat a toe";
    const struct {
        int lineLength;
        std::vector<std::string> lines;
    } cases[]{
        {12, {"tea ate neat", "tan ant note", "tone eat a", "toe"}},
        {10, {"tea ate", "neat tan", "ant note", "tone eat a", "toe"}},
        {3, {"tea", "ate", "nea", "t", "tan"}}, // a word longer than a line is cut
    };
    for (const auto &c : cases) {
        int position = 0;
        for (const std::string &expected : c.lines)
            EXPECT_EQ(cutWords(text, position, c.lineLength), expected) << c.lineLength;
    }
    int position = 0;
    for (int i = 0; i < 4; ++i)
        cutWords(text, position, 12);
    EXPECT_EQ(position, 0); // past the end: from the start again
    EXPECT_EQ(cutWords(text, position, 12), "tea ate neat");
}

} // namespace
} // namespace tavi
