#pragma once
// A Wubi code table held in memory with an index, so that finding a key gives exactly
// what a search of the whole text from its start would give (the first occurrence at any
// byte, inside an entry or across two) without reading the text on every key: the offsets
// of the text are grouped by the two bytes found there, in rising order, so a search only
// tries the places where the key's first two bytes stand.

#include "gbk.h"
#include "textstore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavi {

class CodeTable {
  public:
    std::optional<FileError> loadFromFile(const std::string &path);
    void assign(GbkString text);

    const GbkString &text() const { return store_.text(); }

    // 0-based byte offset of the first occurrence of `key`, or -1 (an empty key finds nothing).
    int find(std::string_view key) const;

  private:
    void buildIndex();

    TextStore store_;
    std::vector<std::uint32_t> offsets_;     // every offset, grouped by its two bytes, rising
    std::vector<std::uint32_t> groupStarts_; // where each group of two bytes begins in offsets_
};

} // namespace tavi
