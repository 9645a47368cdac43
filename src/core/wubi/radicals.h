#pragma once
// The Wubi radicals the radical drill asks for: 148 entries, each the key letter, the
// radical (two GBK bytes), the key letter again and the key's rhyme, in keyboard order
// q w e r t y u i o p a s d f g h j k l x c v b n m.

#include "exercise/random.h"
#include "exercise/typing.h"
#include "text/gbk.h"

#include <array>
#include <map>

namespace tavi {

inline constexpr int kRadicalCount = 148;
inline constexpr int kRadicalRowLength = 27;

std::array<GbkString, 150> radicalTable();

inline GbkString radicalOf(const GbkString &entry)
{
    return substring(entry, 2, 2);
}
inline GbkString keyOf(const GbkString &entry)
{
    return substring(entry, 1, 1);
}
// Key letter, blank(s) and rhyme.
inline GbkString radicalHintOf(const GbkString &entry)
{
    return substring(entry, 4, byteLength(entry));
}

// The first entry whose radical is `radical`, or -1.
int findRadical(const std::array<GbkString, 150> &table, std::string_view radical);

// Each key's radicals, in the table's order, each once: 'g' → 王一五戋… (GBK).
std::map<char, GbkString> radicalsByKey(const std::array<GbkString, 150> &table);

// A row of 27 radicals drawn at random, independently, from the whole table.
GbkString drawRadicalRow(const std::array<GbkString, 150> &table, Random &random);

// The places answered in a row: a mark equal to the radical above it is right, any other
// (the cross) wrong.
Counts countRadicalMarks(std::string_view marks, std::string_view row);

} // namespace tavi
