// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard/keyboard.h"

#include <gtest/gtest.h>
#include <map>

namespace tavi {
namespace {

const KeyPlace &keyOfStroke(const KeyStroke &stroke)
{
    return usKeyboard()[static_cast<std::size_t>(stroke.key)];
}

TEST(Keyboard, EveryRowSpansTheKeyboardWithoutGapsAndTheHomeKeysAreMarked)
{
    std::map<int, double> ends;
    std::string home;
    for (const KeyPlace &key : usKeyboard()) {
        EXPECT_DOUBLE_EQ(key.x, ends[key.row]) << key.name; // each key starts where the one before ended
        ends[key.row] = key.x + key.width;
        if (key.home)
            home += key.name;
    }
    for (int row = 0; row < kKeyboardRows; ++row)
        EXPECT_DOUBLE_EQ(ends[row], kKeyboardWidth) << row;
    EXPECT_EQ(home, "ASDFJKL;");
}

TEST(Keyboard, EveryPrintableCharacterHasItsKeyAndShiftIsHeldByTheOtherHand)
{
    for (char c = 32; c < 127; ++c) {
        const std::optional<KeyStroke> stroke = strokeFor(c);
        ASSERT_TRUE(stroke) << c;
        const KeyPlace &key = keyOfStroke(*stroke);
        EXPECT_TRUE(key.plain == c || key.shifted == c) << c;
        if (stroke->shift < 0)
            continue;
        EXPECT_EQ(key.shifted, c);
        EXPECT_NE(key.plain, c);
        const KeyPlace &shift = usKeyboard()[static_cast<std::size_t>(stroke->shift)];
        EXPECT_EQ(shift.name, "Shift");
        EXPECT_NE(isLeftHand(shift.finger), isLeftHand(key.finger)) << c;
    }
    EXPECT_FALSE(strokeFor('\t'));
}

TEST(Keyboard, TheFingersAndShiftSidesOfTheKeysLearnersAskAbout)
{
    const struct {
        char character;
        const char *key;
        Finger finger;
        const char *shiftSide; // "", "left", "right"
    } cases[]{
        {'a', "A", Finger::LeftPinky, ""},       {'A', "A", Finger::LeftPinky, "right"},
        {'f', "F", Finger::LeftIndex, ""},       {'g', "G", Finger::LeftIndex, ""},
        {'j', "J", Finger::RightIndex, ""},      {'h', "H", Finger::RightIndex, ""},
        {'5', "5", Finger::LeftIndex, ""},       {'6', "6", Finger::RightIndex, ""},
        {'^', "6", Finger::RightIndex, "left"},  {'b', "B", Finger::LeftIndex, ""},
        {'y', "Y", Finger::RightIndex, ""},      {'?', "/", Finger::RightPinky, "left"},
        {'"', "'", Finger::RightPinky, "left"},  {'~', "`", Finger::LeftPinky, "right"},
        {'|', "\\", Finger::RightPinky, "left"}, {'P', "P", Finger::RightPinky, "left"},
        {'c', "C", Finger::LeftMiddle, ""},      {',', ",", Finger::RightMiddle, ""},
        {'.', ".", Finger::RightRing, ""},       {'w', "W", Finger::LeftRing, ""},
        {' ', "Space", Finger::Thumb, ""},
    };
    for (const auto &c : cases) {
        const KeyStroke stroke = *strokeFor(c.character);
        EXPECT_EQ(keyOfStroke(stroke).name, c.key) << c.character;
        EXPECT_EQ(keyOfStroke(stroke).finger, c.finger) << c.character;
        const std::string side = stroke.shift < 0 ? "" : stroke.shift == rightShiftIndex() ? "right" : "left";
        EXPECT_EQ(side, c.shiftSide) << c.character;
    }
    EXPECT_STREQ(fingerName(Finger::LeftIndex), "左手食指");
}

Keystroke key(std::int64_t ms, std::string expected, std::string typed)
{
    return {ms, expected, typed, expected == typed};
}

TEST(KeyReport, EachKeysErrorRateAndMeanTimeComeFromTheLog)
{
    // "fgf fgg" typed as "fhf Fgh": g missed twice for h, f once by its Shift.
    const std::vector<Keystroke> log{key(0, "f", "f"),    key(300, "g", "h"),  key(500, "f", "f"), key(900, " ", " "),
                                     key(1000, "f", "F"), key(7000, "g", "g"), key(7200, "g", "h")};
    const KeyReport report = englishKeyReport(log);
    EXPECT_EQ(report.keys.at("F"), (KeyTally{3, 1, 200 + 100, 2})); // the first untimed
    EXPECT_EQ(report.keys.at("G"), (KeyTally{3, 2, 300 + 200, 2})); // 6 s is a pause
    EXPECT_DOUBLE_EQ(report.keys.at("G").meanMs(), 250);
    EXPECT_DOUBLE_EQ(report.keys.at("G").errorRate(), 2.0 / 3);
    EXPECT_EQ(report.keys.at("Space"), (KeyTally{1, 0, 400, 1}));
    EXPECT_EQ(report.misses, (std::vector<KeyMiss>{{"G", "H", 2}, {"F", "Shift", 1}}));
    // The same over a history of tallies and mistakes, most frequent pair first.
    const KeyReport summed =
        englishKeyReport({{"g", 40, 12}, {"f", 30, 2}, {"G", 5, 0}}, {{"f", "d", 2}, {"g", "h", 7}, {"g", "t", 5}});
    EXPECT_EQ(summed.keys.at("G"), (KeyTally{45, 12, 0, 0}));
    EXPECT_EQ(summed.misses, (std::vector<KeyMiss>{{"G", "H", 7}, {"G", "T", 5}, {"F", "D", 2}}));
}

TEST(KeyReport, TheCodeKeyThatWentWrongIsTheFirstLetterWhereTheCodesDiffer)
{
    const std::map<GbkString, std::string> codes{
        {utf8ToGbk("的"), "rqyy"}, {utf8ToGbk("白"), "rrrr"}, {utf8ToGbk("是"), "jghu"}, {utf8ToGbk("早"), "jhj"},
        {utf8ToGbk("君"), "vtkd"}, {utf8ToGbk("群"), "vtkd"}, {utf8ToGbk("一"), "ggll"}, {utf8ToGbk("王"), "gggg"}};
    const auto codeOf = [&](const GbkString &c) { return codes.contains(c) ? codes.at(c) : std::string(); };
    const struct {
        const char *wanted, *typed;
        std::vector<KeyMiss> misses;
    } cases[]{
        {"的", "白", {{"Q", "R", 1}}},     // r q… against r r…
        {"是", "早", {{"G", "H", 1}}},     // j g… against j h…
        {"一", "王", {{"L", "G", 1}}},     // the third letter
        {"君", "群", {}},                  // one code: the candidate was chosen wrong, no key
        {"的", "中", {{"R", "Space", 1}}}, // a character without a code: its first letter
        {"是", "ｋ", {{"J", "K", 1}}},     // a letter typed in its place: that letter's key
        {"是", "ｊ", {{"G", "Space", 1}}}, // its first letter alone, then a space
    };
    for (const auto &c : cases) {
        const KeyReport report = codeKeyReport({key(0, utf8ToGbk(c.wanted), utf8ToGbk(c.typed))}, codeOf);
        EXPECT_EQ(report.misses, c.misses) << c.wanted << c.typed;
    }
    // Every key of a judged character's code is asked for.
    const KeyReport report =
        codeKeyReport({key(0, utf8ToGbk("的"), utf8ToGbk("的")), key(500, utf8ToGbk("是"), utf8ToGbk("早"))}, codeOf);
    EXPECT_EQ(report.keys.at("Y").asked, 2);
    EXPECT_EQ(report.keys.at("G"), (KeyTally{1, 1, 0, 0}));
    EXPECT_EQ(report.keys.at("J").asked, 1);
}

} // namespace
} // namespace tavi
