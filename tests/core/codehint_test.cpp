// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codehint.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

std::string g(std::string_view utf8)
{
    return utf8ToGbk(utf8);
}

// Goes through assign(), so the tables here are read in the same text form as a table file's
// contents.
CodeTable tableOf(std::string_view utf8)
{
    CodeTable table;
    table.assign(g(utf8));
    return table;
}

// Small tables in the program's forms. 王大 is a phrase; 大家人 only reads across two
// entries of the table of three; 就是 only sits inside 也就是说.
const CodeTable kShort = tableOf("的 r rqyy\r\n王 gggg\r\n大 dd dddd\r\n呆 ks ksu\r\n"
                                 "君 vtkd*\r\n支 fc fcu* fcwv\r\n为 o yl yly ylyi\r\n须 ed* edm edmy\r\n"
                                 "践 khg* khgt*\r\n");
// 家 and 就 have no line in the short-code table, so their codes can come only from here.
const CodeTable kOne = tableOf("的     rqyy\r\n王     gggg\r\n大     dddd\r\n家     pe\r\n就     yid\r\n");
// The star after a code marks one that offers something else first. Hints show it as 重, and the
// key count adds a key to choose the right entry.
const CodeTable kTwo = tableOf("王大gddd\r\n大家ddpe\r\n日文jjyy*\r\n");
const CodeTable kThree = tableOf("也就是bydj\r\n王大家gdpe\r\n人们说wwyu\r\n");
const CodeTable kFour = tableOf("也就是说byjy\r\n王大家人gdpw\r\n");
// The list is ordered by length: single characters, then phrases of two, three and four.
const HintTables kTables{&kShort, {&kOne, &kTwo, &kThree, &kFour}};

struct KeysCase {
    const char *what;
    std::string text; // UTF-8 here
    // A code shorter than four letters costs one more key, the space; an unflagged code of four
    // commits itself.
    int keys;         // counted by hand
};

TEST(CodeHint, TheFewestKeysTakeTheShortestCodesAndPhrases)
{
    const KeysCase cases[]{
        {"a level-1 short code and its space", "的", 2},
        {"a four-letter code offered first commits itself", "王", 4},
        {"a four-letter code offered second needs its digit", "君", 5},
        {"the shortest of a character's codes", "支", 3},
        {"table 1's code without a short-code line", "家", 3},
        {"a phrase is fewer keys than its characters", "王大", 4},
        {"the longest phrase where it pays", "王大家人", 4},
        {"a flagged phrase against characters the tables lack", "日文", 5},
        {"a phrase, then a character", "王大的", 6},
        {"characters where no phrase pays", "的的", 4},
        {"punctuation by its key", "，王", 5},
        {"a full-width letter and a half-width one", "Ａa", 2},
        {"a character the tables lack: a full code", "丶", 4},
        {"nothing", "", 0},
    };
    for (const KeysCase &c : cases)
        EXPECT_EQ(fewestKeys(kTables, g(c.text)), c.keys) << c.what;
    // fcitx5 types ； with two keys.
    const HintTables fcitx5{&kShort, {&kOne, &kTwo, &kThree, &kFour}, nullptr, InputEngine::Fcitx5};
    EXPECT_EQ(fewestKeys(fcitx5, g("；")), 2);
    EXPECT_EQ(fewestKeys(kTables, g("；")), 1);
}

struct Case {
    const char *what;
    std::string text; // the model text from the caret on (UTF-8 here)
    // 0 outside the short-code drills, otherwise the length of the code being practised, which is
    // then shown first if the character has it.
    int drillCodeLength;
    std::string character;
    std::string phrase; // the longest whole phrase, "" for none
};

TEST(CodeHint, NamesWhatToTypeForTheCharacterAtTheCaret)
{
    const Case cases[]{
        {"the shortest code, then the full one", "的王", 0, "的 r · rqyy", ""},
        {"a character with its full code only", "王", 0, "王 gggg", ""},
        {"a three-letter full code", "呆", 0, "呆 ks · ksu", ""},
        {"a code that gives something else first is flagged", "君", 0, "君 vtkd重", ""},
        {"only the flagged code is", "支", 0, "支 fc · fcwv", ""},
        {"a flagged short code gives way to the shortest unflagged", "须", 0, "须 edm · edmy", ""},
        {"every code flagged: the shortest", "践", 0, "践 khg重 · khgt重", ""},
        {"a flagged phrase", "日文的", 0, "", "日文 jjyy重"},
        {"the level-2 drill's code first", "为", 2, "为 yl · ylyi", ""},
        {"the level-3 drill's code first, flag kept", "支", 3, "支 fcu重 · fcwv", ""},
        {"a drill code the character lacks: the shortest", "王", 2, "王 gggg", ""},
        {"no short-code line: table 1's code", "家", 0, "家 pe", ""},
        {"punctuation: the key that types it", "，王", 0, "， ,", ""},
        {"the longest whole phrase", "王大家人", 0, "王 gggg", "王大家人 gdpw"},
        {"a phrase of three", "王大家的", 0, "王 gggg", "王大家 gdpe"},
        {"a key that only reads across two entries", "大家人们", 0, "大 dd · dddd", "大家 ddpe"},
        {"a key inside a longer entry", "就是的", 0, "就 yid", ""},
        {"a line's last character: no shortened key", "大", 0, "大 dd · dddd", ""},
        {"a character with no code at all", "丶", 0, "", ""},
        {"nothing left", "", 0, "", ""},
    };
    for (const Case &c : cases) {
        const CodeHint hint = lookUpHint(kTables, g(c.text), c.drillCodeLength);
        EXPECT_EQ(hintLine(hint), g(c.character)) << c.what;
        const GbkString shown = hint.longestFound == 0 ? "" : phraseLine(hint, hint.longestFound - 2);
        EXPECT_EQ(shown, g(c.phrase)) << c.what;
    }
}

// The hint as data: the character's codes with their flags, the one it leads with, and
// the formatters the lists of mistakes and the key reports read instead of its line.
TEST(CodeHint, KeepsItsCodesAsDataForEveryOneWhoShowsThem)
{
    const CodeHint hint = lookUpHint(kTables, g("须王"));
    EXPECT_EQ(hint.character, g("须"));
    ASSERT_FALSE(hint.codes.empty());
    EXPECT_EQ(hint.codes[hint.lead].letters, "edm");
    EXPECT_FALSE(hint.codes[hint.lead].shared);
    EXPECT_EQ(fullCode(hint), "edmy");
    EXPECT_EQ(hintCodes(hint), hintLine(hint).substr(3));      // the line without its character
    EXPECT_EQ(fullCode(lookUpHint(kTables, g("君"))), "vtkd"); // its flag is no letter
    EXPECT_EQ(fullCode(lookUpHint(kTables, g("，王"))), "");   // keys, no code
    EXPECT_EQ(hintCodes(lookUpHint(kTables, g("，王"))), ",");
}

// The codes the key caps may spell, as letters alone: the one the line leads with, the
// character's others shortest first, then the longest phrase's.
TEST(CodeHint, GivesTheCapsTheCodesAsLetters)
{
    const struct {
        const char *what;
        std::string text;
        int drillCodeLength;
        std::vector<std::string> letters;
    } cases[]{
        {"short, then full", "的王", 0, {"r", "rqyy"}},
        {"the flag is no letter", "君", 0, {"vtkd"}},
        {"the unflagged code first, then the others in order", "须", 0, {"edm", "ed", "edmy"}},
        {"the drill's code first", "为", 2, {"yl", "o", "yly", "ylyi"}},
        {"the longest phrase's code last", "王大家人", 0, {"gggg", "gdpw"}},
        {"table 1's code without a short-code line", "家", 0, {"pe"}},
        {"punctuation has keys, no letters", "，王", 0, {}},
        {"a character with no code at all", "丶", 0, {}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> letters;
        for (const CodeToType &code : codesToType(lookUpHint(kTables, g(c.text), c.drillCodeLength))) {
            letters.push_back(code.letters);
            EXPECT_EQ(code.commit, ' ') << c.what << ": no input method named, no selection key known";
        }
        EXPECT_EQ(letters, c.letters) << c.what;
    }
}

// Where each input method offers the flagged codes above: 君 second in both, 云 second in
// fcitx5 and third in ibus, 须's ed first in fcitx5 only, 践's khg first in ibus and khgt
// in fcitx5; 日文 is not offered by fcitx5 at all.
const CodeTable kShortWithCloud = tableOf("君 vtkd*\r\n云 fcu*\r\n须 ed* edm edmy\r\n践 khg* khgt*\r\n");
const CodeTable kPlaces =
    tableOf("君 vtkd 2 2\r\n云 fcu 2 3\r\n须 ed 1 2\r\n践 khg 2 1\r\n践 khgt 1 2\r\n日文 jjyy 0 1\r\n");

HintTables tablesFor(InputEngine engine)
{
    return {&kShortWithCloud, {&kOne, &kTwo, &kThree, &kFour}, &kPlaces, engine};
}

TEST(CodeHint, FlagsTheCodesOfTheInputMethodInUseAndNamesTheirSelectionKey)
{
    const struct {
        const char *text;
        InputEngine engine;
        const char *line; // the character's line
        std::vector<CodeToType> caps;
    } cases[]{
        {"君", InputEngine::Fcitx5, "君 vtkd重2", {{"vtkd", '2'}}},
        {"君", InputEngine::Unknown, "君 vtkd重2", {{"vtkd", '2'}}}, // both agree
        {"云", InputEngine::Fcitx5, "云 fcu重2", {{"fcu", '2'}}},
        {"云", InputEngine::Ibus, "云 fcu重3", {{"fcu", '3'}}},
        {"云", InputEngine::Unknown, "云 fcu重", {{"fcu", ' '}}}, // they differ: look at the candidates
        {"须", InputEngine::Fcitx5, "须 ed · edmy", {{"ed", ' '}, {"edm", ' '}, {"edmy", ' '}}},
        {"须", InputEngine::Ibus, "须 edm · edmy", {{"edm", ' '}, {"ed", '2'}, {"edmy", ' '}}},
        {"践", InputEngine::Fcitx5, "践 khgt", {{"khgt", ' '}, {"khg", '2'}}},
        {"践", InputEngine::Ibus, "践 khg · khgt重2", {{"khg", ' '}, {"khgt", '2'}}},
        {"践", InputEngine::Unknown, "践 khg重 · khgt重", {{"khg", ' '}, {"khgt", ' '}}},
    };
    for (const auto &c : cases) {
        const CodeHint hint = lookUpHint(tablesFor(c.engine), g(c.text));
        EXPECT_EQ(hintLine(hint), g(c.line)) << c.line;
        EXPECT_EQ(codesToType(hint), c.caps) << c.line;
    }
    // Without the table of places the short codes' flags hold, for both input methods.
    HintTables withoutPlaces = tablesFor(InputEngine::Fcitx5);
    withoutPlaces.candidates = nullptr;
    EXPECT_EQ(hintLine(lookUpHint(withoutPlaces, g("须"))), g("须 edm · edmy"));
}

TEST(CodeHint, APhraseTheInputMethodDoesNotOfferIsTypedCharacterByCharacter)
{
    const CodeHint ibus = lookUpHint(tablesFor(InputEngine::Ibus), g("日文"));
    EXPECT_EQ(ibus.longestFound, 2);
    EXPECT_EQ(phraseLine(ibus, 0), g("日文 jjyy"));
    for (const InputEngine engine : {InputEngine::Fcitx5, InputEngine::Unknown}) {
        const CodeHint hint = lookUpHint(tablesFor(engine), g("日文"));
        EXPECT_EQ(hint.longestFound, 0);
        EXPECT_EQ(phraseLine(hint, 0), "");
    }
    // The fewest keys follow: the phrase's four letters, or two characters the tables lack.
    EXPECT_EQ(fewestKeys(tablesFor(InputEngine::Ibus), g("日文")), 4);
    EXPECT_EQ(fewestKeys(tablesFor(InputEngine::Fcitx5), g("日文")), 8);
    // A four-letter code offered first commits itself; flagged, it takes its selection key.
    EXPECT_EQ(fewestKeys(tablesFor(InputEngine::Fcitx5), g("践")), 4); // khgt
    EXPECT_EQ(fewestKeys(tablesFor(InputEngine::Ibus), g("践")), 4);   // khg and the space
    EXPECT_EQ(fewestKeys(tablesFor(InputEngine::Fcitx5), g("君")), 5); // vtkd and 2
}

TEST(CodeHint, TheSemicolonShowsTheKeysOfTheEngineInUse)
{
    const struct {
        InputEngine engine;
        const char *shown;
    } cases[]{
        {InputEngine::Ibus, "； ;"},
        {InputEngine::Fcitx5, "； ;;"}, // fcitx5 opens its quick phrase on the first
        {InputEngine::Unknown, "； ; 或 ;;"},
    };
    for (const auto &c : cases) {
        HintTables tables = kTables;
        tables.engine = c.engine;
        EXPECT_EQ(hintLine(lookUpHint(tables, g("；王"))), g(c.shown)) << c.shown;
        EXPECT_EQ(hintLine(lookUpHint(tables, g("，王"))), g("， ,")) << c.shown; // the same in both
    }
}

TEST(InputEngineNamed, ReadsTheDesktopsSettingsForPrograms)
{
    // The Qt setting decides over the X one when both name an engine. The value xim names none, so
    // the search goes on to the GTK setting.
    const struct {
        const char *qt, *x, *gtk;
        InputEngine engine;
    } cases[]{
        {"fcitx", "", "", InputEngine::Fcitx5},       {"fcitx5", "", "", InputEngine::Fcitx5},
        {"ibus", "@im=fcitx", "", InputEngine::Ibus}, {"", "@im=ibus", "", InputEngine::Ibus},
        {"", "@im=fcitx5", "", InputEngine::Fcitx5},  {"xim", "", "ibus", InputEngine::Ibus},
        {"", "@im=none", "", InputEngine::Unknown},   {"", "", "", InputEngine::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inputEngineNamed(c.qt, c.x, c.gtk), c.engine) << c.qt << "|" << c.x << "|" << c.gtk;
}

TEST(CodeHint, WithoutTheShortCodeTableTheFullCodeStays)
{
    const HintTables withoutShort{nullptr, {&kOne, nullptr, nullptr, nullptr}};
    EXPECT_EQ(hintLine(lookUpHint(withoutShort, g("的王"))), g("的 rqyy"));
    const HintTables none{};
    EXPECT_EQ(hintLine(lookUpHint(none, g("的王"))), "");
}

// The caret counts bytes, two to a GBK character. At 3 it is inside 大, so the text starts at the
// next boundary, byte 4, with 家. Each result is four characters long, the length of the longest
// phrase looked up.
TEST(TextFromCaret, StartsAtTheModelCharacterAndRunsIntoTheNextLine)
{
    const std::string line = g("王大家"), next = g("人们说的");
    const struct {
        int caret;
        std::string expected;
    } cases[]{
        {0, g("王大家人")},  // a row's start
        {2, g("大家人们")},  // after one character
        {3, g("家人们说")},  // a half-width character before the caret: the next boundary
        {6, g("人们说的")},  // a full row: the next line's first
        {-2, g("王大家人")}, // never before the start
    };
    for (const auto &c : cases)
        EXPECT_EQ(textFromCaret(line, next, c.caret), c.expected) << c.caret;
}

} // namespace
} // namespace tavi
