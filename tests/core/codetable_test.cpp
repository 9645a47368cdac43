// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codetable.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// A small table of two-character phrases in the table form, with a key that also reads
// across two entries (A1B0 A261 from the second byte on) before its own entry.
const std::string kTable = "\xB0\xA1\xB0\xA2"
                           "aaaa\r\n"
                           "\xA1\xB0\xA2"
                           "abbbb\r\n"
                           "\xD6\xD0\xB9\xFA"
                           "khlg\r\n";

TEST(CodeTable, FindsWhatASearchFromTheStartFinds)
{
    CodeTable table;
    table.assign(kTable);
    // Every substring of up to eight bytes, aligned or not, and some that are not there.
    for (std::size_t length = 1; length <= 8; ++length)
        for (std::size_t at = 0; at + length <= kTable.size(); ++at) {
            const std::string key = kTable.substr(at, length);
            EXPECT_EQ(table.find(key), static_cast<int>(kTable.find(key))) << at << "+" << length;
        }
    EXPECT_EQ(table.find(""), -1);
    EXPECT_EQ(table.find("\xCD\xF5"), -1);
    EXPECT_EQ(table.find("\xD6\xD0\xB9\xFA\xCD\xF5"), -1);
    EXPECT_EQ(table.find("\xA1\xB0\xA2"
                         "a"),
              1); // the first match, inside the first entry
}

} // namespace
} // namespace tavi
