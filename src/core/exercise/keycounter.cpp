// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/keycounter.h"

#include <utility>

#include "text/gbk.h"

#include <algorithm>

namespace tavi {

namespace {

std::vector<std::string> charactersOf(std::string_view text)
{
    const std::vector<std::string_view> views = gbkCharacters(text);
    return {views.begin(), views.end()};
}

// How many characters two texts share at their start, and then at their end.
std::pair<std::size_t, std::size_t> sharedEnds(const std::vector<std::string> &a, const std::vector<std::string> &b)
{
    std::size_t front = 0;
    while (front < a.size() && front < b.size() && a[front] == b[front])
        ++front;
    std::size_t back = 0;
    while (back < a.size() - front && back < b.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back])
        ++back;
    return {front, back};
}

// A Wubi code has at most four letters: more letters in one commit are several codes, each
// but the last of four letters (only a full code lets the next code's letter follow on).
constexpr std::size_t kLettersOfACode = 4;

} // namespace

void KeyCounter::sawKey(std::int64_t ms)
{
    if (counts_.firstKeyMs < 0)
        counts_.firstKeyMs = ms;
}

KeyCounter::Row &KeyCounter::row(int number)
{
    const auto i = static_cast<std::size_t>(std::max(number, 0));
    if (i >= rows_.size())
        rows_.resize(i + 1);
    return rows_[i];
}

int KeyCounter::keysOf(const Piece &piece) const
{
    if (piece.typing < 0)
        return 0;
    const Typing &t = typings_[static_cast<std::size_t>(piece.typing)];
    if (t.characters == 0)
        return 0;
    return t.keys / t.characters + (piece.index < t.keys % t.characters ? 1 : 0);
}

void KeyCounter::closeCode()
{
    codeKeys_ = 0;
    codeLetters_.clear();
}

void KeyCounter::pressed(int key, KeyRole role, std::int64_t ms)
{
    if (role == KeyRole::Modifier)
        return;
    if (role == KeyRole::Chord) { // a command, never typing: the input method's switch, an edit
        passedOver(key);
        return;
    }
    sawKey(ms);
    if (lastRelease_ && lastRelease_->key == key) {
        // Its release came first: it was no key of the input method's, and it is up already.
        const Release undo = *lastRelease_;
        lastRelease_.reset();
        counts_ = undo.counts;
        codeKeys_ = undo.codeKeys;
        codeLetters_ = undo.codeLetters;
        codeUnderWay_ = undo.codeUnderWay;
        lastCommit_ = undo.lastCommit;
        spaceJoins_ = undo.spaceJoins;
        if (undo.typingGained >= 0)
            --typings_[static_cast<std::size_t>(undo.typingGained)].keys;
        ++counts_.keys;
        source_ = -1;
        sourceIsKey_ = true;
        keyTookBack_ = false;
        return;
    }
    lastRelease_.reset();
    chordPending_ = false;
    ++counts_.keys;
    inRow_.push_back({key, false});
    if (role != KeyRole::Space)
        spaceJoins_ = -1;
    source_ = -1; // made when the key puts a character in
    sourceIsKey_ = true;
    keyTookBack_ = false;
}

void KeyCounter::released(int key, KeyRole role, std::int64_t ms, char letter)
{
    if (role == KeyRole::Modifier)
        return;
    source_ = -1;
    sourceIsKey_ = false;
    lastRelease_.reset();
    const auto down = std::find_if(inRow_.begin(), inRow_.end(), [key](const Down &d) { return d.key == key; });
    if (down != inRow_.end()) { // counted at its press
        if (role == KeyRole::Space && !down->edited && spaceJoins_ >= 0)
            ++typings_[static_cast<std::size_t>(spaceJoins_)].keys;
        spaceJoins_ = -1;
        inRow_.erase(down);
        return;
    }
    if (role == KeyRole::Chord || std::exchange(chordPending_, false))
        return; // a chord the row never got
    sawKey(ms);
    Release before{key, counts_, codeKeys_, codeLetters_, codeUnderWay_, lastCommit_, spaceJoins_, -1};
    ++counts_.keys;
    if (lastCommit_ < 0 || composingNow_)
        spaceJoins_ = -1;
    if (lastCommit_ >= 0 && !composingNow_) {
        before.typingGained = lastCommit_;
        ++typings_[static_cast<std::size_t>(lastCommit_)].keys;
        if (role == KeyRole::Selection)
            ++counts_.reselections;
    } else if (lastCommit_ >= 0) {
        codeKeys_ = 1;
        codeLetters_ = role == KeyRole::Letter ? std::string(1, letter) : std::string();
    } else if (codeUnderWay_ && !composingNow_) {
        if (role == KeyRole::Backspace)
            ++counts_.imeBackspaces;
        counts_.wastedKeys += codeKeys_ + 1;
        closeCode();
    } else if (role == KeyRole::Backspace) {
        ++counts_.imeBackspaces;
        ++counts_.wastedKeys;
        if (!codeLetters_.empty())
            codeLetters_.pop_back();
    } else {
        ++codeKeys_;
        if (role == KeyRole::Letter)
            codeLetters_ += letter;
    }
    lastCommit_ = -1;
    codeUnderWay_ = composingNow_ || codeKeys_ > 0;
    // Only a key the input method said nothing about can be one it hands back late.
    if (!inputMethodSpoke_)
        lastRelease_ = before;
    inputMethodSpoke_ = false;
}

void KeyCounter::passedOver(int key)
{
    inRow_.push_back({key, true}); // its release matches it and counts nothing
}

void KeyCounter::endedOnCommit(std::int64_t ms)
{
    // Released already, or a key the row took at its press: counted.
    if (lastCommit_ < 0 || composingNow_ || !inRow_.empty())
        return;
    constexpr int kStillDown = -1; // no key the row received
    released(kStillDown, KeyRole::Other, ms);
}

void KeyCounter::composing(bool any, std::int64_t ms)
{
    if (any) {
        chordPending_ = false; // a code began: its keys are typing
        sawKey(ms);
        lastRelease_.reset(); // the input method took a key since
    }
    inputMethodSpoke_ = true;
    composingNow_ = any;
}

void KeyCounter::commits(std::int64_t ms)
{
    chordPending_ = false;
    sawKey(ms);
    lastRelease_.reset();
    inputMethodSpoke_ = true;
    typings_.push_back({codeKeys_, 0, true, codeLetters_, {}, 0});
    closeCode();
    lastCommit_ = static_cast<int>(typings_.size()) - 1;
    spaceJoins_ = lastCommit_;
    source_ = lastCommit_;
    sourceIsKey_ = false;
}

void KeyCounter::rowEdited(int number, std::string_view text)
{
    Row &r = row(number);
    std::vector<std::string> now = charactersOf(text);
    if (sourceIsKey_ && !inRow_.empty())
        inRow_.back().edited = true;
    const auto [front, back] = sharedEnds(r.characters, now);
    const std::size_t removed = r.characters.size() - front - back;
    const std::size_t inserted = now.size() - front - back;
    const auto at = static_cast<std::ptrdiff_t>(front);

    for (std::size_t i = 0; i < removed; ++i)
        counts_.wastedKeys += keysOf(r.pieces[front + i]);
    counts_.takenBack += static_cast<int>(removed);
    if (removed > 0 && inserted == 0 && sourceIsKey_ && !keyTookBack_) {
        ++counts_.wastedKeys; // the Backspace or Delete itself
        keyTookBack_ = true;
    }
    r.pieces.erase(r.pieces.begin() + at, r.pieces.begin() + at + static_cast<std::ptrdiff_t>(removed));

    std::vector<Piece> added;
    for (std::size_t i = 0; i < inserted; ++i) {
        if (source_ < 0) { // a key's own character, or text from nowhere (a paste)
            typings_.push_back({sourceIsKey_ ? 1 : 0, 0, false, {}, {}, 0});
            source_ = static_cast<int>(typings_.size()) - 1;
        }
        Typing &t = typings_[static_cast<std::size_t>(source_)];
        added.push_back({source_, t.characters++});
        ++counts_.committed;
        if (t.letters.size() > kLettersOfACode)
            t.text += now[front + i];
        const int words = wordCharactersOf(t);
        counts_.wordCharacters += words - t.wordCharacters;
        t.wordCharacters = words;
    }
    r.pieces.insert(r.pieces.begin() + at, added.begin(), added.end());
    r.characters = std::move(now);
}

int KeyCounter::wordCharactersOf(const Typing &typing) const
{
    const auto wordOf = [](int characters) { return characters >= 2 ? characters : 0; };
    if (!typing.commit)
        return 0;
    if (typing.letters.size() <= kLettersOfACode)
        return wordOf(typing.characters);
    // Several codes: each but the last types what its phrase says, the last the rest.
    int words = 0, at = 0;
    std::size_t byte = 0;
    std::string_view letters = typing.letters;
    for (; letters.size() > kLettersOfACode && at < typing.characters; letters.remove_prefix(kLettersOfACode)) {
        const std::string_view rest = std::string_view(typing.text).substr(std::min(byte, typing.text.size()));
        const int length = phraseLength_ ? std::max(1, phraseLength_(letters.substr(0, kLettersOfACode), rest)) : 1;
        const int taken = std::min(length, typing.characters - at);
        words += wordOf(taken);
        for (int i = 0; i < taken && byte < typing.text.size(); ++i)
            byte += static_cast<unsigned char>(typing.text[byte]) >= 0x81 ? 2 : 1;
        at += taken;
    }
    return words + wordOf(typing.characters - at);
}

void KeyCounter::rowSet(int number, std::string_view text)
{
    Row &r = row(number);
    std::vector<std::string> now = charactersOf(text);
    const std::size_t kept = sharedEnds(r.characters, now).first;
    r.pieces.resize(kept);
    r.pieces.resize(now.size(), Piece{});
    r.characters = std::move(now);
}

} // namespace tavi
