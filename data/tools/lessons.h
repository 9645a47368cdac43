// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Chinese lessons and test text: one line of double-byte GBK each.

#include "text/gbk.h"
#include "wubi.h"

#include <string>

namespace tavi::data {

// The first `count` GB2312 characters of `common` (most frequent first).
GbkString frequentCharacters(const std::vector<GbkString> &common, std::size_t count);

// The most frequent phrases of `characters` characters made of GB2312 characters only that
// both input methods offer at their codes.
GbkString frequentPhrases(const WubiData &wubi, const Engines &engines, int characters, std::size_t count);

GbkString joined(const std::vector<GbkString> &pieces);

// The poems of a fortune file (records between "%" lines, title and author lines marked by
// terminal colour codes), titles and authors dropped, half-width signs made full-width,
// poems with a character outside GBK left out.
GbkString poemsText(const std::string &fortunePath);

} // namespace tavi::data
