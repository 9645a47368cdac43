// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codecaps.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

// 的 as the hint gives it (r, then rqy and rqyy), with a phrase 的确 (rqpw) starting there.
const std::vector<CodeToType> kCodes{{"r"}, {"rqy"}, {"rqyy"}, {"rqpw"}};

TEST(CodeCaps, FollowTheCodeAsTheInputMethodComposesIt)
{
    const struct {
        const char *what;
        Composition composition;
        CodeCaps caps;
    } cases[]{
        {"nothing composing: the hinted code, its first letter next", {false, "", ""}, {"r", 0}},
        {"nothing composing, whatever the keys typed", {false, "", "rq"}, {"r", 0}},
        {"the short code in: its Space next", {true, "r", ""}, {"r", 1}},
        {"a second letter: the next code it fits", {true, "rq", ""}, {"rqy", 2}},
        {"the level-3 code in: Space", {true, "rqy", ""}, {"rqy", 3}},
        {"the full code in: Space", {true, "rqyy", ""}, {"rqyy", 4}},
        {"the phrase's code", {true, "rqp", ""}, {"rqpw", 3}},
        {"another code: nothing lit", {true, "rw", ""}, {"r", -1}},
        {"shown letters count, not the keys (which lag behind a rollover)", {true, "rq", "r"}, {"rqy", 2}},
        {"a candidate shown: the keys' letters (ibus)", {true, "", "rq"}, {"rqy", 2}},
        {"the keys' letters choose the code, not their number (ibus)", {true, "", "rqp"}, {"rqpw", 3}},
        {"a candidate shown before its key is up", {true, "", ""}, {"r", 0}},
        {"more keys than any code has", {true, "", "rqyyy"}, {"r", -1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(capsFor(kCodes, c.composition), c.caps) << c.what;
    EXPECT_EQ(capsFor({}, {true, "r", "r"}), CodeCaps{}); // punctuation: no caps
    // 不 typed by its full code gii under ibus: the caps follow gii, not the short code i.
    EXPECT_EQ(capsFor({{"i"}, {"gii"}}, {true, "", "g"}), (CodeCaps{"gii", 1}));
    EXPECT_EQ(capsFor({{"i"}, {"gii"}}, {true, "", "gi"}), (CodeCaps{"gii", 2}));
    // 云 is fcitx5's second candidate at fcu: its key 2 commits it, lit once the code is in.
    const std::vector<CodeToType> cloud{{"fcu", '2'}};
    EXPECT_EQ(capsFor(cloud, {false, "", ""}), (CodeCaps{"fcu", 0, '2'}));
    EXPECT_EQ(capsFor(cloud, {true, "fcu", ""}), (CodeCaps{"fcu", 3, '2'}));
}

TEST(CodeCaps, OnlyACompositionOfCodeLettersIsTheCode)
{
    for (const auto &[composing, letters] :
         std::vector<std::pair<std::string, std::string>>{{"kh", "kh"},
                                                          {"gggg", "gggg"},
                                                          {"\xe4\xb8\xad", ""}, // 中, ibus's candidate
                                                          {"Kh", ""},
                                                          {"k h", ""},
                                                          {"ggggg", ""}, // no code has five letters
                                                          {"", ""}})
        EXPECT_EQ(codeLettersShown(composing), letters) << composing;
}

} // namespace
} // namespace tavi
