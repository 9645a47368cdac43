// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Just enough rich text for the settings file: the paragraphs of an RTF document as GBK
// text, and a small RTF document made of lines.

#include "text/gbk.h"

#include <string_view>
#include <vector>

namespace tavi {

// True when `text` begins (after blanks) with "{\rtf".
bool looksLikeRtf(std::string_view text);

// The plain text of each paragraph (ended by \par, or \line) of an RTF document in the GBK
// code page: \'hh bytes as they are, \uN characters converted to GBK (skipping the \ucN
// replacement characters after them), groups of fonts, colours, styles, information,
// pictures and every {\*\...} destination left out. Any input is read to its end without
// fault; a text that is not well-formed RTF gives what could be read.
std::vector<GbkString> rtfParagraphs(std::string_view rtf);

// An RTF document whose paragraphs are `lines`, as a rich-text editor with the Chinese
// code page writes it.
std::string rtfDocument(const std::vector<GbkString> &lines);

} // namespace tavi
