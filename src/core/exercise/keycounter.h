// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learner's keys, counted from what the rows receive, with or without an input method.
//
// What a row receives (fcitx5 and ibus alike, measured under both):
// - A key the row takes (the input method off or idle, or no input method) arrives as a
//   press and then a release.
// - A key the input method takes (a code letter, the space or digit that commits, a
//   Backspace or Escape inside a code) arrives as no press at all: the input method shows
//   what is composing (fcitx5 the code's letters, ibus its first candidate) or commits,
//   and then the key's release arrives all the same, after whatever the key made happen.
// So every key is counted once: by its press when the row got one, else by its release.
// Modifier keys alone are no keys, and neither is a held key's repetition.
//
// A key the input method took belongs to the code under way when it is released:
// - a commit since the previous release, and nothing composing now: the key committed it
//   (the space, a selection digit, the unique fourth letter, a punctuation key);
// - a commit since, and a new code composing: the key began that code (顶字: the next
//   code's first letter commits the previous candidate);
// - no commit since, and the code under way is gone: the code was abandoned (Escape, or
//   Backspace over its last letter), and its keys are wasted with this one;
// - otherwise the key is one more key of the code (a Backspace inside it is 退格).
// A space the row receives right after a commit and drops (the habitual space after a
// code the input method committed by itself) is one more key of that commit.
// An input method may hand a key it did not take back to the row late, after the key's
// release: such a release, with nothing from the input method between it and the press of
// the same key, is taken back and the key counted as the row's.
// Keys that overlap (the space still down while the next code begins) go by their
// releases, so such a space counts toward the next code: the totals stay exact, only
// which code a key went to can shift.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

enum class KeyRole {
    Modifier,  // Shift, Ctrl, Alt, … alone
    Backspace, // Backspace or Delete
    Escape,
    Letter,    // a to z: the keys of Wubi codes
    Selection, // 2 to 9 and 0: a candidate after the first
    Space,
    Other, // 1, punctuation, Enter, arrows, …
    Chord, // any key with Ctrl, Alt or Meta held: a command (the input method's Ctrl+Space
           // switching it on and off, an edit), no key of the exercise whoever gets it
};

// The raw counts of one exercise.
struct KeyCounts {
    int keys = 0;                 // 按键
    int imeBackspaces = 0;        // 退格: Backspaces inside a code being composed
    int takenBack = 0;            // 回改: characters the rows lost to the learner's editing
    int reselections = 0;         // 选重: commits that took a candidate after the first
    int committed = 0;            // characters the rows took, by commit or by key
    int wordCharacters = 0;       // 打词率's: characters a code of their own typed two or more at a time
    int wastedKeys = 0;           // see keyAccuracy
    std::int64_t firstKeyMs = -1; // the first sign of a key, in the caller's clock; -1: none
    bool operator==(const KeyCounts &) const = default;
};

// How many characters at the start of `text` (GBK) the code `letters` types: the length of
// the phrase of that code the text starts with, else 1.
using PhraseLength = std::function<int(std::string_view letters, std::string_view text)>;

class KeyCounter {
  public:
    // The phrases of the tables in use, to tell which characters of one commit of several
    // codes came in words (ibus commits 中国 and 你 of `khlgwqiy` as one text, fcitx5 as
    // two). Without them, each of those codes but the last is taken for one character.
    void knowPhrases(PhraseLength phraseLength) { phraseLength_ = std::move(phraseLength); }
    // A key press the row received: the input method did not take it.
    void pressed(int key, KeyRole role, std::int64_t ms);
    // A key press the row received that is no key of the exercise (the Escape asking to
    // end it): neither it nor its release is counted.
    void passedOver(int key);
    // Ctrl, Alt or Meta went down: the next key whose press the row never gets, with the
    // input method saying nothing before its release, is that chord's (fcitx5 hands on the
    // release of its trigger Ctrl+Space only after Ctrl is up, without Ctrl).
    void chordBegins() { chordPending_ = true; }
    // Any key's release; `key` matches its press, if the row received one. A letter's
    // release names its letter (a to z).
    void released(int key, KeyRole role, std::int64_t ms, char letter = 0);
    // The input method shows a composing text (`any`), or shows none.
    void composing(bool any, std::int64_t ms);
    // The input method commits text; the row reports the characters it takes of it.
    void commits(std::int64_t ms);
    // The learner changed row `row`'s text (typed, committed, deleted) to `text` (GBK).
    void rowEdited(int row, std::string_view text);
    // The program set the row's text (a new page, a row cut to its line): no one's keys.
    void rowSet(int row, std::string_view text);
    // The text was typed to its end by a commit whose key is still down: its release will
    // reach no exercise, so the key is counted now, as that commit's.
    void endedOnCommit(std::int64_t ms);

    const KeyCounts &counts() const { return counts_; }
    // The letters of the code under way as the releases have named them so far, less
    // those Backspace took away; "" when no code is under way. With ibus, whose composing
    // text is a candidate, they are all there is to tell which code is being typed.
    const std::string &codeLetters() const { return codeLetters_; }

  private:
    // One key or one commit, and the characters it put into a row.
    struct Typing {
        int keys = 0;
        int characters = 0;
        bool commit = false; // the input method's, not a key's own character
        std::string letters; // of the codes it typed, as the releases named them
        std::string text;    // what it put into the rows, where it typed several codes
        int wordCharacters = 0;
    };
    int wordCharactersOf(const Typing &typing) const;
    struct Piece { // a character of a row: which typing put it there, and its place in it
        int typing = -1;
        int index = 0;
    };
    struct Row {
        std::vector<std::string> characters;
        std::vector<Piece> pieces;
    };
    void sawKey(std::int64_t ms);
    Row &row(int number);
    int keysOf(const Piece &piece) const; // its share of its typing's keys
    void closeCode();
    // What a release taken as the input method's changed, to take it back if the press of
    // the same key follows it.
    struct Release {
        int key = 0;
        KeyCounts counts;
        int codeKeys = 0;
        std::string codeLetters;
        bool codeUnderWay = false;
        int lastCommit = -1, spaceJoins = -1;
        int typingGained = -1; // the typing the release gave a key to
    };
    std::optional<Release> lastRelease_;
    bool inputMethodSpoke_ = false; // composing or a commit since the previous release

    KeyCounts counts_;
    std::vector<Row> rows_;
    std::vector<Typing> typings_;
    struct Down { // a key whose press the row received, still down
        int key;
        bool edited; // it changed the row's text
    };
    std::vector<Down> inRow_;
    int codeKeys_ = 0;        // keys of the code under way
    std::string codeLetters_; // its letters, less those Backspace took away
    bool composingNow_ = false;
    bool codeUnderWay_ = false; // at the previous release
    int lastCommit_ = -1;       // the commit since the previous release, if any
    int spaceJoins_ = -1;       // the commit a dropped space now joins, if any
    int source_ = -1;           // the typing the row's next characters come from; -1: none
    bool sourceIsKey_ = false;  // that typing is a key the row received
    bool keyTookBack_ = false;  // that key has taken characters back already
    bool chordPending_ = false; // Ctrl, Alt or Meta down since, nothing typed
    PhraseLength phraseLength_;
};

} // namespace tavi
