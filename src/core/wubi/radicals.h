// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Wubi radicals the radical drill asks for, each with its key and the rhyme that
// teaches the key, in keyboard order q w e r t y u i o p a s d f g h j k l x c v b n m.

#include "text/gbk.h"

#include <map>
#include <string_view>
#include <vector>

namespace tavi {

struct Radical {
    GbkString radical; // two GBK bytes
    char key = 0;      // its key letter
    GbkString rhyme;   // the key's rhyme, as taught
    GbkString keyText() const { return GbkString(1, key); }
    // The key letter and its rhyme, as the drill shows them.
    GbkString hint() const { return keyText() + " " + rhyme; }
    bool operator==(const Radical &) const = default;
};

// The five zones of the keyboard by the first stroke of their radicals, each with its keys
// in the order they are taught.
struct RadicalZone {
    const char *name; // UTF-8
    std::string_view keys;
};
inline constexpr RadicalZone kRadicalZones[]{
    {"横区", "gfdsa"}, {"竖区", "hjklm"}, {"撇区", "trewq"}, {"捺区", "yuiop"}, {"折区", "nbvcx"}};

class RadicalTable {
  public:
    RadicalTable(); // the 148 radicals of Wubi 86
    explicit RadicalTable(std::vector<Radical> entries) : entries_(std::move(entries)) {}

    const std::vector<Radical> &entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    const Radical &operator[](std::size_t at) const { return entries_[at]; }
    // The first entry of this radical; null where the table has none.
    const Radical *find(std::string_view radical) const;
    // Each key's radicals, in the table's order, each once: 'g' → 王一五戋… (GBK).
    std::map<char, GbkString> byKey() const;

  private:
    std::vector<Radical> entries_;
};

} // namespace tavi
