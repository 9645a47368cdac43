// SPDX-License-Identifier: GPL-3.0-or-later
#include "path/pathstages.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

namespace tavi {

namespace {

constexpr std::size_t kShortCodeGroup = 25;
constexpr std::size_t kCommonGroup = 50;
constexpr std::size_t kPhrases = 500;

// Each code of each line of the short-code table, in its order, with the line's character
// (flags dropped): `take(character, code)`. Nothing is kept: the table is large.
template <class Take> void forEachShortCode(std::string_view table, Take take)
{
    std::size_t at = 0;
    while (at < table.size()) {
        std::size_t end = table.find('\n', at);
        if (end == std::string_view::npos)
            end = table.size();
        std::string_view line = table.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.size() < 2)
            continue;
        std::string_view rest = line.substr(2);
        while (!rest.empty()) {
            const std::size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos)
                break;
            rest.remove_prefix(start);
            std::string_view code = rest.substr(0, rest.find(' '));
            rest.remove_prefix(code.size());
            if (!code.empty() && code.back() == '*')
                code.remove_suffix(1);
            take(line.substr(0, 2), code);
        }
    }
}

// A figure for each double-byte character, by its two bytes: one block of memory, taken and
// given back whole, where a map of them would leave its nodes scattered over the heap.
template <class Figure> class ByCharacter {
  public:
    explicit ByCharacter(Figure none) : none_(none), figures_(1 << 16, none) {}
    Figure at(std::string_view c) const { return c.size() == 2 ? figures_[place(c)] : none_; }
    void set(std::string_view c, Figure figure)
    {
        if (c.size() == 2)
            figures_[place(c)] = figure;
    }

  private:
    static std::size_t place(std::string_view c)
    {
        return static_cast<std::size_t>(static_cast<unsigned char>(c[0])) << 8 | static_cast<unsigned char>(c[1]);
    }
    Figure none_;
    std::vector<Figure> figures_;
};
constexpr std::uint32_t kNoRank = UINT32_MAX;

std::vector<PathGroup> inGroups(const std::vector<GbkString> &items, std::size_t size)
{
    std::vector<PathGroup> groups;
    for (std::size_t i = 0; i < items.size(); i += size)
        groups.push_back({"第" + std::to_string(groups.size() + 1) + "组",
                          {items.begin() + static_cast<std::ptrdiff_t>(i),
                           items.begin() + static_cast<std::ptrdiff_t>(std::min(items.size(), i + size))}});
    return groups;
}

bool isVowel(char c)
{
    return std::string_view("aeiou").find(c) != std::string_view::npos;
}

// A made-up word that can be said: consonant, vowel, maybe a consonant, once or twice,
// holding `focus` where it can.
std::string madeUpWord(std::string_view letters, char focus, const std::function<int(int)> &below)
{
    std::string vowels, consonants;
    for (const char c : letters)
        (isVowel(c) ? vowels : consonants) += c;
    if (vowels.empty() || consonants.empty()) // nothing to say: letters as they come
        vowels = consonants = std::string(letters);
    const auto pick = [&](const std::string &from) {
        return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
    };
    std::string word;
    const int syllables = 1 + below(2);
    for (int s = 0; s < syllables; ++s) {
        word += pick(consonants);
        word += pick(vowels);
        if (below(2) == 0)
            word += pick(consonants);
    }
    if (word.find(focus) == std::string::npos) {
        // The focus takes the place of a letter of its own kind.
        for (char &c : word)
            if (isVowel(c) == isVowel(focus)) {
                c = focus;
                break;
            }
    }
    return word;
}

} // namespace

std::vector<PathStage> chinesePathStages(const RadicalTable &radicals, const ChinesePathSources &sources)
{
    std::vector<PathStage> stages;

    PathStage radicalStage{"字根", kRadicalTrack, {}};
    std::set<GbkString> seenRadicals;
    for (const auto &[zone, keys] : kRadicalZones) { // each key's radicals in turn
        PathGroup group{zone, {}};
        for (const char key : keys)
            for (const Radical &entry : radicals.entries())
                if (entry.key == key && seenRadicals.insert(entry.radical).second)
                    group.items.push_back(entry.radical);
        radicalStage.groups.push_back(std::move(group));
    }
    stages.push_back(std::move(radicalStage));

    // Every character ranked by use: the common ones in their order, the rest after them in
    // the short-code table's (heaviest first).
    ByCharacter<std::uint32_t> rank(kNoRank);
    std::uint32_t ranked = 0;
    std::vector<GbkString> common;
    for (const std::string_view c : gbkCharacters(sources.common)) {
        if (rank.at(c) == kNoRank)
            rank.set(c, ranked++);
        common.emplace_back(c);
    }
    const std::uint32_t commonRanks = ranked;
    std::vector<GbkString> levelOne, keyNames;
    std::set<char> named;
    forEachShortCode(sources.shortCodes, [&](std::string_view character, std::string_view code) {
        if (code.size() == 1)
            levelOne.emplace_back(character);
        if (code.size() == 4 && std::count(code.begin(), code.end(), code[0]) == 4 && named.insert(code[0]).second)
            keyNames.emplace_back(character);
    });
    std::vector<GbkString> levelTwo;
    for (const std::string_view c : gbkCharacters(sources.levelTwo))
        levelTwo.emplace_back(c);
    forEachShortCode(sources.shortCodes, [&](std::string_view character, std::string_view) {
        if (rank.at(character) == kNoRank)
            rank.set(character, ranked++);
    });
    ByCharacter<bool> seen(false);
    const auto byUse = [&](std::vector<GbkString> items) {
        std::erase_if(items, [&](const GbkString &c) {
            const bool again = seen.at(c);
            seen.set(c, true);
            return again;
        });
        std::stable_sort(items.begin(), items.end(),
                         [&](const GbkString &a, const GbkString &b) { return rank.at(a) < rank.at(b); });
        return items;
    };
    stages.push_back({"一级简码", kChineseTrack, {{"一级简码", byUse(levelOne)}}});
    stages.push_back({"键名字", kChineseTrack, {{"键名字", byUse(keyNames)}}});
    stages.push_back({"二级简码", kChineseTrack, inGroups(byUse(levelTwo), kShortCodeGroup)});
    stages.push_back({"常用字", kChineseTrack, inGroups(byUse(common), kCommonGroup)});

    // The phrases in their order of weight, of common characters only.
    std::vector<GbkString> phrases;
    const std::vector<std::string_view> phraseCharacters = gbkCharacters(sources.phrases);
    for (std::size_t i = 0; i + 1 < phraseCharacters.size() && phrases.size() < kPhrases; i += 2)
        if (rank.at(phraseCharacters[i]) < commonRanks && rank.at(phraseCharacters[i + 1]) < commonRanks)
            phrases.push_back(GbkString(phraseCharacters[i]) + GbkString(phraseCharacters[i + 1]));
    stages.push_back({"常用词组", kChineseTrack, inGroups(phrases, kCommonGroup)});
    std::erase_if(stages, [](const PathStage &s) {
        return std::all_of(s.groups.begin(), s.groups.end(), [](const PathGroup &g) { return g.items.empty(); });
    });
    return stages;
}

std::vector<PathStage> englishPathStages()
{
    PathStage letters{"字母", kEnglishTrack, {}};
    PathGroup first{"", {}};
    for (std::size_t i = 0; i < kLetterOrder.size(); ++i) {
        const GbkString letter(1, kLetterOrder[i]);
        if (i < kFirstLetters) {
            if (i > 0)
                first.name += ' ';
            first.name += letter;
            first.items.push_back(letter);
            if (i + 1 == kFirstLetters)
                letters.groups.push_back(std::move(first));
        } else {
            letters.groups.push_back({letter, {letter}});
        }
    }
    return {letters};
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    std::set<std::string> seen;
    std::string word;
    const auto finish = [&] {
        if (word.size() >= 2 && word.size() <= 12 && seen.insert(word).second)
            words.push_back(word);
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x81) { // a double-byte character, whose second byte may look like a letter
            finish();
            ++i;
        } else if ((b | 0x20) >= 'a' && (b | 0x20) <= 'z') {
            word += static_cast<char>(b | 0x20);
        } else {
            finish();
        }
    }
    finish();
    return words;
}

std::string englishDrillText(const std::vector<std::string> &words, std::string_view letters, char focus, int length,
                             const std::function<int(int)> &below)
{
    constexpr std::size_t kFewestWords = 12;
    std::vector<std::string> pool;
    for (const std::string &w : words)
        if (std::all_of(w.begin(), w.end(), [&](char c) { return letters.find(c) != std::string_view::npos; }))
            pool.push_back(w);
    for (int tries = 0; pool.size() < kFewestWords && tries < 200; ++tries) {
        std::string made = madeUpWord(letters, focus, below);
        if (std::find(pool.begin(), pool.end(), made) == pool.end())
            pool.push_back(std::move(made));
    }
    std::vector<std::string> withFocus;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(withFocus),
                 [&](const std::string &w) { return w.find(focus) != std::string::npos; });
    std::string text;
    std::string last;
    while (static_cast<int>(text.size()) < length && !pool.empty()) {
        // Three words in four hold the focus.
        const std::vector<std::string> &from = !withFocus.empty() && below(4) != 0 ? withFocus : pool;
        std::string word = from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
        if (word == last && pool.size() > 1)
            continue;
        if (!text.empty())
            text += ' ';
        text += word;
        last = std::move(word);
    }
    return text;
}

} // namespace tavi
