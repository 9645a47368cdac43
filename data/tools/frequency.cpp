// SPDX-License-Identifier: GPL-3.0-or-later
#include "frequency.h"

#include "gbkcheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace tavi::data {

namespace {

// Calls `take(character, value)` for each "U+XXXX<TAB>field<TAB>value" line of the field.
template <typename Take> void readField(const std::string &path, std::string_view field, Take take)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string codePoint, name, value;
        if (!std::getline(columns, codePoint, '\t') || !std::getline(columns, name, '\t') || name != field ||
            !std::getline(columns, value) || codePoint.rfind("U+", 0) != 0)
            continue;
        take(utf8Of(static_cast<char32_t>(std::stoul(codePoint.substr(2), nullptr, 16))), value);
    }
}

} // namespace

std::map<std::string, int> readTableIndices(const std::string &path)
{
    std::map<std::string, int> indices;
    readField(path, "kTGH", [&](const std::string &character, const std::string &value) {
        // "2013:6602"; a character listed twice keeps its first place.
        if (const auto colon = value.find(':'); colon != std::string::npos)
            indices.emplace(character, std::stoi(value.substr(colon + 1)));
    });
    return indices;
}

std::map<std::string, long> readFrequencyCounts(const std::string &path)
{
    std::map<std::string, long> counts;
    readField(path, "kHanyuPinlu", [&](const std::string &character, const std::string &value) {
        long sum = 0;
        for (std::size_t open = value.find('('); open != std::string::npos; open = value.find('(', open + 1))
            sum += std::stol(value.substr(open + 1));
        counts[character] = sum;
    });
    return counts;
}

std::vector<GbkString> commonCharacters(const std::map<std::string, int> &tableIndices,
                                        const std::map<std::string, long> &counts,
                                        const std::vector<GbkString> &fallback)
{
    std::map<GbkString, std::size_t> fallbackPlace;
    for (std::size_t i = 0; i < fallback.size(); ++i)
        fallbackPlace.emplace(fallback[i], i);
    struct Ranked {
        GbkString character;
        long count;          // 0: not counted
        std::size_t weighed; // its place in the fallback order
        int index;           // its place in the table
    };
    std::vector<Ranked> ranked;
    for (const auto &[utf8, index] : tableIndices) {
        if (index > kFirstLevelSize)
            continue;
        const auto gbk = toDoubleByteGbk(utf8);
        if (!gbk)
            continue;
        const auto count = counts.find(utf8);
        const auto weighed = fallbackPlace.find(*gbk);
        ranked.push_back({*gbk, count == counts.end() ? 0 : count->second,
                          weighed == fallbackPlace.end() ? fallback.size() : weighed->second, index});
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked &a, const Ranked &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return std::tie(a.weighed, a.index) < std::tie(b.weighed, b.index);
    });
    std::vector<GbkString> characters;
    for (Ranked &r : ranked)
        characters.push_back(std::move(r.character));
    return characters;
}

} // namespace tavi::data
