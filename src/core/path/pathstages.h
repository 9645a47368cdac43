// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stages of the two learning paths, and the English drill's words.
//
// Chinese: the radicals zone by zone, answered by key; the 25 level-1 short codes; the 25
// key names; the level-2 short codes by 25; the 3,500 common characters by 50; the common
// two-character phrases by 50. Each stage's items come in order of use (the common
// characters' order, most frequent first) and none comes again in a later stage.
// English: the letters by their frequency in English text, six first, then one at a time.

#include "path/learningpath.h"
#include "wubi/radicals.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavi {

// The tracks of the items' records.
inline constexpr const char *kRadicalTrack = "radicals";
inline constexpr const char *kChineseTrack = "chinese";
inline constexpr const char *kEnglishTrack = "english";

// The data the Chinese path is made of, as the program's files hold them (GBK): the
// short-code table (a line per character: the character and its codes), the common
// characters most frequent first, the level-2 drill, and the two-character phrases.
struct ChinesePathSources {
    std::string_view shortCodes;
    std::string_view common;
    std::string_view levelTwo;
    std::string_view phrases;
};
std::vector<PathStage> chinesePathStages(const RadicalTable &radicals, const ChinesePathSources &sources);

inline constexpr std::string_view kLetterOrder = "etaoinshrdlcumwfgypbvkjxqz";
inline constexpr std::size_t kFirstLetters = 6;
std::vector<PathStage> englishPathStages();

// The lowercase words of a text (runs of letters, lowered), each once, in order, two to
// twelve letters long.
std::vector<std::string> wordsOf(std::string_view text);

// A drill of `length` bytes or a little more: words of `words` made only of `letters`,
// separated by blanks, most of them holding `focus`, no word twice running. Where fewer
// than a dozen such words exist, pronounceable made-up ones (a consonant, a vowel, maybe a
// consonant, repeated) fill in. `below(n)` draws from 0 to n - 1.
std::string englishDrillText(const std::vector<std::string> &words, std::string_view letters, char focus, int length,
                             const std::function<int(int)> &below);

} // namespace tavi
