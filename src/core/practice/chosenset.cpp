// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/chosenset.h"

#include "history/records.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace tavi {

namespace {

void addOnce(ChosenSet &set, std::set<GbkString> &seen, GbkString item)
{
    if (seen.insert(item).second)
        set.items.push_back(std::move(item));
}

std::string listed(const std::string &what, const std::vector<GbkString> &items)
{
    std::string name = what + "：";
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < std::min(items.size(), kShown); ++i) {
        name += i > 0 ? " " : "";
        name += gbkToUtf8(items[i]);
    }
    if (items.size() > kShown)
        name += " 等 " + std::to_string(items.size()) + " 个";
    return name;
}

void keyRadicals(ChosenSet &set, std::set<GbkString> &seen, char key, const RadicalTable &radicals)
{
    for (const Radical &r : radicals.entries())
        if (r.key == key)
            addOnce(set, seen, r.radical);
}

} // namespace

ChosenSet chosenFromText(const GbkString &text, bool english, const RadicalTable &radicals)
{
    ChosenSet set;
    std::set<GbkString> seen;
    if (english) {
        set.track = "english";
        for (const char c : text)
            if (c >= 'a' && c <= 'z')
                addOnce(set, seen, GbkString(1, c));
            else if (c >= 'A' && c <= 'Z')
                addOnce(set, seen, GbkString(1, static_cast<char>(c - 'A' + 'a')));
        set.name = listed("选定的字母", set.items);
        return set;
    }
    std::vector<GbkString> characters;
    std::string keys;
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x81 && at + 1 < text.size()) {
            const GbkString character = text.substr(at, 2);
            // Not the full-width symbols' rows, where no character is, unless it is a radical.
            if (isAllDoubleByte(character) && (c < 0xA1 || c > 0xA9 || radicals.find(character)))
                characters.push_back(character);
            at += 2;
            continue;
        }
        if (std::isalpha(c) && std::tolower(c) != 'z')
            keys += static_cast<char>(std::tolower(c));
        ++at;
    }
    const bool allRadicals = !characters.empty() && std::all_of(characters.begin(), characters.end(),
                                                                [&](auto &r) { return radicals.find(r) != nullptr; });
    if (!keys.empty() || allRadicals) {
        set.track = "radicals";
        for (const char key : keys)
            keyRadicals(set, seen, key, radicals);
        for (const GbkString &character : characters)
            if (radicals.find(character))
                addOnce(set, seen, character);
        set.name = listed("选定的字根", set.items);
        return set;
    }
    set.track = "chinese";
    for (const GbkString &character : characters)
        addOnce(set, seen, character);
    set.name = listed("选定的字", set.items);
    return set;
}

ChosenSet pickedItems(const std::string &track, std::vector<GbkString> items, const std::string &what)
{
    ChosenSet set{track, std::move(items), {}};
    set.name = listed(what, set.items);
    return set;
}

ChosenSet radicalZone(int zone, const RadicalTable &radicals)
{
    ChosenSet set;
    std::set<GbkString> seen;
    const int at = std::clamp(zone, 1, 5) - 1;
    set.track = "radicals";
    for (const char key : kRadicalZones[at].keys)
        keyRadicals(set, seen, key, radicals);
    set.name = std::string("字根") + kRadicalZones[at].name;
    return set;
}

ChosenSet slowestItems(const ItemRecords &records, const std::string &track, int count)
{
    std::vector<std::pair<double, GbkString>> timed;
    for (const auto &[item, record] : records)
        if (record.ms > 0 && belongsToTrack(track, item))
            timed.emplace_back(record.ms, item);
    std::stable_sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    ChosenSet set{track, {}, {}};
    for (std::size_t i = 0; i < timed.size() && static_cast<int>(i) < count; ++i)
        set.items.push_back(timed[i].second);
    set.name = "最慢的 " + std::to_string(set.items.size()) + " 个";
    return set;
}

ChosenSet mostMissed(const std::vector<CharacterTally> &tallies, const std::string &track, int count)
{
    std::vector<const CharacterTally *> missed;
    for (const CharacterTally &t : tallies)
        if (t.errors > 0 && belongsToTrack(track, t.character))
            missed.push_back(&t);
    std::stable_sort(missed.begin(), missed.end(), [](auto *a, auto *b) { return a->errors > b->errors; });
    ChosenSet set{track, {}, {}};
    for (std::size_t i = 0; i < missed.size() && static_cast<int>(i) < count; ++i)
        set.items.push_back(missed[i]->character);
    set.name = "错得最多的 " + std::to_string(set.items.size()) + " 个";
    return set;
}

std::vector<GbkString> chosenDrill(const std::vector<GbkString> &items, int units, const std::function<int(int)> &below)
{
    std::vector<GbkString> laid;
    if (items.empty())
        return laid;
    int filled = 0;
    do {
        std::vector<GbkString> round = items;
        for (std::size_t i = round.size(); i > 1; --i) // Fisher–Yates with the drill's draw
            std::swap(round[i - 1], round[static_cast<std::size_t>(below(static_cast<int>(i)))]);
        if (!laid.empty() && round.size() > 1 && round.front() == laid.back())
            std::swap(round.front(), round.back());
        for (GbkString &item : round) {
            filled += characterCount(item);
            laid.push_back(std::move(item));
        }
    } while (filled < units);
    return laid;
}

} // namespace tavi
