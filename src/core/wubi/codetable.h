// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Wubi code table held in memory with an index, so that finding a key gives exactly
// what a search of the whole text from its start would give (the first occurrence at any
// byte, inside an entry or across two) without reading the text on every key.
//
// The file is mapped, not copied, when it already is GBK with CR LF (as the build writes
// it), and the index is made by the first search: a table costs next to nothing until a
// drill asks it for a code. The index holds the offsets where a byte of 0x80 or above
// stands (where a Chinese key can start), grouped by the two bytes found there, in rising
// order, so a search only tries the places where the key's first two bytes stand.
//
// Copies share the text and, once made, the index. A table is not to be searched from two
// threads at once.

#include "text/gbk.h"
#include "text/textstore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tavi {

class CodeTable {
  public:
    std::optional<FileError> loadFromFile(const std::string &path);
    void assign(GbkString text);

    std::string_view text() const { return {bytes_.get(), size_}; }

    // 0-based byte offset of the first occurrence of `key`, or -1 (an empty key finds nothing).
    int find(std::string_view key) const;
    // The rest of the line that `key` begins, up to its line break; nothing when the key's
    // first occurrence is not at a line's start (inside or across entries).
    std::optional<std::string_view> entryAfter(std::string_view key) const;

  private:
    struct Index {
        std::vector<std::uint32_t> offsets;     // the offsets of high bytes, grouped by their two bytes, rising
        std::vector<std::uint32_t> groupStarts; // where each group begins in offsets
    };
    const Index &index() const;

    std::shared_ptr<const char> bytes_ = std::shared_ptr<const char>(std::shared_ptr<const char>(), "");
    std::size_t size_ = 0;
    mutable std::shared_ptr<const Index> index_;
};

} // namespace tavi
