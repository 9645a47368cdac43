// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codehint.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tavi {

namespace {

// Looks up in the code tables what to type for GBK text and turns it into lines to show, codes for
// the key caps and key counts. lookUpHint fills a CodeHint from the first character and the
// phrases starting there; the line and cap functions read that hint without going back to the
// tables. hintCode is the step shared with fewestKeys: it joins a table's flag with what the
// engine offers, so hint and count judge a code alike.
constexpr int kLongestPhrase = 8;             // bytes: four characters
const GbkString kBetweenCodes = " \xA1\xA4 "; // " · "
const GbkString kSharedMark = "\xD6\xD8";     // 重: look at the candidates

// The codes of a short-code line ("r rqyy*"), shortest first, flags kept.
std::vector<std::string_view> codesOf(std::string_view line)
{
    std::vector<std::string_view> codes;
    while (!line.empty()) {
        const std::size_t blank = line.find(' ');
        // Two blanks in a row, or one at the start, give no empty code. The last code has no blank
        // after it: blank is then npos and substr takes the rest.
        if (blank != 0)
            codes.push_back(line.substr(0, blank));
        line = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
    }
    return codes;
}

// Drops the flag and blanks, so "fcu*" gives "fcu" and the rest of a table line can be passed in
// untrimmed.
std::string lettersOf(std::string_view code)
{
    std::string out;
    for (const char c : code)
        if (c >= 'a' && c <= 'z')
            out += c;
    return out;
}

// A code of a table ("fcu*": flagged) as the input method in use gives `text` with it.
HintCode hintCode(const HintTables &tables, std::string_view text, std::string_view code)
{
    HintCode hint{lettersOf(code), code.ends_with('*')};
    // Only a flagged code is looked up among the candidates. Where that table is absent or has no
    // line, the flag stands without a selection key and the code counts as offered.
    if (!hint.shared || tables.candidates == nullptr)
        return hint;
    if (const auto places = candidatePlaces(*tables.candidates, text, hint.letters)) {
        const CodeInEngine in = codeIn(*places, tables.engine);
        hint.shared = !in.first;
        hint.pick = hint.shared ? in.pick : '\0';
        hint.offered = in.offered;
    }
    return hint;
}

GbkString shownCode(const HintCode &code)
{
    GbkString shown = code.letters;
    if (code.shared)
        shown += kSharedMark;
    if (code.pick != 0)
        shown += code.pick;
    return shown;
}

// The character's codes into the hint, or its keys for a punctuation mark.
void takeCharacter(CodeHint &hint, const HintTables &tables, std::string_view character, int drillCodeLength)
{
    // A mark fills keys and leaves codes empty, which is why codesToType gives no caps for it.
    if (const std::string_view key = punctuationKey(character, tables.engine); !key.empty()) {
        hint.character = GbkString(character);
        hint.keys = std::string(key);
        return;
    }
    if (tables.shortCodes != nullptr) {
        if (const auto line = tables.shortCodes->entryAfter(character)) {
            for (const std::string_view code : codesOf(*line))
                hint.codes.push_back(hintCode(tables, character, code));
            if (!hint.codes.empty()) {
                const auto unflagged = std::find_if(hint.codes.begin(), hint.codes.end(),
                                                    [](const HintCode &code) { return !code.shared; });
                // If the flags stand, "r* rq rqyy" leads with index 1, the first unflagged code;
                // "r* rqyy*" has none and leads with 0.
                hint.lead =
                    unflagged != hint.codes.end() ? static_cast<std::size_t>(unflagged - hint.codes.begin()) : 0;
                // A drill overrides that choice, even with a flagged code: for "r rq rqyy" a
                // length of 2 moves the lead from 0 to 1. With no code of that length the lead
                // stays.
                for (std::size_t i = 0; i < hint.codes.size(); ++i)
                    if (drillCodeLength > 0 &&
                        hint.codes[i].letters.size() == static_cast<std::size_t>(drillCodeLength))
                        hint.lead = i;
                hint.character = GbkString(character);
                return;
            }
        }
    }
    // Without the short codes, the full code of the character table.
    if (tables.byCharacters[0] != nullptr) {
        if (const auto rest = tables.byCharacters[0]->entryAfter(character)) {
            if (const std::size_t code = rest->find_first_not_of(' '); code != std::string_view::npos) {
                hint.codes.push_back(hintCode(tables, character, rest->substr(code)));
                hint.character = GbkString(character);
            }
        }
    }
}

} // namespace

GbkString textFromCaret(std::string_view modelLine, std::string_view nextLine, int caretColumn)
{
    // Rounds up to an even byte, as a character takes two: column 3 gives 4, and 4 stays 4.
    // substring counts from 1, hence the added one below; a negative column is taken as 0.
    const int boundary = (std::max(caretColumn, 0) + 1) / 2 * 2;
    GbkString text = substring(modelLine, boundary + 1, kLongestPhrase);
    if (byteLength(text) < kLongestPhrase)
        text += substring(nextLine, 1, kLongestPhrase - byteLength(text));
    return text;
}

CodeHint lookUpHint(const HintTables &tables, std::string_view text, int drillCodeLength)
{
    CodeHint hint;
    if (text.size() < 2)
        return hint;
    takeCharacter(hint, tables, text.substr(0, 2), drillCodeLength);
    // Lengths rise, so longestFound ends at the longest phrase. A phrase of n characters has its
    // table at n - 1 and its slot at n - 2.
    for (int characters = 2; characters <= 4; ++characters) {
        const CodeTable *table = tables.byCharacters[static_cast<std::size_t>(characters - 1)];
        const std::size_t length = 2 * static_cast<std::size_t>(characters);
        if (table == nullptr || text.size() < length)
            continue;
        const std::string_view key = text.substr(0, length);
        if (const auto code = table->entryAfter(key)) {
            const HintCode phraseCode = hintCode(tables, key, *code);
            // Skipped before longestFound is set, so codesToType can rely on the slot that
            // longestFound points to being filled.
            if (!phraseCode.offered)
                continue;
            hint.phrases[static_cast<std::size_t>(characters - 2)] = CodeHint::Phrase{GbkString(key), phraseCode};
            hint.longestFound = characters;
        }
    }
    return hint;
}

GbkString hintCodes(const CodeHint &hint)
{
    if (!hint.keys.empty())
        return hint.keys;
    if (hint.codes.empty())
        return {};
    const HintCode &lead = hint.codes[hint.lead];
    GbkString shown = shownCode(lead);
    if (hint.codes.back() != lead)
        shown += kBetweenCodes + shownCode(hint.codes.back());
    return shown;
}

GbkString hintLine(const CodeHint &hint)
{
    const GbkString codes = hintCodes(hint);
    return codes.empty() ? GbkString() : hint.character + " " + codes;
}

GbkString phraseLine(const CodeHint &hint, std::size_t at)
{
    const std::optional<CodeHint::Phrase> &phrase = hint.phrases.at(at);
    return phrase ? phrase->text + " " + shownCode(phrase->code) : GbkString();
}

std::string fullCode(const CodeHint &hint)
{
    return hint.codes.empty() ? std::string() : hint.codes.back().letters;
}

std::vector<CodeToType> codesToType(const CodeHint &hint)
{
    const auto toType = [](const HintCode &code) { return CodeToType{code.letters, code.pick != 0 ? code.pick : ' '}; };
    std::vector<CodeToType> codes;
    if (hint.codes.empty())
        return codes;
    codes.push_back(toType(hint.codes[hint.lead]));
    // Codes with the lead's letters are left out here, so the first entry, which capsFor falls
    // back on, is not repeated.
    for (std::size_t i = 0; i < hint.codes.size(); ++i)
        if (i != hint.lead && hint.codes[i].letters != codes.front().letters)
            codes.push_back(toType(hint.codes[i]));
    // The phrase goes last because capsFor takes the first code that fits: its caps show only when
    // no code of the character begins with the letters in.
    if (hint.longestFound > 0)
        codes.push_back(toType(hint.phrases[static_cast<std::size_t>(hint.longestFound - 2)]->code));
    return codes;
}

namespace {

constexpr int kFullCode = 4;

// The keys of a code, with the one that commits it where it does not commit itself.
int keysOf(const HintCode &code)
{
    // A short code needs the space and a shared one a selection key, but a code that is both still
    // takes one extra key: "rq" costs 3, "rqyy" 4 and a shared "rqyy" 5.
    const int typed = static_cast<int>(code.letters.size());
    return typed + (typed < kFullCode || code.shared ? 1 : 0);
}

int characterKeys(const HintTables &tables, std::string_view character)
{
    if (const std::string_view key = punctuationKey(character, tables.engine); !key.empty())
        return static_cast<int>(key.substr(0, key.find(' ')).size()); // "; 或 ;;": the shorter
    if (character.size() == 1)
        return 1; // a half-width key
    // A full-width letter or digit is its half-width one plus A380.
    if (const auto trail = static_cast<unsigned char>(character[1]);
        character[0] == '\xA3' && trail >= 0x80 && std::isalnum(trail - 0x80))
        return 1;
    // The maximum marks that no table gave a code. It must not be returned, as fewestKeys adds to
    // the result and would overflow.
    int fewest = std::numeric_limits<int>::max();
    if (tables.shortCodes != nullptr)
        if (const auto line = tables.shortCodes->entryAfter(character))
            for (const std::string_view code : codesOf(*line))
                fewest = std::min(fewest, keysOf(hintCode(tables, character, code)));
    // takeCharacter reads this table only as a fallback; here the cheaper code of both tables
    // counts.
    if (tables.byCharacters[0] != nullptr)
        if (const auto rest = tables.byCharacters[0]->entryAfter(character))
            if (const std::size_t code = rest->find_first_not_of(' '); code != std::string_view::npos)
                fewest = std::min(fewest, keysOf(hintCode(tables, character, rest->substr(code))));
    return fewest == std::numeric_limits<int>::max() ? kFullCode : fewest;
}

} // namespace

int fewestKeys(const HintTables &tables, std::string_view text)
{
    // Where each character starts; a lead byte of 0x81 or above starts a double-byte one.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        starts.push_back(at);
        // A lead byte at the very end counts as a single one, so no start passes the end of the
        // text.
        at += static_cast<unsigned char>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
    }
    starts.push_back(text.size());
    const std::size_t characters = starts.size() - 1;
    const auto piece = [&](std::size_t from, std::size_t to) {
        return text.substr(starts[from], starts[to] - starts[from]);
    };
    // The shortest path over the text: fewest[i] keys type its first i characters. Every
    // edge runs forward, so fewest[i] is final when the walk reaches i.
    std::vector<int> fewest(characters + 1, std::numeric_limits<int>::max());
    fewest[0] = 0;
    for (std::size_t i = 0; i < characters; ++i) {
        // This step exists for each character, so fewest[i] is a real count, not the maximum, by
        // the time it is added to.
        fewest[i + 1] = std::min(fewest[i + 1], fewest[i] + characterKeys(tables, piece(i, i + 1)));
        for (std::size_t length = 2; length <= 4 && i + length <= characters; ++length) {
            const CodeTable *table = tables.byCharacters[length - 1];
            const std::string_view phrase = piece(i, i + length);
            // A half-width key inside means the piece is no phrase: three characters with one such
            // key are 5 bytes, not 6.
            if (table == nullptr || phrase.size() != 2 * length)
                continue;
            // Two characters at 3 keys each bring fewest[2] to 6; a four-letter phrase code
            // offered first lowers it to 4.
            if (const auto code = table->entryAfter(phrase))
                if (const HintCode phraseCode = hintCode(tables, phrase, *code); phraseCode.offered)
                    fewest[i + length] = std::min(fewest[i + length], fewest[i] + keysOf(phraseCode));
        }
    }
    return fewest[characters];
}

int charactersTypedBy(const HintTables &tables, std::string_view letters, std::string_view text)
{
    // Longest first, so a four-character phrase wins over a two-character one with the same
    // letters.
    for (std::size_t characters = 4; characters >= 2; --characters) {
        const CodeTable *table = tables.byCharacters[characters - 1];
        const std::size_t length = 2 * characters;
        if (table == nullptr || text.size() < length || !isAllDoubleByte(text.substr(0, length)))
            continue;
        if (const auto code = table->entryAfter(text.substr(0, length)); code && lettersOf(*code) == letters)
            return static_cast<int>(characters);
    }
    return 1;
}

std::string_view punctuationKey(std::string_view character, InputEngine engine)
{
    // fcitx5's Wubi opens its quick phrase on ';' and types '；' on a second one.
    if (character == "\xA3\xBB") {
        switch (engine) {
        case InputEngine::Fcitx5:
            return ";;";
        case InputEngine::Ibus:
            return ";";
        case InputEngine::Unknown:
            // characterKeys cuts this at the first blank and so counts one key; the shorter form
            // must stay in front.
            return "; \xBB\xF2 ;;"; // ; 或 ;;
        }
    }
    // The full-width marks of a Chinese text and the keys an input method turns into them.
    static constexpr std::pair<std::string_view, std::string_view> kKeys[]{
        {"\xA3\xAC", ","}, {"\xA1\xA3", "."},  {"\xA1\xA2", "\\"}, {"\xA3\xBA", ":"}, {"\xA3\xBF", "?"},
        {"\xA3\xA1", "!"}, {"\xA1\xB0", "\""}, {"\xA1\xB1", "\""}, {"\xA1\xAE", "'"}, {"\xA1\xAF", "'"},
        {"\xA1\xB6", "<"}, {"\xA1\xB7", ">"},  {"\xA3\xA8", "("},  {"\xA3\xA9", ")"}, {"\xA1\xAA", "_"},
        {"\xA1\xAD", "^"}, {"\xA1\xBE", "["},  {"\xA1\xBF", "]"},
    };
    for (const auto &[mark, key] : kKeys)
        if (mark == character)
            return key;
    // An empty result sends takeCharacter and characterKeys on to the code tables.
    return {};
}

} // namespace tavi
