// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The common characters in the order a learner meets them: the first level of the 通用规范汉字表
// (Unihan's kTGH), most frequent in modern text first (Unihan's kHanyuPinlu counts), the
// characters those counts leave out placed by the Wubi dictionary's weights.

#include "text/gbk.h"

#include <map>
#include <string>
#include <vector>

namespace tavi::data {

inline constexpr int kFirstLevelSize = 3500;

// A character's place in the 2013 table, from the kTGH lines of a Unihan file: UTF-8 -> index.
std::map<std::string, int> readTableIndices(const std::string &path);
// A character's count in modern text over all its readings, from the kHanyuPinlu lines
// ("de(75596) dì(157)"): UTF-8 -> count.
std::map<std::string, long> readFrequencyCounts(const std::string &path);

// The first level's characters that are double-byte GBK, most frequent first; those
// without a count follow. Ties go by the order of `fallback` (the code table's, heaviest
// first), then by the table's.
std::vector<GbkString> commonCharacters(const std::map<std::string, int> &tableIndices,
                                        const std::map<std::string, long> &counts,
                                        const std::vector<GbkString> &fallback);

} // namespace tavi::data
