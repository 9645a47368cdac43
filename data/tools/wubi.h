// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wubi 86 code tables and the Chinese drills drawn from them.

#include "text/gbk.h"

#include <map>
#include <string>
#include <vector>

namespace tavi::data {

struct WubiEntry {
    GbkString text; // one or more double-byte GBK characters
    std::string code;
    double weight = 0;
};

// Reads a Rime dictionary (text, code, weight columns after the "..." line), keeping the
// entries whose text is all double-byte GBK and whose code is one to four letters a to y.
std::vector<WubiEntry> readRimeDictionary(const std::string &path);

// What an input method offers on the first page of each code it knows, in its order, in
// GBK (an item outside GBK keeps its GB18030 bytes, so it equals no table entry).
using CandidatePages = std::map<std::string, std::vector<GbkString>>;

// Reads "code item" lines (one blank or tab between) in the order the input method offers
// them. Lines of any other shape are skipped, so the dump of a whole table file can be
// read as it is.
CandidatePages readCandidatePages(const std::string &path);

// Where `text` stands among the candidates of `code`: 1 first, 0 not on the first page.
int placeOn(const CandidatePages &pages, const std::string &code, const GbkString &text);

// The input methods whose candidates the drills and hints are checked against.
struct Engines {
    CandidatePages ibus;   // ibus-table, wubi-jidian86
    CandidatePages fcitx5; // fcitx5, wbx
    // True when both offer `text` first for `code`.
    bool bothGiveFirst(const std::string &code, const GbkString &text) const;
    // True when both offer `text` on the first page of `code`.
    bool bothOffer(const std::string &code, const GbkString &text) const;
};

struct WubiData {
    // One entry per character or phrase: its longest code (ties: the heaviest), weighted by
    // its heaviest entry; heaviest first. Index 1 to 4: characters per entry.
    std::map<int, std::vector<WubiEntry>> tables;
    // GB2312 characters that both input methods give first for their two-letter code, in
    // code order, aa to yy.
    std::vector<GbkString> levelTwoShort;
    std::vector<GbkString> levelThreeShort; // GB2312 characters without a shorter code, most frequent first
    // Every character of table 1 in its order, with its codes shortest first: one of each
    // length below its full code (the heaviest), then the full code.
    std::vector<std::pair<GbkString, std::vector<std::string>>> characterCodes;
};

WubiData buildWubiData(const std::vector<WubiEntry> &entries, const Engines &engines);

// The short-code table: a line per character, the character followed by each of its codes
// (its short codes of one, two and three letters where it has them, then its full code),
// each after a blank; a code where one of the input methods offers something else first
// ends in '*'.
GbkString shortCodeTableText(const WubiData &data, const Engines &engines);

// A code table file: table 1 puts five blanks between the character and its code. In the
// tables of phrases a code where one of the input methods offers something else first
// ends in '*', as in the short-code table; the characters' flags are in that table.
GbkString codeTableText(const std::vector<WubiEntry> &table, int characters, const Engines &engines);

// Where each input method offers what a flagged code types: a line per flagged code of the
// short-code table and of the phrase tables, "text code F I" (F: fcitx5's place, I: ibus's;
// 1 first, 2 to 9 the selection key that takes it, 0 not on the first page, or not offered
// at all, as a phrase fcitx5 lacks or commits as another word at its fourth key).
GbkString candidatePlacesText(const WubiData &data, const Engines &engines);

} // namespace tavi::data
