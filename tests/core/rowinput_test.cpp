// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/rowinput.h"
#include "exercise/typing.h"
#include "exercise/typingpage.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(ChineseRowCharacter, KeepsTheRowDoubleByte)
{
    const struct {
        std::string typed, taken;
    } cases[]{
        {" ", ""},                // the habitual space after an automatic commit
        {"a", "\xA3\xE1"},        // ａ: the input method was off
        {"!", "\xA3\xA1"},        // the first printable one
        {"~", "\xA3\xFE"},        // and the last
        {",", "\xA3\xAC"},        // ，
        {"\xD6\xD0", "\xD6\xD0"}, // 中 as committed
        {"\b", "\b"},             // Backspace still deletes
        {"\x7F", "\x7F"},         // Delete is no character to widen
        {"\x81\x30\x81\x30", ""}, // outside GBK (four-byte GB18030): refused
        {"\x95\x32\x82\x36", ""}, // an emoji too
    };
    for (const auto &c : cases)
        EXPECT_EQ(chineseRowCharacter(c.typed), c.taken) << c.typed;
}

TEST(ChineseRowCharacter, AWrongKeyMarksOneCharacterOnly)
{
    const std::string model = "\xD6\xD0\xB9\xFA\xC8\xCB"; // 中国人
    std::string row;
    for (const std::string typed : {"\xD6\xD0", " ", "x", "\xC8\xCB"}) // 中, space, x (IM off), 人
        row += chineseRowCharacter(typed);
    EXPECT_EQ(countRow(row, model), (Counts{2, 1}));
    TypingPage page(model, PageShape{1, 2, 6, true}, 0, 0);
    page.judge(1, row, 0);
    EXPECT_EQ(page.overlay(1), "\xA1\xA1\xB9\xFA\xA1\xA1");
}

} // namespace
} // namespace tavi
