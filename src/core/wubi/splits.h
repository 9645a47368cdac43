// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a character splits into its Wubi radicals (拆字), and the code the Wubi rules give
// for the split: the keys of the first, second, third and last of four radicals or more;
// the keys of two or three, then the 识别码 (the last stroke's key in the row of the
// character's structure); a key name's key four times; a radical that is a character, its
// key and its first, second and last strokes; a single stroke, its key twice and ll.
//
// A table line (GBK, as the build writes it): the character, a tab, its radicals each
// followed by its key ("白r 勹q 丶y"), a tab, and how the code ends: "" for four radicals
// or more, "I 1 4" (structure 1 across, 2 down, 3 neither; last stroke 1 横 2 竖 3 撇 4 点
// 5 折), "K" a key name, "S" a single stroke, "R ghg" the strokes' keys of a radical.

#include "text/gbk.h"
#include "wubi/codetable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

struct SplitRadical {
    GbkString radical; // one character, or two for 高头 (亠口)
    char key = 0;
    bool operator==(const SplitRadical &) const = default;
};

struct CharacterSplit {
    enum class Ending { Radicals, Identifier, KeyName, SingleStroke, Strokes };
    GbkString character;
    std::vector<SplitRadical> radicals;
    Ending ending = Ending::Radicals;
    int structure = 0;   // Identifier: 1 across, 2 down, 3 neither
    int lastStroke = 0;  // Identifier: 1 横 2 竖 3 撇 4 点 5 折
    std::string strokes; // Strokes: the keys of the first, second and last strokes
    bool operator==(const CharacterSplit &) const = default;

    // The 识别码's key, where the code ends in one; else 0.
    char identifier() const;
    // The code the rules give for this split.
    std::string code() const;
};

// A table line as a split; nothing where it is not one.
std::optional<CharacterSplit> parseSplit(std::string_view line);
// The line the table keeps for `split`.
GbkString splitTableLine(const CharacterSplit &split);

// What the learner reads: "的 = 白 r · 勹 q · 丶 y · 识别码 y"; a key name "王 = 王 gggg
// （键名）", a radical that is a character "五 = 五 g · 笔画 ghg（成字字根）".
GbkString splitLine(const CharacterSplit &split);
// The same in its pieces, to be laid out over lines: "的 =", "白 r", "勹 q", "丶 y", "识别码 y".
std::vector<GbkString> splitPieces(const CharacterSplit &split);

// What each cap of the key caps stands for when they spell `capsCode` for the character
// of `split`: the radical its key types ("白" on r), 识别码 on the identifier's key, a
// stroke on a radical's stroke keys; "" on every cap when the caps spell a code the split
// does not begin (a phrase's).
std::vector<GbkString> radicalsOnCaps(const CharacterSplit &split, std::string_view capsCode);

// The table of splits, held as a code table is: mapped, indexed on the first look-up.
class SplitTable {
  public:
    std::optional<FileError> loadFromFile(const std::string &path) { return table_.loadFromFile(path); }
    void assign(GbkString text) { table_.assign(std::move(text)); }
    bool empty() const { return table_.text().empty(); }
    // The split of `character` (two GBK bytes); nothing where the table has none.
    std::optional<CharacterSplit> find(std::string_view character) const;

  private:
    CodeTable table_;
};

} // namespace tavi
