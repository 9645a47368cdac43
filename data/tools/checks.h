// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms the program relies on in each of its data files. Each check returns what is
// wrong with the file's bytes, nothing when it is sound.

#include <string>
#include <string_view>
#include <vector>

namespace tavi::data {

using Problems = std::vector<std::string>;

// A Chinese lesson or test text: one line of double-byte GBK characters.
Problems checkChineseLesson(std::string_view bytes);

// An English lesson: one line of printable ASCII.
Problems checkEnglishLesson(std::string_view bytes);

// A code table of entries of `characters` characters, one a CR LF line: the key, five
// blanks in table 1, a code of one to four letters. Every key must occur first in its own
// entry, since the hint takes the first match anywhere in the text.
Problems checkCodeTable(std::string_view bytes, int characters);

// The short-code table: CR LF lines of one double-byte character, then one to four codes
// of rising length, each after a blank and ending in '*' where it is flagged. Every
// character must occur first at the start of its own line, where the hint looks.
Problems checkShortCodeTable(std::string_view bytes);

// A word list: CR LF lines "word*meaning" in GBK, no word twice.
Problems checkWordList(std::string_view bytes);

// A Standard MIDI File: its header and every track chunk whole, each track ended.
Problems checkMidiFile(std::string_view bytes);

// The settings file: eleven lines, three whole numbers then eight "true" or "false".
Problems checkSettingsFile(std::string_view bytes);

} // namespace tavi::data
