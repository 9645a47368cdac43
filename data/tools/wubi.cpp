// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi.h"

#include "gbkcheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace tavi::data {

namespace {

bool isWubiCode(std::string_view code)
{
    return !code.empty() && code.size() <= 4 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'y'; });
}

std::vector<std::string> splitTabs(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

bool heavierFirst(const WubiEntry &a, const WubiEntry &b)
{
    if (a.weight != b.weight)
        return a.weight > b.weight;
    return a.code != b.code ? a.code < b.code : a.text < b.text;
}

} // namespace

std::vector<WubiEntry> readRimeDictionary(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<WubiEntry> entries;
    std::string line;
    bool inBody = false;
    while (std::getline(in, line)) {
        if (!inBody) {
            inBody = line == "...";
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = splitTabs(line);
        if (fields.size() < 2 || !isWubiCode(fields[1]))
            continue;
        const auto text = toDoubleByteGbk(fields[0]);
        if (!text)
            continue;
        entries.push_back({*text, fields[1], fields.size() > 2 && !fields[2].empty() ? std::stod(fields[2]) : 0.0});
    }
    if (entries.empty())
        throw std::runtime_error(path + " holds no Wubi entries");
    return entries;
}

CandidatePages readCandidatePages(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    CandidatePages pages;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t gap = line.find_first_of(" \t");
        if (gap == std::string::npos || gap + 1 >= line.size() || !isWubiCode(line.substr(0, gap)))
            continue;
        pages[line.substr(0, gap)].push_back(utf8ToGbk(line.substr(gap + 1)));
    }
    if (pages.empty())
        throw std::runtime_error(path + " holds no candidates");
    return pages;
}

int placeOn(const CandidatePages &pages, const std::string &code, const GbkString &text)
{
    const auto found = pages.find(code);
    if (found == pages.end())
        return 0;
    const auto at = std::find(found->second.begin(), found->second.end(), text);
    return at == found->second.end() ? 0 : static_cast<int>(at - found->second.begin()) + 1;
}

bool Engines::bothGiveFirst(const std::string &code, const GbkString &text) const
{
    return placeOn(ibus, code, text) == 1 && placeOn(fcitx5, code, text) == 1;
}

bool Engines::bothOffer(const std::string &code, const GbkString &text) const
{
    return placeOn(ibus, code, text) > 0 && placeOn(fcitx5, code, text) > 0;
}

WubiData buildWubiData(const std::vector<WubiEntry> &entries, const Engines &engines)
{
    struct Best {
        WubiEntry full;                      // the longest code, heaviest among equals
        double heaviest = 0;                 // the weight of the text's heaviest entry
        bool hasShorter = false;             // a one- or two-letter short code
        bool hasThree = false;               // a three-letter code ...
        bool hasFour = false;                // ... beside a four-letter one: a level-3 short code
        std::array<WubiEntry, 4> byLength{}; // the heaviest code of each length (index: length - 1)
    };
    std::unordered_map<GbkString, Best> best;
    std::map<std::string, GbkString> levelTwo; // code -> the character both input methods give
    for (const WubiEntry &e : entries) {
        auto [it, fresh] = best.try_emplace(e.text, Best{e, e.weight});
        Best &b = it->second;
        if (!fresh) {
            const bool longer = e.code.size() > b.full.code.size();
            const bool heavierTie = e.code.size() == b.full.code.size() && e.weight > b.full.weight;
            if (longer || heavierTie)
                b.full = e;
            b.heaviest = std::max(b.heaviest, e.weight);
        }
        if (e.text.size() == 2) {
            b.hasShorter |= e.code.size() <= 2;
            b.hasThree |= e.code.size() == 3;
            b.hasFour |= e.code.size() == 4;
            WubiEntry &ofLength = b.byLength[e.code.size() - 1];
            if (ofLength.code.empty() || e.weight > ofLength.weight)
                ofLength = e;
            if (e.code.size() == 2 && isGb2312Hanzi(e.text) && engines.bothGiveFirst(e.code, e.text))
                levelTwo.try_emplace(e.code, e.text);
        }
    }

    WubiData data;
    std::vector<WubiEntry> levelThree;
    for (const auto &[text, b] : best) {
        WubiEntry entry = b.full;
        entry.weight = b.heaviest;
        const int characters = static_cast<int>(text.size() / 2);
        if (characters <= 4)
            data.tables[characters].push_back(entry);
        // Level-3 drills leave out the characters that a shorter code already covers.
        if (characters == 1 && b.hasThree && b.hasFour && !b.hasShorter && isGb2312Hanzi(text))
            levelThree.push_back(entry);
    }
    for (auto &[characters, table] : data.tables)
        std::sort(table.begin(), table.end(), heavierFirst);
    std::sort(levelThree.begin(), levelThree.end(), heavierFirst);
    for (const WubiEntry &e : levelThree)
        data.levelThreeShort.push_back(e.text);
    for (const auto &[code, text] : levelTwo)
        data.levelTwoShort.push_back(text);
    for (const WubiEntry &e : data.tables[1]) {
        const Best &b = best.at(e.text);
        std::vector<std::string> codes;
        for (const WubiEntry &shorter : b.byLength)
            if (!shorter.code.empty() && shorter.code.size() < e.code.size())
                codes.push_back(shorter.code);
        codes.push_back(e.code);
        data.characterCodes.emplace_back(e.text, std::move(codes));
    }
    return data;
}

GbkString shortCodeTableText(const WubiData &data, const Engines &engines)
{
    GbkString text;
    for (const auto &[character, codes] : data.characterCodes) {
        text += character;
        for (const std::string &code : codes) {
            text += ' ';
            text += code;
            if (!engines.bothGiveFirst(code, character))
                text += '*';
        }
        text += "\r\n";
    }
    return text;
}

GbkString codeTableText(const std::vector<WubiEntry> &table, int characters, const Engines &engines)
{
    GbkString text;
    text.reserve(table.size() * (static_cast<std::size_t>(characters) * 2 + 12));
    for (const WubiEntry &e : table) {
        text += e.text;
        if (characters == 1)
            text += "     "; // the five bytes the hint skips
        text += e.code;
        if (characters > 1 && !engines.bothGiveFirst(e.code, e.text))
            text += '*';
        text += "\r\n";
    }
    return text;
}

GbkString candidatePlacesText(const WubiData &data, const Engines &engines)
{
    GbkString text;
    const auto add = [&](const GbkString &item, const std::string &code) {
        if (engines.bothGiveFirst(code, item))
            return;
        text += item + ' ' + code + ' ';
        text += static_cast<char>('0' + placeOn(engines.fcitx5, code, item));
        text += ' ';
        text += static_cast<char>('0' + placeOn(engines.ibus, code, item));
        text += "\r\n";
    };
    for (const auto &[character, codes] : data.characterCodes)
        for (const std::string &code : codes)
            add(character, code);
    for (const auto &[characters, table] : data.tables)
        for (const WubiEntry &e : table)
            if (characters > 1)
                add(e.text, e.code);
    return text;
}

} // namespace tavi::data
