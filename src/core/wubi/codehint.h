// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code hint: what to type for the model character at the caret (its shortest code and
// its full code, each flagged where an input method offers something else first), and
// the code of a phrase that starts there.

#include "text/gbk.h"
#include "wubi/candidateplaces.h"
#include "wubi/codetable.h"
#include "wubi/inputengine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tavi {

struct HintTables {
    const CodeTable *shortCodes = nullptr;           // a line per character: the character, then its codes
    std::array<const CodeTable *, 4> byCharacters{}; // entries of one to four characters
    const CodeTable *candidates = nullptr;           // where each input method offers a flagged code's text
    InputEngine engine = InputEngine::Unknown;       // whose candidates and punctuation keys the hint shows
};

// One code as the hint teaches it.
struct HintCode {
    std::string letters;
    bool shared = false; // 重: the input method offers something else first at these letters
    char pick = 0;       // then the selection key that takes it ('2' to '9'), where known
    bool offered = true; // the input method offers it on the first page at all
    bool operator==(const HintCode &) const = default;
};

// What to type for the text at the caret.
struct CodeHint {
    GbkString character;         // the character hinted; "" when it has no code
    std::vector<HintCode> codes; // the character's codes, shortest first: its full code last
    std::size_t lead = 0;        // the code the hint leads with
    std::string keys;            // a punctuation mark's keys ("; 或 ;;"), which has no codes
    struct Phrase {
        GbkString text;
        HintCode code;
        bool operator==(const Phrase &) const = default;
    };
    std::array<std::optional<Phrase>, 3> phrases; // from the tables of two, three and four characters
    int longestFound = 0;                         // 2, 3 or 4: the table of the longest phrase found; 0: none
};

// The hint's line for the character: "的 r · rqyy" (the lead code, then the full code
// where it is another; a shared code followed by 重 and its selection key: "云 fcu重2"),
// "，  ," for a mark; "" when there is nothing to hint.
GbkString hintLine(const CodeHint &hint);
// The codes alone, as the lists of mistakes show them: "r · rqyy".
GbkString hintCodes(const CodeHint &hint);
// A phrase's line: "中国 khlg"; "" where no phrase of that many characters was found.
GbkString phraseLine(const CodeHint &hint, std::size_t at);
// The character's full code, letters only; "" where it has none.
std::string fullCode(const CodeHint &hint);
// A code as the key caps show it: its letters, then the key that commits it.
struct CodeToType {
    std::string letters;
    char commit = ' '; // the space, or the selection key of a shared code
    bool operator==(const CodeToType &) const = default;
};
// The codes for the key caps: the lead code, the character's others shortest first, then
// the longest phrase's. A punctuation mark has none.
std::vector<CodeToType> codesToType(const CodeHint &hint);

// The model text from the caret on: from the character boundary at or after the caret's
// 0-based byte column, running on into the next model line, as far as a hint reads.
GbkString textFromCaret(std::string_view modelLine, std::string_view nextLine, int caretColumn);

// The hint for the start of `text`. `drillCodeLength` (2 or 3) puts the short code of
// that length first, as the level-2 and level-3 drills train it; 0 puts the shortest code
// that the input method gives first (the shortest, if every code is flagged). A code's
// flag is the engine's (both engines' where it is not known). A phrase is shown only where
// `text` starts with a whole entry of its table, and only where the input method offers
// it at its code: one it lacks, or commits as another word, is typed character by character.
CodeHint lookUpHint(const HintTables &tables, std::string_view text, int drillCodeLength = 0);

// The fewest keys that type `text` (GBK) as the tables teach it, the measure of the
// shortest way a text can be typed. Each character by its shortest code, or a phrase of
// two to four characters by its table's code, whichever path over the text is shortest,
// with the input method's flags as the hint shows them. A code commits with one more key
// (the space, or the selection digit where the input method offers something else first)
// unless it is a four-letter code offered first, which commits itself at its fourth key. A punctuation mark takes its
// keys, a full-width letter or digit one key, a character the tables lack four keys (a full code).
int fewestKeys(const HintTables &tables, std::string_view text);

// How many characters at the start of `text` (GBK) the code `letters` types: the length of
// the tables' phrase of that code the text starts with (2 to 4), else 1.
int charactersTypedBy(const HintTables &tables, std::string_view letters, std::string_view text);

// The keys that type a full-width punctuation mark with `engine` ("; 或 ;;" where the
// engines differ and it is not known), or "" for anything else.
std::string_view punctuationKey(std::string_view character, InputEngine engine = InputEngine::Unknown);

} // namespace tavi
