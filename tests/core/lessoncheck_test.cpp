// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/lessoncheck.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(LessonProblem, EachKindTakesOnlyWhatItCanShow)
{
    const struct {
        LessonKind kind;
        std::string text;
        LessonProblem problem;
    } cases[]{
        {LessonKind::Chinese, "\xD6\xD0\xCE\xC4\xA3\xAC", LessonProblem::None},
        {LessonKind::Chinese, "\xD6\xD0\xCE\xC4\r\n", LessonProblem::None}, // a final line break
        {LessonKind::Chinese, "", LessonProblem::Empty},
        {LessonKind::Chinese, "\r\n", LessonProblem::Empty},
        {LessonKind::Chinese, "\xD6\xD0 \xCE\xC4", LessonProblem::NotDoubleByte},
        {LessonKind::Chinese, "\xD6\xD0\x01\x02", LessonProblem::NotDoubleByte},
        {LessonKind::Chinese, "\xD6\xD0\r\n\xCE\xC4", LessonProblem::NotDoubleByte},
        {LessonKind::English, "fff jjj; a.", LessonProblem::None},
        {LessonKind::English, "", LessonProblem::Empty},
        {LessonKind::English, "abc\x07", LessonProblem::NotPrintableAscii},
        {LessonKind::English, "caf\xE9", LessonProblem::NotPrintableAscii},
        {LessonKind::WordList, "apple*\xC6\xBB\xB9\xFB\r\n", LessonProblem::None},
        {LessonKind::WordList, "no star here\r\nnor here\r\n", LessonProblem::NoEntries},
        {LessonKind::WordList, "*a meaning without its word\r\n", LessonProblem::NoEntries},
        {LessonKind::WordList, "", LessonProblem::NoEntries},
        {LessonKind::WordList, "\x8F\x01*\xFF\x80\r\n\xE3*\x7F\r\n", LessonProblem::NoEntries}, // random bytes
        {LessonKind::WordList, "apple*\xC6\xBB\r\n\x01*\x02\r\n\xE3*x\r\n", LessonProblem::MostlyNotEntries},
        {LessonKind::WordList, "apple*\xC6\xBB\r\n\r\n\r\nbook*\xCA\xE9\r\n\x01*\x02", LessonProblem::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lessonProblem(c.kind, c.text), c.problem) << c.text;
}

TEST(WordEntry, AWordIsPrintableEnglishAndItsMeaningGbkText)
{
    const struct {
        std::string line;
        bool entry;
    } cases[]{
        {"apple*n. \xC6\xBB\xB9\xFB", true},
        {"Good morning, everyone.*\xD4\xE7\xC9\xCF\xBA\xC3", true},
        {"Don't worry!*\xB1\xF0\xB5\xA3\xD0\xC4\xA3\xA1", true},
        {"a*b*c", true},               // the meaning may hold stars
        {"apple", false},              // no star
        {"*\xC6\xBB\xB9\xFB", false},  // no word
        {"apple*", false},             // no meaning
        {"1-4*\xC6\xBB", false},       // no letter
        {"caf\xE9*\xC6\xBB", false},   // not ASCII
        {"ap\tple*\xC6\xBB", false},   // a control character
        {"apple*\xC6", false},         // half a character
        {"apple*\xC6\xBB\x01", false}, // a control character in the meaning
    };
    for (const auto &c : cases)
        EXPECT_EQ(isWordEntry(c.line), c.entry) << c.line;
}

TEST(CodeTableUse, OnlyTablesInTheirFormAreUsed)
{
    EXPECT_TRUE(isUsableCodeTable("\xD6\xD0     khk\r\n\xB9\xFA     lgyi\r\n", 1));
    EXPECT_TRUE(isUsableCodeTable("\xD6\xD0\xB9\xFAkhlg\r\n", 2));
    EXPECT_TRUE(isUsableCodeTable("\xD6\xD0\xB9\xFAkhlg*\r\n", 2)); // a flagged phrase
    EXPECT_FALSE(isUsableCodeTable("\xD6\xD0     khk*\r\n", 1));    // characters carry no flag here
    for (const auto &[text, characters] : std::initializer_list<std::pair<std::string, int>>{
             {"", 1},
             {"\xD6\xD0khk\r\n", 1},                    // no filler
             {"\xD6\xD0     khk\r\n.@\xAC\xAC\x01", 1}, // random bytes after a good line
             {"\xD6\xD0\xB9\xFA     khlg\r\n", 2},      // filler where table 2 has none
             {"\xD6\xD0     abcdef\r\n", 1},            // a code too long
         })
        EXPECT_FALSE(isUsableCodeTable(text, characters)) << text;
    EXPECT_TRUE(isUsableShortCodeTable("\xB5\xC4 r rqyy\r\n\xBE\xFD vtkd*\r\n"));
    for (const std::string text : {"", "\xB5\xC4r\r\n", "\xB5\xC4 r1\r\n", "\xB5\xC4 \r\n"})
        EXPECT_FALSE(isUsableShortCodeTable(text)) << text;
}

TEST(QuotedForMessage, ShortPrintableAndHonestAboutBadBytes)
{
    const struct {
        std::string gbk, shown;
        int max;
    } cases[]{
        {"12x", "12x", 40},
        {"\xD6\xD0\xCE\xC4", "中文", 40},
        {"a\tb\x7F", "a?b?", 40},
        {"\xFF\x80z", "\\xFF\\x80z", 40},
        {"\xD6", "\\xD6", 40}, // half a character at the end
        {std::string(299, 'x'), std::string(40, 'x') + "…", 40},
        {"\xD6\xD0\xD6\xD0\xD6\xD0", "中中…", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(quotedForMessage(c.gbk, c.max), c.shown) << c.gbk;
}

} // namespace
} // namespace tavi
