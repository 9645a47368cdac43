// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/report.h"
#include "loadedtext/loadedtext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace tavi {
namespace {

struct TypableCase {
    const char *what;
    std::string source; // UTF-8
    std::string typable;
    std::vector<std::string> leftOut;
};

TEST(LoadedText, WhatARowCannotTypeIsMadeTypableOrLeftOut)
{
    const TypableCase cases[]{
        {"Chinese as it is", "中文文本", "中文文本", {}},
        {"half-width punctuation as the input method types it",
         "你好,世界.对吗?是!注:如下;(甲)<书>[注]\\",
         "你好，世界。对吗？是！注：如下；（甲）《书》【注】、",
         {}},
        {"quotes open and close in turn", "他说\"好\"和'行'", "他说“好”和‘行’", {}},
        {"letters, digits and signs in their full-width forms", "Wubi86 #1+", "Ｗｕｂｉ８６＃１＋", {}},
        {"full-width input stays", "ＡＢ，。", "ＡＢ，。", {}},
        {"white space and line breaks go", "第一行\r\n\t第二 行　三\u00A0四", "第一行第二行三四", {}},
        {"what GBK cannot hold is left out, each named once", "笑😀好😀𠀀", "笑好", {"😀", "𠀀"}},
        {"nothing", "", "", {}},
    };
    for (const TypableCase &c : cases) {
        const TypableText made = typableText(c.source);
        EXPECT_EQ(gbkToUtf8(made.text), c.typable) << c.what;
        EXPECT_EQ(made.leftOut, c.leftOut) << c.what;
    }
    EXPECT_EQ(typableText("😀a😀").leftOutCount, 2);
}

TEST(LoadedText, AFileIsReadInTheEncodingItCameIn)
{
    const DecodedText bom = decodeText("\xEF\xBB\xBF中文");
    EXPECT_EQ(bom.encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(bom.utf8, "中文");
    EXPECT_EQ(decodeText("中文").encoding, TextEncoding::Utf8);
    const DecodedText gbk = decodeText(utf8ToGbk("中文，好"));
    EXPECT_EQ(gbk.encoding, TextEncoding::Gb18030);
    EXPECT_EQ(gbk.utf8, "中文，好");
    EXPECT_EQ(gbk.problem, TextProblem::None);

    EXPECT_EQ(decodeText(std::string("PK\x03\x04\0\0", 6)).problem, TextProblem::Binary);
    EXPECT_EQ(decodeText(std::string(200, '\x01')).problem, TextProblem::Binary);
    EXPECT_EQ(decodeText(" \r\n\t").problem, TextProblem::Empty);
    EXPECT_EQ(decodeText(std::string(kLargestText + 1, 'a')).problem, TextProblem::TooLarge);
}

// What Windows Notepad saves as "Unicode" (UTF-16 LE with its mark), and the big-endian
// kind: read, not refused for their NUL bytes.
TEST(LoadedText, UnicodeAsNotepadSavesItIsRead)
{
    const std::string little("\xFF\xFE\x25\x66\x20\x77\x0A\x00", 8); // 春眠 and a line break
    const DecodedText le = decodeText(little);
    EXPECT_EQ(le.encoding, TextEncoding::Utf16Le);
    EXPECT_EQ(le.problem, TextProblem::None);
    EXPECT_EQ(le.utf8, "春眠\n");
    const DecodedText be = decodeText(std::string("\xFE\xFF\x66\x25\x77\x20", 6));
    EXPECT_EQ(be.encoding, TextEncoding::Utf16Be);
    EXPECT_EQ(be.utf8, "春眠");
    EXPECT_EQ(decodeText(std::string("\xFF\xFE\x20\x00\x0A\x00", 6)).problem, TextProblem::Empty);
    EXPECT_EQ(decodeText(std::string("\xFF\xFE\x00\x00\x41\x00", 6)).problem, TextProblem::Binary);
}

// A file that GB18030 reads into characters GB2312 lacks, or into no characters at all,
// may be in another encoding: the learner is asked, and Big5 is read when chosen.
TEST(LoadedText, AFileThatMayBeInAnotherEncodingSaysSo)
{
    const std::string big5("\xAC\x4B\xAF\x76\xA4\xA3\xC4\xB1\xBE\xE5"); // 春眠不覺曉 in Big5
    const DecodedText asGbk = decodeText(big5);
    EXPECT_EQ(asGbk.encoding, TextEncoding::Gb18030);
    EXPECT_TRUE(asGbk.mayBeAnother);
    const DecodedText chosen = decodeText(big5, TextEncoding::Big5);
    EXPECT_EQ(chosen.encoding, TextEncoding::Big5);
    EXPECT_EQ(chosen.utf8, "春眠不覺曉");
    EXPECT_FALSE(chosen.mayBeAnother);
    EXPECT_TRUE(decodeText("caf\xE9 au lait").mayBeAnother);                      // Latin-1
    EXPECT_FALSE(decodeText(utf8ToGbk("春眠不觉晓，处处闻啼鸟。")).mayBeAnother); // GB2312 only
    EXPECT_FALSE(decodeText(big5, TextEncoding::Gb18030).mayBeAnother);           // chosen: no question
    EXPECT_FALSE(decodeText("春眠").mayBeAnother);                                // UTF-8
}

TEST(LoadedText, TheTitleIsTheFirstLineOrTheFileName)
{
    EXPECT_EQ(textTitle("\n  春晓 \r\n春眠不觉晓", "a.txt"), "春晓");
    EXPECT_EQ(textTitle("一二三四五六七八九十一二三四五六七八", "a.txt"), "一二三四五六七八九十一二三四五六…");
    EXPECT_EQ(textTitle(" \n", "a.txt"), "a.txt");
}

TEST(LoadedText, SegmentsTakeTheirLengthAndTheLastWhatIsLeft)
{
    const auto segmentsOf = [](const GbkString &text, int characters) {
        const auto none = [](int) { return 0; };
        SegmentedText practice(SegmentedText::begin("", text, PracticePlan{characters, false, false, {}}, none, 0));
        std::vector<GbkString> segments;
        for (int i = 0; i < practice.record().segments; ++i) {
            segments.push_back(practice.segment());
            practice.typed(true, none, 0);
        }
        return segments;
    };
    const GbkString text = utf8ToGbk("一二三四五六七");
    const std::vector<GbkString> threes = segmentsOf(text, 3);
    ASSERT_EQ(threes.size(), 3u);
    EXPECT_EQ(gbkToUtf8(threes[0]), "一二三");
    EXPECT_EQ(gbkToUtf8(threes[2]), "七");
    EXPECT_EQ(segmentsOf(text, 0), std::vector<GbkString>{text});
    EXPECT_TRUE(segmentsOf("", 10).empty());
}

// Every character once, none after itself wherever the counts allow it.
TEST(LoadedText, ShuffledCharactersNeverFollowThemselvesWherePossible)
{
    std::mt19937 random(7);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::string lists[]{"的的的的一一是是在了", "的的的的的一一一一", "王王王王王王王王王一二三四五六七八",
                              "中国人民大家王一是在中国人民大家王一是在"};
    for (const std::string &utf8 : lists) {
        const GbkString text = utf8ToGbk(utf8);
        for (int round = 0; round < 50; ++round) {
            const GbkString shuffled = shuffleCharacters(text, below);
            std::string sortedIn = text, sortedOut = shuffled;
            std::vector<std::string> in, out;
            for (std::size_t i = 0; i < text.size(); i += 2) {
                in.push_back(text.substr(i, 2));
                out.push_back(shuffled.substr(i, 2));
            }
            std::sort(in.begin(), in.end());
            std::sort(out.begin(), out.end());
            ASSERT_EQ(in, out) << utf8;
            for (std::size_t i = 2; i < shuffled.size(); i += 2)
                ASSERT_NE(shuffled.substr(i, 2), shuffled.substr(i - 2, 2)) << utf8 << " → " << gbkToUtf8(shuffled);
        }
    }
    // Where it cannot be helped, it still keeps every character.
    EXPECT_EQ(shuffleCharacters(utf8ToGbk("的的的"), below), utf8ToGbk("的的的"));
}

TEST(LoadedText, ASegmentPassesOnlyWithEveryTargetMet)
{
    SegmentResult result;
    result.speed = 40;
    result.right = 48;
    result.wrong = 2;
    result.keys.keysPerSecond = 4.0;
    result.keys.keysPerCharacter = 2.9;
    result.keys.keyAccuracy = 0.95;
    using Names = std::vector<std::string>;
    EXPECT_EQ(missedTargets({}, result), Names{});
    EXPECT_EQ(missedTargets({40, 96, 2, 4.0, 2.9, 95}, result), Names{});
    EXPECT_EQ(missedTargets({41, 97, 1, 4.1, 2.8, 96}, result),
              (Names{"速度", "正确率", "错字", "击键", "码长", "键准"}));
    EXPECT_EQ(missedTargets({0, 0, -1, 0, 0, 0}, SegmentResult{}), Names{});
    EXPECT_EQ(missedTargets({0, 90, -1, 0, 0, 0}, SegmentResult{}), Names{"正确率"}); // nothing typed
    // A segment shorter than its speed target passes at the rate it was typed: 20
    // characters in 22 seconds are 54.5 a minute (whole minutes would count 20).
    SegmentResult short20{unitsPerMinute(20, 22'000, 23), 20, 0, 23, {}};
    EXPECT_EQ(missedTargets({25, 0, -1, 0, 0, 0}, short20), Names{});
}

TEST(LoadedText, TheResultLineAndThePlanAsKept)
{
    SegmentResult result{45, 48, 2, 83, {}};
    result.keys.keysPerSecond = 4.214;
    result.keys.keysPerCharacter = 2.9;
    result.keys.takenBack = 1;
    result.keys.keyAccuracy = 0.9644;
    EXPECT_EQ(resultLine("春晓", 3, result), "春晓 第3段 速度45.0 击键4.21 码长2.90 回改1 错字2 键准96.4% 用时1:23");

    PracticePlan plan{100, true, true, {40, 95, 3, 4.5, 2.5, 90}};
    EXPECT_EQ(planFromText(planText(plan)), plan);
    EXPECT_EQ(planFromText("segment=20 nonsense speed=x"), (PracticePlan{20, false, false, {}}));
    // A line damaged or kept by hand: each figure at the nearest end of its range.
    EXPECT_EQ(planFromText("segment=-4 speed=99999999999 accuracy=99999999999 mostWrong=-9 keysPerSecond=1e300"
                           " keysPerCharacter=-2 keyAccuracy=250"),
              (PracticePlan{0, false, false, {500, 100, -1, 20, 0, 100}}));
    SegmentResult typed{40, 50, 0, 60, {}};
    EXPECT_EQ(missedTargets(planFromText("accuracy=99999999999").targets, typed), std::vector<std::string>{});
}

// A missed segment comes again, a passed one gives the next; after the last, a new round.
TEST(LoadedText, SegmentsFollowAsTheyArePassedAndComeAgainWhenMissed)
{
    std::mt19937 random(3);
    const auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const GbkString poem = utf8ToGbk("春眠不觉晓处处闻啼鸟夜");
    SegmentedText practice(SegmentedText::begin("春晓", poem, PracticePlan{5, false, false, {}}, below, 100));
    EXPECT_EQ(practice.record().segments, 3);
    EXPECT_EQ(gbkToUtf8(practice.segment()), "春眠不觉晓");
    practice.typed(false, below, 200);
    EXPECT_EQ(practice.segmentNumber(), 1);
    EXPECT_EQ(gbkToUtf8(practice.segment()), "春眠不觉晓"); // as it was
    practice.typed(true, below, 300);
    EXPECT_EQ(practice.segmentNumber(), 2);
    EXPECT_EQ(gbkToUtf8(practice.segment()), "处处闻啼鸟");
    EXPECT_EQ(practice.record().used, 300);
    practice.typed(true, below, 400);
    EXPECT_EQ(gbkToUtf8(practice.segment()), "夜");
    practice.typed(true, below, 500);
    EXPECT_EQ(practice.record().round, 2);
    EXPECT_EQ(practice.segmentNumber(), 1);

    // Resumed from what the history kept: at the segment it stood at.
    LoadedTextRecord kept = practice.record();
    kept.nextSegment = 1;
    EXPECT_EQ(gbkToUtf8(SegmentedText(kept).segment()), "处处闻啼鸟");

    // Shuffled: every character once a round; a missed segment reshuffled when asked.
    const GbkString list = utf8ToGbk("的一是在了不和有大这");
    SegmentedText drill(SegmentedText::begin("字表", list, PracticePlan{10, true, true, {}}, below, 100));
    std::string served = drill.record().served, sorted = list;
    std::vector<std::string> a, b;
    for (std::size_t i = 0; i < list.size(); i += 2) {
        a.push_back(list.substr(i, 2));
        b.push_back(served.substr(i, 2));
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    const GbkString first = drill.segment();
    bool reshuffled = false;
    for (int attempt = 0; attempt < 5 && !reshuffled; ++attempt) {
        drill.typed(false, below, 200);
        reshuffled = drill.segment() != first;
    }
    EXPECT_TRUE(reshuffled);
    EXPECT_EQ(drill.segmentNumber(), 1);
}

TEST(EnglishLoadedText, IsToldFromChineseAndMadeTypableOnTheEnglishRows)
{
    for (const auto &[text, english] : std::vector<std::pair<const char *, bool>>{
             {"Hello, world.", true}, {"Hello 世界", false}, {"12 345", false}, {"café au lait", true}})
        EXPECT_EQ(looksEnglish(text), english) << text;
    const TypableCase cases[]{
        {"blanks and breaks", "  one\ttwo\r\n\n three  ", "one two three", {}},
        {"quotes, dashes, full-width", "\u201cHi\u201d \u2014 it\u2019s \uff21\uff11!", "\"Hi\" - it's A1!", {}},
        {"what the keyboard has not", "caf\u00e9 na\u00efve \u00e9", "caf nave", {"\u00e9", "\u00ef"}},
    };
    for (const TypableCase &c : cases) {
        const TypableText typable = typableEnglish(c.source);
        EXPECT_EQ(typable.text, c.typable) << c.what;
        EXPECT_EQ(typable.leftOut, c.leftOut) << c.what;
    }
}

TEST(EnglishLoadedText, SegmentsEndWithAWholeWordAndShuffledWordsStayWhole)
{
    const GbkString text = "aaa bbbb cc ddddd e ffff";
    PracticePlan plan;
    plan.segmentCharacters = 6;
    plan.english = true;
    const auto none = [](int) { return 0; };
    SegmentedText practice(SegmentedText::begin("", text, plan, none, 0));
    std::vector<GbkString> segments;
    for (int i = 0; i < practice.record().segments; ++i) {
        segments.push_back(practice.segment());
        practice.typed(true, none, 0);
    }
    // Cut at 6, 12 and 18: one inside a word moves on to its end, one between words stays.
    EXPECT_EQ(segments, (std::vector<GbkString>{"aaa bbbb", "cc", "ddddd", "e ffff"}));
    std::mt19937 random(3);
    const GbkString shuffled = shuffleWords(text, [&](int n) { return static_cast<int>(random() % n); });
    std::vector<std::string> words, shuffledWords;
    for (std::istringstream in(text); in;) {
        std::string w;
        if (in >> w)
            words.push_back(w);
    }
    for (std::istringstream in(shuffled); in;) {
        std::string w;
        if (in >> w)
            shuffledWords.push_back(w);
    }
    std::sort(words.begin(), words.end());
    std::sort(shuffledWords.begin(), shuffledWords.end());
    EXPECT_EQ(shuffledWords, words);
    EXPECT_EQ(planFromText(planText(plan)).english, true);
    EXPECT_EQ(planText(PracticePlan{}).find("english"), std::string::npos); // a Chinese text's line as before
}

// A long text is made typable piece by piece, saying how far it has come, and stops when told.
TEST(LoadedText, ALongTextSaysHowFarItHasComeAndStopsWhenTold)
{
    const std::string line = "春眠不觉晓，\n处处闻啼鸟。\"夜来\"风雨声";
    std::string poem;
    GbkString lines; // each line made typable alone: its quotes open and close within it
    while (poem.size() < 3 * kTextPiece) {
        poem += line;
        lines += typableText(line).text;
    }
    std::vector<std::size_t> told;
    const TypableText whole = typableText(poem, [&](std::size_t done) {
        told.push_back(done);
        return true;
    });
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.text, lines); // the pieces' seams leave no trace, the quotes' turns neither
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(told.front(), 0u);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_LT(told.back(), poem.size());
    for (const bool english : {false, true}) {
        int calls = 0;
        const auto stopSecond = [&](std::size_t) { return ++calls < 2; };
        const TypableText stopped =
            english ? typableEnglish(std::string(3 * kTextPiece, 'a'), stopSecond) : typableText(poem, stopSecond);
        EXPECT_TRUE(stopped.stopped) << english;
        EXPECT_EQ(calls, 2) << english;
    }
}

} // namespace
} // namespace tavi
