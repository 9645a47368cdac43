// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings.h"
#include "text/rtf.h"
#include "text/textstore.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

const std::array<GbkString, 16> kValues{"12",   "7",     "25",   "true",  "false", "true", "true", "false",
                                        "true", "false", "true", "false", "true",  "150",  "8",    "30"};

// The same values as settings.
Settings valuesRead()
{
    Settings settings;
    settings.practiceMinutes = 12;
    settings.testMinutes = 7;
    settings.wordMinutes = 25;
    settings.music = {true, false, true, true, false};
    settings.keySound = true;
    settings.desktopShortcut = false;
    settings.menuShortcut = true;
    settings.nextKeyLit = false;
    settings.radicalKeyLit = true;
    settings.interfacePercent = 150;
    settings.splitPauseSeconds = 8;
    settings.dailyGoalMinutes = 30;
    return settings;
}

// The first `count` lines of `lines` as plain text.
std::string plain(const std::array<GbkString, 16> &lines, std::size_t count = 16)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += lines[i] + "\r\n";
    return text;
}

// What a rich-edit control with the Chinese code page writes, with the odds and ends real
// writers put in: a font table with an escaped GBK name, a colour table, an optional
// destination, a Unicode character with its stand-in, \line inside the document.
const std::string kRichEdit = "{\\rtf1\\ansi\\ansicpg936\\deff0\\nouicompat\\deflang1033\\deflangfe2052"
                              "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1\\fswiss Arial;}}\r\n"
                              "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                              "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
                              "\\pard\\sa200\\sl276\\slmult1\\lang2052\\f0\\fs18 12\\par\r\n"
                              "7\\par\r\n"
                              "{\\b 2}5\\par\r\n"
                              "tr\\u117?e\\line false\\par\r\n"
                              "\\uc2\\u116\\'a1\\'a1rue\\par true\\par false\\par\r\n"
                              "true\\par\r\n"
                              "false\\par\r\n"
                              "true\\par\r\n"
                              "false\\par\r\n"
                              "true\\par\r\n"
                              "150\\par\r\n"
                              "8\\par\r\n"
                              "30\\par\r\n"
                              "}\r\n";

TEST(SettingsFile, RichTextAndPlainTextGiveTheSameFields)
{
    const std::vector<std::pair<const char *, std::string>> files{
        {"plain", plain(kValues)},
        {"plain, LF only and no final break",
         "12\n7\n25\ntrue\nfalse\ntrue\ntrue\nfalse\ntrue\nfalse\ntrue\nfalse\ntrue\n150\n8\n30"},
        {"written by the dialog", settingsFileText(valuesRead())},
        {"rich-edit style", kRichEdit},
    };
    for (const auto &[what, text] : files) {
        const SettingsReading reading = readSettings(normaliseFileText(text)); // as the file is loaded
        EXPECT_EQ(settingLines(normaliseFileText(text)), kValues) << what;
        ASSERT_TRUE(reading.settings) << what;
        EXPECT_EQ(*reading.settings, valuesRead()) << what;
    }
}

TEST(SettingsFile, MissingLinesReadAsEmptyAndOnlySixteenCount)
{
    const std::array<GbkString, 16> three = settingLines("10\r\n5\r\n30\r\n");
    for (std::size_t i = 3; i < 16; ++i)
        EXPECT_EQ(three[i], "");
    EXPECT_EQ(settingLines(plain(kValues) + "extra\r\nlines\r\n"), kValues);
    // A missing switch of the eleven lines every file has is off.
    const SettingsReading reading = readSettings("10\r\n5\r\n30\r\ntrue\r\n");
    ASSERT_TRUE(reading.settings);
    EXPECT_EQ(reading.settings->music, (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_FALSE(reading.settings->menuShortcut);
}

// A file written before the keyboard's switches has eleven lines: they keep their shipped
// values (the next key lit, the radical's key not) instead of reading as off.
TEST(SettingsFile, TheKeyboardSwitchesAFileLacksKeepTheirShippedValues)
{
    std::string richEditOfEleven = kRichEdit;
    const std::string lastTwo = "false\\par\r\ntrue\\par\r\n150\\par\r\n8\\par\r\n30\\par\r\n}";
    richEditOfEleven.replace(richEditOfEleven.find(lastTwo), lastTwo.size(), "}");
    struct Case {
        const char *what;
        std::string text;
        bool nextKeyLit, radicalKeyLit;
    };
    for (const Case &c : {Case{"eleven plain lines", plain(kValues, 11), true, false},
                          Case{"eleven paragraphs", richEditOfEleven, true, false},
                          Case{"twelve lines: the second switch shipped", plain(kValues, 12), false, false},
                          Case{"thirteen lines", plain(kValues, 13), false, true}}) {
        const SettingsReading reading = readSettings(normaliseFileText(c.text));
        ASSERT_TRUE(reading.settings) << c.what;
        EXPECT_EQ(reading.settings->nextKeyLit, c.nextKeyLit) << c.what;
        EXPECT_EQ(reading.settings->radicalKeyLit, c.radicalKeyLit) << c.what;
        EXPECT_TRUE(reading.settings->menuShortcut) << c.what; // the eleventh line still read
    }
}

// The interface's size came later still: a file without it, or with a figure the dialog
// does not offer, has the nearest offered size; a line that is no number, the shipped one.
TEST(SettingsFile, TheInterfaceSizeIsAnOfferedOne)
{
    const struct {
        const char *line;
        int percent;
    } cases[]{{nullptr, 100}, {"150", 150}, {"130", 125}, {"999", 200}, {"-5", 100}, {"abc", 100}, {"", 100}};
    for (const auto &c : cases) {
        std::string text = plain(kValues, 13);
        if (c.line)
            text += std::string(c.line) + "\r\n";
        const SettingsReading reading = readSettings(text);
        ASSERT_TRUE(reading.settings) << (c.line ? c.line : "no line");
        EXPECT_EQ(reading.settings->interfacePercent, c.percent) << (c.line ? c.line : "no line");
    }
    EXPECT_EQ(interfaceSize(150, 1), 175);
    EXPECT_EQ(interfaceSize(200, 1), 200);
    EXPECT_EQ(interfaceSize(100, -1), 100);
    EXPECT_EQ(interfaceSize(125, -1), 100);
}

// The pause before a split shows came last: a file without it has the shipped 3 seconds,
// a figure outside what the dialog offers is brought within it.
TEST(SettingsFile, ThePauseBeforeASplitIsWithinWhatTheDialogOffers)
{
    const struct {
        const char *line;
        int seconds;
    } cases[]{{nullptr, 3}, {"0", 0}, {"8", 8}, {"600", 60}, {"-2", 0}, {"abc", 3}};
    for (const auto &c : cases) {
        std::string text = plain(kValues, 14);
        if (c.line)
            text += std::string(c.line) + "\r\n";
        const SettingsReading reading = readSettings(text);
        ASSERT_TRUE(reading.settings) << (c.line ? c.line : "no line");
        EXPECT_EQ(reading.settings->splitPauseSeconds, c.seconds) << (c.line ? c.line : "no line");
    }
}

// The daily goal came after the pause: a file without it has the shipped 15 minutes, and
// a goal of no time at all would make every day a streak's.
TEST(SettingsFile, TheDailyGoalIsWithinWhatTheDialogOffers)
{
    const struct {
        const char *line;
        int minutes;
    } cases[]{{nullptr, 15}, {"30", 30}, {"0", 1}, {"1000", 240}, {"x", 15}};
    for (const auto &c : cases) {
        std::string text = plain(kValues, 15);
        if (c.line)
            text += std::string(c.line) + "\r\n";
        const SettingsReading reading = readSettings(text);
        ASSERT_TRUE(reading.settings) << (c.line ? c.line : "no line");
        EXPECT_EQ(reading.settings->dailyGoalMinutes, c.minutes) << (c.line ? c.line : "no line");
    }
}

TEST(SettingsFile, OnlyTheWordTrueTurnsASwitchOn)
{
    for (const char *off : {"false", "TRUE", "True", "1", "yes", " true", ""}) {
        const SettingsReading reading = readSettings(std::string("1\r\n2\r\n3\r\n") + off + "\r\n");
        ASSERT_TRUE(reading.settings) << off;
        EXPECT_FALSE(reading.settings->musicFor(Music::Main)) << off;
    }
}

TEST(SettingsFile, ALineKeepsItsFirst299Bytes)
{
    const std::string longLine(400, '7');
    EXPECT_EQ(settingLines("1\r\n2\r\n3\r\n" + longLine + "\r\n")[3], longLine.substr(0, 299));
}

TEST(SettingsFile, TheFirstLimitThatIsNotAWholeNumberIsNamed)
{
    struct Case {
        std::string text;
        int badLine;
    };
    for (const Case &c : {Case{"x\r\n5\r\n30\r\n", 0}, Case{"10\r\n5.5\r\n30\r\n", 1}, Case{"10\r\n5\r\n", 2},
                          Case{"10\r\n 5\r\n30\r\n", 1}, Case{"99999999999\r\n5\r\n30\r\n", 0},
                          Case{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 0}}) {
        const SettingsReading reading = readSettings(c.text);
        EXPECT_FALSE(reading.settings) << c.text;
        EXPECT_EQ(reading.badLine, c.badLine) << c.text;
    }
}

TEST(SettingsFile, NumbersAreDecimalWithAnOptionalSign)
{
    EXPECT_EQ(wholeNumber("0"), 0);
    EXPECT_EQ(wholeNumber("-3"), -3);
    EXPECT_EQ(wholeNumber("+60"), 60);
    for (const char *bad : {"", "+", "1e3", "0x10", "10 ", "ten"})
        EXPECT_FALSE(wholeNumber(bad)) << bad;
}

TEST(SettingsFile, TheDefaultsAreTheShippedValues)
{
    const Settings defaults = defaultSettings();
    EXPECT_EQ(defaults.practiceMinutes, 10);
    EXPECT_EQ(defaults.testMinutes, 5);
    EXPECT_EQ(defaults.wordMinutes, 30);
    EXPECT_TRUE(defaults.musicFor(Music::Main));
    EXPECT_TRUE(defaults.musicFor(Music::Test));
    EXPECT_FALSE(defaults.keySound);
    EXPECT_TRUE(defaults.desktopShortcut);
    EXPECT_TRUE(defaults.menuShortcut);
    EXPECT_TRUE(defaults.nextKeyLit);
    EXPECT_FALSE(defaults.radicalKeyLit);
}

TEST(Rtf, ReadsWhatWritersProduceAndSurvivesWhatTheyDoNot)
{
    EXPECT_EQ(rtfParagraphs("{\\rtf1 a\\{b\\}c\\\\d\\par}"), std::vector<GbkString>{"a{b}c\\d"});
    EXPECT_EQ(rtfParagraphs("{\\rtf1 \\'d6\\'d0\\par \\u22269?\\par}"),
              (std::vector<GbkString>{"\xD6\xD0", "\xB9\xFA"})); // 中 as bytes, 国 as \u
    EXPECT_EQ(rtfParagraphs("{\\rtf1 {\\*\\unknown hidden}shown\\par}"), std::vector<GbkString>{"shown"});
    // Cut short, unbalanced, or escapes at the very end: whatever could be read.
    for (const char *broken : {"{\\rtf1 abc", "{\\rtf1 }}}}x\\par", "{\\rtf1 \\'", "{\\rtf1 \\'4", "{\\rtf1 \\",
                               "{\\rtf1 \\u", "{\\rtf1 \\u-99999999999999?", "{{{{{{{{{{{{{\\rtf1"})
        EXPECT_NO_THROW(rtfParagraphs(broken)) << broken;
    EXPECT_EQ(rtfParagraphs("{\\rtf1 abc"), std::vector<GbkString>{"abc"});
}

} // namespace
} // namespace tavi
