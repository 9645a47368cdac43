// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splits table the program reads, made from the committed one (UTF-8, see
// splits/NOTICE) and checked: every split's radicals are Wubi radicals with their keys,
// and the code the rules give for it is the character's full code.

#include "text/gbk.h"

#include <map>
#include <string>
#include <vector>

namespace tavi::data {

struct SplitTableResult {
    GbkString table;                   // the program's lines, GBK with CR LF
    std::vector<std::string> problems; // a line each (UTF-8); the table is not to be written if any
    int splits = 0;
};

// `splits` and `radicals` as the files hold them (UTF-8); `fullCodes`: each character's
// full code (GBK character → letters).
SplitTableResult makeSplitTable(std::string_view splits, std::string_view radicals,
                                const std::map<GbkString, std::string> &fullCodes);

} // namespace tavi::data
