// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/keycounter.h"

#include "text/gbk.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace tavi {
namespace {

// Plays what a row receives, in the order the input methods deliver it (the orders were
// read from fcitx5 and ibus typing into a line edit): `compose` for the composing text
// shown (fcitx5 shows the code, ibus its first candidate), `commit` for a commit and the
// characters the row takes of it, `release` for a key's release, `press` for a key the
// row itself receives.
class Row {
  public:
    explicit Row(KeyCounter &counter) : counter_(counter) {}

    Row &compose(std::string_view shown)
    {
        counter_.composing(!shown.empty(), ++ms_);
        return *this;
    }
    // A commit, and the composing text the same event leaves (usually none).
    Row &commit(std::string_view utf8, std::string_view shownAfter = {})
    {
        counter_.commits(++ms_);
        for (const std::string &ch : split(utf8ToGbk(utf8))) {
            text_.insert(caret_, ch);
            caret_ += ch.size();
            counter_.rowEdited(1, text_);
        }
        return compose(shownAfter);
    }
    Row &release(std::string_view key)
    {
        counter_.released(idOf(key), roleOf(key), ++ms_, roleOf(key) == KeyRole::Letter ? key[0] : '\0');
        return *this;
    }
    // An IM-taken key: what it makes happen, then its release.
    Row &letter(std::string_view key, std::string_view shown) { return compose(shown).release(key); }
    // A key the row receives; a letter types itself, BackSpace takes the character before
    // the caret back, and the release follows unless `held`.
    Row &press(std::string_view key, bool held = false)
    {
        counter_.pressed(idOf(key), roleOf(key), ++ms_);
        if (key == "BackSpace" && caret_ > 0) {
            const std::size_t n = caret_ >= 2 && isGbkLead(static_cast<unsigned char>(text_[caret_ - 2])) ? 2 : 1;
            text_.erase(caret_ - n, n);
            caret_ -= n;
            counter_.rowEdited(1, text_);
        } else if (key.size() == 1) {
            text_.insert(caret_, key);
            caret_ += 1;
            counter_.rowEdited(1, text_);
        }
        return held ? *this : release(key);
    }
    // The learner selects the row's last `characters` characters; the next commit replaces them.
    Row &selectLast(int characters)
    {
        const std::vector<std::string> all = split(text_);
        std::size_t bytes = 0;
        for (int i = 0; i < characters; ++i)
            bytes += all[all.size() - 1 - static_cast<std::size_t>(i)].size();
        text_.erase(text_.size() - bytes);
        caret_ = text_.size();
        return *this; // reported with the commit's first character, as the line edit does
    }
    // Ctrl went down (and up).
    Row &chord()
    {
        counter_.chordBegins();
        return *this;
    }
    // The text is typed to its end: the exercise ends here.
    Row &ends()
    {
        counter_.endedOnCommit(++ms_);
        return *this;
    }
    Row &programSets(std::string_view utf8)
    {
        text_ = utf8ToGbk(utf8);
        caret_ = text_.size();
        counter_.rowSet(1, text_);
        return *this;
    }
    // Characters from nowhere: no commit and no key (a paste).
    Row &pasted(std::string_view utf8)
    {
        text_ += utf8ToGbk(utf8);
        caret_ = text_.size();
        counter_.rowEdited(1, text_);
        return *this;
    }

  private:
    static std::vector<std::string> split(const std::string &gbk)
    {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < gbk.size();) {
            const std::size_t n = isGbkLead(static_cast<unsigned char>(gbk[i])) ? 2 : 1;
            out.push_back(gbk.substr(i, n));
            i += n;
        }
        return out;
    }
    static int idOf(std::string_view key)
    {
        static std::map<std::string, int, std::less<>> ids;
        return ids.try_emplace(std::string(key), static_cast<int>(ids.size()) + 1).first->second;
    }
    static KeyRole roleOf(std::string_view key)
    {
        if (key == "Shift_L")
            return KeyRole::Modifier;
        if (key == "BackSpace" || key == "Delete")
            return KeyRole::Backspace;
        if (key == "Escape")
            return KeyRole::Escape;
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
            return KeyRole::Letter;
        if (key.size() == 1 && key[0] >= '0' && key[0] <= '9' && key[0] != '1')
            return KeyRole::Selection;
        if (key == "space")
            return KeyRole::Space;
        if (key.starts_with("ctrl+"))
            return KeyRole::Chord;
        return KeyRole::Other;
    }

    KeyCounter &counter_;
    std::string text_;
    std::size_t caret_ = 0;
    std::int64_t ms_ = 1000;
};

// 中 typed by its three letters and the committing space, fcitx5 showing the letters.
Row &zhong(Row &row)
{
    return row.letter("k", "k").letter("h", "kh").letter("k", "khk").compose("").commit("中").release("space");
}

// The phrase 你好 by its four letters and the space.
Row &nihao(Row &row)
{
    return row.letter("w", "w")
        .letter("q", "wq")
        .letter("v", "wqv")
        .letter("b", "wqvb")
        .commit("你好")
        .release("space");
}

struct Expected {
    int keys, imeBackspaces, takenBack, reselections, committed, wordCharacters, wastedKeys;
};

struct SequenceCase {
    const char *what;
    std::function<void(Row &)> typed;
    Expected expected;
};

// 中国 khlg, then 你 wqiy and the space: fcitx5 commits 中国 as 你's first letter comes (顶字),
// ibus holds both codes and commits 中国你 as one text. 打词率 is the same: two of three.
TEST(KeyCounter, WordsCountTheSameWhetherTheCodesAreCommittedApartOrTogether)
{
    const auto typeFcitx5 = [](Row &r) {
        r.letter("k", "k").letter("h", "kh").letter("l", "khl").letter("g", "khlg");
        r.commit("中国").compose("w").release("w").letter("q", "wq").letter("i", "wqi").letter("y", "wqiy");
        r.compose("").commit("你").release("space");
    };
    const auto typeIbus = [](Row &r) {
        r.letter("k", "中").letter("h", "中").letter("l", "中国").letter("g", "中国");
        r.letter("w", "中国人").letter("q", "中国你").letter("i", "中国你").letter("y", "中国你");
        r.compose("").commit("中国你").compose("").release("space");
    };
    // The phrase of the tables: 中国 is khlg.
    const PhraseLength phrases = [](std::string_view letters, std::string_view text) {
        return letters == "khlg" && text.starts_with(utf8ToGbk("中国")) ? 2 : 1;
    };
    for (const auto &typed : {std::function<void(Row &)>(typeFcitx5), std::function<void(Row &)>(typeIbus)}) {
        KeyCounter counter;
        counter.knowPhrases(phrases);
        Row row(counter);
        typed(row);
        EXPECT_EQ(counter.counts().keys, 9);
        EXPECT_EQ(counter.counts().committed, 3);
        EXPECT_EQ(counter.counts().wordCharacters, 2);
    }
    // Without the tables, one commit of two codes gives its first code one character.
    KeyCounter counter;
    Row row(counter);
    typeIbus(row);
    EXPECT_EQ(counter.counts().wordCharacters, 2); // 中 alone, then 国你 taken for the last code's
}

TEST(KeyCounter, EachSequenceGivesItsExactCounts)
{
    const SequenceCase cases[]{
        {"a code and its space (fcitx5)", [](Row &r) { zhong(r); }, {4, 0, 0, 0, 1, 0, 0}},
        {"a code and its space (ibus: the candidate shows, cleared around the commit)",
         [](Row &r) {
             r.letter("k", "中").letter("h", "中").letter("k", "中").compose("").commit("中").compose("").release(
                 "space");
         },
         {4, 0, 0, 0, 1, 0, 0}},
        {"the fourth key commits a unique code, then the habitual space reaches the row and is dropped",
         [](Row &r) {
             r.letter("b", "b").letter("y", "by").letter("j", "byj").commit("也就是说").release("y");
             r.press("space", true);
             r.release("space");
         },
         {5, 0, 0, 0, 4, 4, 0}},
        {"the habitual space after a commit the fourth key made is that commit's key: taken back with it",
         [](Row &r) {
             r.letter("g", "g").letter("g", "gg").letter("g", "ggg").commit("王").release("g");
             r.press("space").press("BackSpace");
         },
         {6, 0, 1, 0, 1, 0, 6}},
        {"顶字: the next code's first key commits the previous candidate",
         [](Row &r) {
             r.letter("a", "a").letter("a", "aa").letter("a", "aaa").letter("a", "aaaa");
             r.commit("工").compose("a").release("a").compose("").commit("工").release("space");
         },
         {6, 0, 0, 0, 2, 0, 0}},
        {"ibus holds the codes typed without a space and commits them together: no phrase among them",
         [](Row &r) {
             r.letter("a", "工").letter("a", "式").letter("a", "工").letter("a", "工").letter("a", "工工");
             r.compose("").commit("工工").compose("").release("space");
         },
         {6, 0, 0, 0, 2, 0, 0}},
        {"a selection digit takes the second candidate",
         [](Row &r) { r.letter("a", "a").compose("").commit("戈").release("2"); },
         {2, 0, 0, 1, 1, 0, 0}},
        {"the digit 1 takes the first candidate",
         [](Row &r) { r.letter("a", "a").compose("").commit("工").release("1"); },
         {2, 0, 0, 0, 1, 0, 0}},
        {"Backspace inside a code (fcitx5: the code shrinks)",
         [](Row &r) {
             r.letter("k", "k").letter("h", "kh").letter("BackSpace", "k").letter("h", "kh").letter("k", "khk");
             r.compose("").commit("中").release("space");
         },
         {6, 1, 0, 0, 1, 0, 1}},
        {"Backspace inside a code (ibus: the candidate stays)",
         [](Row &r) {
             r.letter("k", "中").letter("h", "中").letter("BackSpace", "中").letter("h", "中").letter("k", "中");
             r.compose("").commit("中").compose("").release("space");
         },
         {6, 1, 0, 0, 1, 0, 1}},
        {"Escape abandons a code: its keys and the Escape are wasted",
         [](Row &r) { r.letter("k", "k").letter("h", "kh").compose("").release("Escape"); },
         {3, 0, 0, 0, 0, 0, 3}},
        {"Backspace over a code's only letter abandons it",
         [](Row &r) { r.letter("k", "k").compose("").release("BackSpace"); },
         {2, 1, 0, 0, 0, 0, 2}},
        {"Backspace in the row takes a committed character back: its keys and the Backspace are wasted",
         [](Row &r) { zhong(r).press("BackSpace"); },
         {5, 0, 1, 0, 1, 0, 5}},
        {"a phrase is one commit of a word", [](Row &r) { nihao(r); }, {5, 0, 0, 0, 2, 2, 0}},
        {"one character of a phrase taken back wastes its share of the phrase's keys",
         [](Row &r) { nihao(r).press("BackSpace"); },
         {6, 0, 1, 0, 2, 2, 3}},
        {"a selection replaced by a commit takes the selected characters back",
         [](Row &r) {
             nihao(r).selectLast(2);
             r.letter("w", "w").compose("").commit("人").release("space");
         },
         {7, 0, 2, 0, 3, 2, 5}},
        {"a paste brings characters with no keys", [](Row &r) { r.pasted("中国"); }, {0, 0, 0, 0, 2, 0, 0}},
        {"the program emptying a row takes nothing back",
         [](Row &r) { zhong(r).programSets(""); },
         {4, 0, 0, 0, 1, 0, 0}},
        {"a punctuation key that waits for a second (fcitx5's ;;) is one commit of two keys",
         [](Row &r) { r.compose("").release("semicolon").compose("").commit("；").release("semicolon"); },
         {2, 0, 0, 0, 1, 0, 0}},
        {"the space still down as the next code begins: every key counted once",
         [](Row &r) {
             r.letter("k", "k").letter("h", "kh").letter("k", "khk").compose("").commit("中");
             r.compose("g").release("space").release("g").compose("").commit("一").release("space");
         },
         {6, 0, 0, 0, 2, 0, 0}},
        {"the input method hands a Backspace back after its release: the row's key, counted once",
         [](Row &r) { zhong(r).release("BackSpace").press("BackSpace", true); },
         {5, 0, 1, 0, 1, 0, 5}},
        {"a Backspace that abandons a code, then one the row gets: each counted as it was",
         [](Row &r) { r.letter("k", "k").letter("BackSpace", "").press("BackSpace"); },
         {3, 1, 0, 0, 0, 0, 2}},
        {"a text ends on its last commit, the space still down: that space is the commit's key",
         [](Row &r) { zhong(r).letter("j", "j").compose("").commit("是").ends(); },
         {6, 0, 0, 0, 2, 0, 0}},
        {"a text that ends after the last space came up: nothing more",
         [](Row &r) { zhong(r).ends(); },
         {4, 0, 0, 0, 1, 0, 0}},
        {"a text that ends with a code under way: no commit to give a key to",
         [](Row &r) { zhong(r).letter("j", "j").ends(); },
         {5, 0, 0, 0, 1, 0, 0}},
        {"fcitx5's Ctrl+Space switching the input method off and on: no key",
         [](Row &r) { zhong(r).release("ctrl+space").release("ctrl+space"); },
         {4, 0, 0, 0, 1, 0, 0}},
        {"fcitx5 hands on its trigger's space only after Ctrl is up, without Ctrl: no key",
         [](Row &r) {
             zhong(r).chord().release("space").compose("").chord().release("space");
             zhong(r);
         },
         {8, 0, 0, 0, 2, 0, 0}},
        {"a chord the row itself gets is no key either (fcitx5 off lets Ctrl+Space through)",
         [](Row &r) { zhong(r).press("ctrl+space").press("ctrl+a"); },
         {4, 0, 0, 0, 1, 0, 0}},
        {"English: keys the row receives, a Backspace and a modifier alone",
         [](Row &r) { r.press("Shift_L").press("a").press("b").press("BackSpace").press("c"); },
         {4, 0, 1, 0, 3, 0, 2}},
    };
    for (const SequenceCase &c : cases) {
        KeyCounter counter;
        Row row(counter);
        c.typed(row);
        const KeyCounts &got = counter.counts();
        const Expected e = c.expected;
        EXPECT_EQ(got.keys, e.keys) << c.what;
        EXPECT_EQ(got.imeBackspaces, e.imeBackspaces) << c.what;
        EXPECT_EQ(got.takenBack, e.takenBack) << c.what;
        EXPECT_EQ(got.reselections, e.reselections) << c.what;
        EXPECT_EQ(got.committed, e.committed) << c.what;
        EXPECT_EQ(got.wordCharacters, e.wordCharacters) << c.what;
        EXPECT_EQ(got.wastedKeys, e.wastedKeys) << c.what;
        EXPECT_EQ(got.firstKeyMs >= 0, e.keys > 0) << c.what;
    }
}

// How far the code under way has come, as the code hint's caps read it.
TEST(KeyCounter, CountsTheLettersOfTheCodeUnderWayAsTheirKeysComeUp)
{
    const struct {
        const char *what;
        std::function<void(Row &)> typed;
        const char *letters;
    } cases[]{
        {"nothing typed", [](Row &) {}, ""},
        {"two letters in, a candidate shown (ibus)", [](Row &r) { r.letter("k", "中").letter("h", "中"); }, "kh"},
        {"a key down but not yet up", [](Row &r) { r.letter("k", "k").compose("kh"); }, "k"},
        {"Backspace takes a letter away", [](Row &r) { r.letter("k", "k").letter("h", "kh").letter("BackSpace", "k"); },
         "k"},
        {"Backspace over the last letter abandons the code", [](Row &r) { r.letter("k", "k").letter("BackSpace", ""); },
         ""},
        {"a commit ends the code", [](Row &r) { r.letter("k", "k").compose("").commit("中").release("space"); }, ""},
        {"顶字: the key that committed begins the next code",
         [](Row &r) {
             r.letter("a", "a").letter("a", "aa").letter("a", "aaa").letter("a", "aaaa");
             r.commit("工").compose("a").release("a");
         },
         "a"},
        {"keys the row takes are no code's", [](Row &r) { r.press("a").press("b"); }, ""},
    };
    for (const auto &c : cases) {
        KeyCounter counter;
        Row row(counter);
        c.typed(row);
        EXPECT_EQ(counter.codeLetters(), c.letters) << c.what;
    }
}

} // namespace
} // namespace tavi
