#pragma once
// A Wubi code table held in memory with an index, so that finding a key gives exactly
// what a search of the whole text from its start would give (the first occurrence at any
// byte, inside an entry or across two) without reading the text on every key.

#include "gbk.h"
#include "textstore.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavi {

class CodeTable {
  public:
    // Reads the table and indexes every key of up to `longestKey` bytes.
    std::optional<FileError> loadFromFile(const std::string &path, int longestKey);
    void assign(GbkString text, int longestKey);

    const GbkString &text() const { return store_.text(); }

    // 0-based byte offset of the first occurrence of `key`, or -1 (an empty key finds nothing).
    int find(std::string_view key) const;

  private:
    struct Occurrence {
        std::uint64_t key;
        std::uint32_t offset;
    };
    void buildIndex(int longestKey);

    TextStore store_;
    // One sorted list a key length of 2, 4, 6 and 8 bytes: the first offset of each key.
    std::array<std::vector<Occurrence>, 4> firstOccurrences_;
};

// The code hint for the character after the caret: the character's code from table 1 and
// the codes of the phrases of two, three and four characters that start with it.
struct CodeHint {
    GbkString character;              // "key   code", or "" when not found
    std::array<GbkString, 3> phrases; // the same from tables 2, 3 and 4
    int longestFound = 0;             // 2, 3 or 4: the table of the longest phrase found; 0: none
};

// The hint for the characters that start at byte `caretColumn` + 3 (1-based) of `modelLine`.
CodeHint lookUpHint(const std::array<const CodeTable *, 4> &tables, std::string_view modelLine, int caretColumn);

} // namespace tavi
