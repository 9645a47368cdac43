#include "wubi.h"

#include "gbkcheck.h"

#include <algorithm>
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

WubiData buildWubiData(const std::vector<WubiEntry> &entries)
{
    struct Best {
        WubiEntry full;          // the longest code, heaviest among equals
        double heaviest = 0;     // the weight of the text's heaviest entry
        bool hasShorter = false; // a one- or two-letter short code
        bool hasThree = false;   // a three-letter code ...
        bool hasFour = false;    // ... beside a four-letter one: a level-3 short code
    };
    std::unordered_map<GbkString, Best> best;
    std::map<std::string, WubiEntry> levelTwo; // code -> heaviest character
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
            if (e.code.size() == 2) {
                auto [slot, added] = levelTwo.try_emplace(e.code, e);
                if (!added && e.weight > slot->second.weight)
                    slot->second = e;
            }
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
    for (const auto &[code, e] : levelTwo)
        data.levelTwoShort.push_back(e.text);
    return data;
}

GbkString codeTableText(const std::vector<WubiEntry> &table, int characters)
{
    GbkString text;
    text.reserve(table.size() * (static_cast<std::size_t>(characters) * 2 + 12));
    for (const WubiEntry &e : table) {
        text += e.text;
        if (characters == 1)
            text += "     "; // the five bytes the hint skips
        text += e.code;
        text += "\r\n";
    }
    return text;
}

} // namespace tavi::data
