#include "codetable.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// A small table of two-character phrases in the table form, with a key that also reads
// across two entries (A1B0 A261 from the second byte on) before its own entry.
const std::string kTable = "\xB0\xA1\xB0\xA2"
                           "aaaa\r\n"
                           "\xA1\xB0\xA2"
                           "abbbb\r\n"
                           "\xD6\xD0\xB9\xFA"
                           "khlg\r\n";

TEST(CodeTable, FindsWhatASearchFromTheStartFinds)
{
    CodeTable table;
    table.assign(kTable);
    // Every substring of up to eight bytes, aligned or not, and some that are not there.
    for (std::size_t length = 1; length <= 8; ++length)
        for (std::size_t at = 0; at + length <= kTable.size(); ++at) {
            const std::string key = kTable.substr(at, length);
            EXPECT_EQ(table.find(key), static_cast<int>(kTable.find(key))) << at << "+" << length;
        }
    EXPECT_EQ(table.find(""), -1);
    EXPECT_EQ(table.find("\xCD\xF5"), -1);
    EXPECT_EQ(table.find("\xD6\xD0\xB9\xFA\xCD\xF5"), -1);
    EXPECT_EQ(table.find("\xA1\xB0\xA2"
                         "a"),
              1); // the first match, inside the first entry
}

CodeTable tableOf(std::string text)
{
    CodeTable table;
    table.assign(std::move(text));
    return table;
}

TEST(CodeHint, ShowsTheCharacterAndTheLongestPhrase)
{
    const std::string wang = "\xCD\xF5", da = "\xB4\xF3", jia = "\xBC\xD2", ren = "\xC8\xCB";
    const CodeTable one = tableOf(wang + "     gggg\r\n" + da + "     dddd\r\n");
    const CodeTable two = tableOf(wang + da + "gddd\r\n");
    const CodeTable three = tableOf("");
    const CodeTable four = tableOf(wang + da + jia + ren + "gdpw\r\n");
    const std::array<const CodeTable *, 4> tables{&one, &two, &three, &four};

    // At the start of an exercise the caret column is -2: the first character of the line.
    const CodeHint start = lookUpHint(tables, wang + da + jia + ren, -2);
    EXPECT_EQ(start.character, wang + "   gggg");
    EXPECT_EQ(start.phrases[0], wang + da + "   gddd");
    EXPECT_EQ(start.phrases[1], "");
    EXPECT_EQ(start.phrases[2], wang + da + jia + ren + "   gdpw");
    EXPECT_EQ(start.longestFound, 4);

    // The caret at column 0, before the first character goes in: the hint is for the second.
    // Near the end of the line the phrase keys are cut short and still searched: they hit
    // the first phrase holding the character anywhere, and show what follows it there.
    const CodeHint next = lookUpHint(tables, wang + da, 0);
    EXPECT_EQ(next.character, da + "   dddd");
    EXPECT_EQ(next.phrases[0], da + "   dd"); // the line break after the code is not shown
    EXPECT_EQ(next.phrases[1], "");
    EXPECT_EQ(next.phrases[2], da + "   pw");
    EXPECT_EQ(next.longestFound, 4);

    // After the last character of the line every key is empty.
    const CodeHint end = lookUpHint(tables, wang + da, 2);
    EXPECT_EQ(end.character, "");
    EXPECT_EQ(end.longestFound, 0);
}

TEST(CodeHint, TheFiveBytesStopAtALineBreak)
{
    const std::string yi = "\xD2\xBB";
    const CodeTable one = tableOf(yi + "     g\r\n");
    const CodeTable none = tableOf("");
    const CodeHint hint = lookUpHint({&one, &none, &none, &none}, yi, -2);
    EXPECT_EQ(hint.character, yi + "   g");
}

} // namespace
} // namespace tavi
