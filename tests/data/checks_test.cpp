// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks.h"
#include "english.h"
#include "smf.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace tavi::data {
namespace {

using namespace std::string_literals;

TEST(CodeTableCheck, AcceptsEntriesThatOccurFirstWhereTheyStand)
{
    EXPECT_TRUE(checkCodeTable("\xB0\xA1     a\r\n\xB0\xA2     bcde\r\n", 1).empty());
    EXPECT_TRUE(checkCodeTable("\xB0\xA1\xB0\xA2kbca\r\n\xD6\xD0\xB9\xFAkhlg\r\n", 2).empty());
}

TEST(CodeTableCheck, FindsAKeyThatOccursEarlierAcrossCharacters)
{
    // The second key (A1B0 A261) also reads across the first entry, from its second byte on:
    // the hint would take the code from the wrong place.
    const std::string table = "\xB0\xA1\xB0\xA2"
                              "aaaa\r\n"
                              "\xA1\xB0\xA2"
                              "abbbb\r\n";
    const Problems problems = checkCodeTable(table, 2);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("occurs first at byte 1"), std::string::npos);
}

TEST(CodeTableCheck, FindsBrokenEntriesAndLineBreaks)
{
    const std::vector<std::pair<std::string, int>> broken{
        {"\xB0\xA1"
         "a\r\n",
         1},                                         // no filler in table 1
        {"\xB0\xA1     abcde\r\n", 1},               // a code of five letters
        {"\xB0\xA1     z\r\n", 1},                   // z is not a code letter
        {"\xB0\xA1     a\n", 1},                     // LF alone
        {"\xB0\xA1     a", 1},                       // no final line break
        {"\xB0\xA1     a\r\n\xB0\xA1     b\r\n", 1}, // one key twice
        {"ab\xB0\xA1kbca\r\n", 2},                   // half-width characters in the key
    };
    for (const auto &[table, characters] : broken)
        EXPECT_FALSE(checkCodeTable(table, characters).empty()) << table;
}

TEST(LessonChecks, ChineseLessonsAreOneLineOfDoubleByteCharacters)
{
    EXPECT_TRUE(checkChineseLesson("\xB0\xA1\xA1\xA1\xA3\xAC").empty());
    for (const std::string &bad : {""s,
                                   "\xB0\xA1"
                                   "a\xB0\xA1"s,
                                   "\xB0\xA1\r\n\xB0\xA1"s, "\xB0"s})
        EXPECT_FALSE(checkChineseLesson(bad).empty()) << bad;
}

TEST(LessonChecks, EnglishLessonsAreOneLineOfPrintableAscii)
{
    EXPECT_TRUE(checkEnglishLesson("asdf jkl; Call (555) 123-4567!").empty());
    for (const std::string &bad : {""s, "line\r\nbreak"s, "tab\there"s, "caf\xC3\xA9"s})
        EXPECT_FALSE(checkEnglishLesson(bad).empty()) << bad;
}

TEST(WordListCheck, EachLineIsWordStarMeaningWithoutRepeats)
{
    EXPECT_TRUE(checkWordList("apple*n. \xC6\xBB\xB9\xFB\r\na*b*c\r\n").empty());
    for (const std::string &bad : {"apple\r\n"s, "*meaning\r\n"s, "word*\r\n"s, "a*1\r\na*2\r\n"s, "a*1"s, ""s})
        EXPECT_FALSE(checkWordList(bad).empty()) << bad;
}

TEST(SettingsCheck, SixteenLinesOfNumbersSwitchesASizeAPauseAndAGoal)
{
    const std::string good =
        "10\r\n5\r\n30\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\nfalse\r\ntrue\r\ntrue\r\ntrue\r\nfalse\r\n"
        "100\r\n3\r\n15\r\n";
    EXPECT_TRUE(checkSettingsFile(good).empty());
    EXPECT_FALSE(checkSettingsFile(good.substr(0, good.size() - 4)).empty()); // fifteen lines
    std::string odd = good;
    odd.replace(odd.find("100"), 3, "130");
    EXPECT_FALSE(checkSettingsFile(odd).empty()); // no size the dialog offers
    std::string longPause = good;
    longPause.replace(longPause.find("\r\n3\r\n") + 2, 1, "99");
    EXPECT_FALSE(checkSettingsFile(longPause).empty()); // no pause the dialog offers
    std::string noGoal = good;
    noGoal.replace(noGoal.size() - 4, 2, "0");
    EXPECT_FALSE(checkSettingsFile(noGoal).empty()); // no goal the dialog offers
    std::string capital = good;
    capital.replace(capital.find("true"), 4, "True");
    EXPECT_FALSE(checkSettingsFile(capital).empty());
}

TEST(Tunes, NotationBecomesAWholeMidiFile)
{
    const Tune tune =
        parseTune("tempo 120  # two beats a second\nrepeat 2\nvoice 0 60\nC4 D#4:0.5 Bb3:2 | R C3+G3:1.5\n"
                  "voice 32 40\nC2:4\n");
    ASSERT_EQ(tune.voices.size(), 2u);
    const std::vector<Chord> &notes = tune.voices[0].chords;
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0].pitches, std::vector<int>{60});
    EXPECT_EQ(notes[1].pitches, std::vector<int>{63});
    EXPECT_DOUBLE_EQ(notes[1].beats, 0.5);
    EXPECT_EQ(notes[2].pitches, std::vector<int>{58});
    EXPECT_TRUE(notes[3].pitches.empty());
    EXPECT_EQ(notes[4].pitches, (std::vector<int>{48, 55}));

    const std::string file = standardMidiFile(tune);
    EXPECT_TRUE(checkMidiFile(file).empty());
    EXPECT_EQ(file.substr(10, 2), std::string("\x00\x03", 2));                           // tempo track and two voices
    EXPECT_NE(file.find(std::string("\xFF\x51\x03\x07\xA1\x20", 6)), std::string::npos); // 500000 us a beat
}

TEST(Tunes, BadNotationIsRefused)
{
    for (const char *bad : {"tempo 100\nC4\n", "tempo 100\nvoice 0 60\nH4\n", "tempo 100\nvoice 0 60\nC4:0\n",
                            "tempo 100\nvoice 0 60\nC\n", "tempo 0\nvoice 0 60\nC4\n"})
        EXPECT_THROW(parseTune(bad), std::invalid_argument) << bad;
}

TEST(MidiCheck, FindsCutAndUnendedFiles)
{
    const std::string file = standardMidiFile(parseTune("tempo 100\nvoice 0 60\nC4 E4 G4\n"));
    ASSERT_TRUE(checkMidiFile(file).empty());
    EXPECT_FALSE(checkMidiFile(file.substr(0, file.size() - 1)).empty());
    EXPECT_FALSE(checkMidiFile(file + "x").empty());
    EXPECT_FALSE(checkMidiFile("RIFF" + file.substr(4)).empty());
}

TEST(Verses, HeadingsGoAndVersesJoinIntoOneParagraph)
{
    const std::string path = testing::TempDir() + "verses.txt";
    std::ofstream(path) << "\nPsalms 23\n\n  1 The LORD is my shepherd; I shall not want.\n"
                           "  2 He maketh me to lie down in green pastures.\n\nPsalms 121\n\n"
                           "  1 I will lift up mine eyes unto the hills.\n";
    EXPECT_EQ(versesText(path), "The LORD is my shepherd; I shall not want. He maketh me to lie down in green "
                                "pastures. I will lift up mine eyes unto the hills.");
    std::remove(path.c_str());
}

} // namespace
} // namespace tavi::data
