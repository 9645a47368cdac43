#pragma once
// The Wubi 86 code tables and the Chinese drills drawn from them.

#include "gbk.h"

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

struct WubiData {
    // One entry per character or phrase: its longest code (ties: the heaviest), weighted by
    // its heaviest entry; heaviest first. Index 1 to 4: characters per entry.
    std::map<int, std::vector<WubiEntry>> tables;
    std::vector<GbkString> levelTwoShort;   // in code order, aa to yy
    std::vector<GbkString> levelThreeShort; // GB2312 characters without a shorter code, most frequent first
};

WubiData buildWubiData(const std::vector<WubiEntry> &entries);

// A code table file: table 1 puts five blanks between the character and its code.
GbkString codeTableText(const std::vector<WubiEntry> &table, int characters);

} // namespace tavi::data
