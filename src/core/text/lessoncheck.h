// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a file the program reads by name holds what its kind needs, checked when it
// loads, so that a broken file gives a clear message instead of a broken exercise.

#include "text/gbk.h"

namespace tavi {

enum class LessonKind {
    Chinese,  // drills, the article and the test text: double-byte GBK characters
    English,  // finger drills and the article: printable ASCII
    WordList, // lines "word*meaning"
};

enum class LessonProblem { None, Empty, NotDoubleByte, NotPrintableAscii, NoEntries, MostlyNotEntries };

// Line breaks at the end of a lesson are allowed; anything else must be of its kind. A
// word list needs entries, and at least half of its lines (blank ones aside) must be.
LessonProblem lessonProblem(LessonKind kind, std::string_view text);

// A line of a word list that is an entry "word*meaning": the word printable English (at
// least one letter, with spaces, digits and punctuation, such as "Good morning,
// everyone."), the meaning GBK text with no control characters.
bool isWordEntry(std::string_view line);

// A code table as the hint reads it: at least one entry, and every line an entry of
// `characters` double-byte characters (then five blanks in table 1) and a code of one to
// four letters a to y; in the tables of phrases the code may be flagged with '*'.
bool isUsableCodeTable(std::string_view text, int characters);

// The short-code table: every line one double-byte character, then codes of one to four
// letters, each after a blank and perhaps flagged with '*'.
bool isUsableShortCodeTable(std::string_view text);

// A text of the program (GBK) quoted in a message: at most `maxCharacters` characters,
// control characters shown as '?', bytes that are no character as \xNN, and "…" where
// it was cut. UTF-8, ready to show.
std::string quotedForMessage(std::string_view gbk, int maxCharacters = 40);

} // namespace tavi
