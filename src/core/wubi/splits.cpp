// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/splits.h"

#include <array>

namespace tavi {

namespace {

constexpr std::array<const char *, 6> kIdentifiers{"", "gfd", "hjk", "tre", "yui", "nbv"}; // by last stroke
const GbkString kBetween = " \xA1\xA4 ";                                                   // " · "

bool isKey(char c)
{
    return c >= 'a' && c <= 'y';
}

std::vector<std::string_view> fields(std::string_view text, char separator)
{
    std::vector<std::string_view> out;
    while (true) {
        const std::size_t at = text.find(separator);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return out;
        text.remove_prefix(at + 1);
    }
}

} // namespace

char CharacterSplit::identifier() const
{
    if (ending != Ending::Identifier || lastStroke < 1 || lastStroke > 5 || structure < 1 || structure > 3)
        return 0;
    return kIdentifiers[static_cast<std::size_t>(lastStroke)][structure - 1];
}

std::string CharacterSplit::code() const
{
    std::string keys;
    for (const SplitRadical &r : radicals)
        keys += r.key;
    switch (ending) {
    case Ending::KeyName:
        return keys.size() == 1 ? std::string(4, keys[0]) : std::string();
    case Ending::SingleStroke:
        return keys.size() == 1 ? keys + keys + "ll" : std::string();
    case Ending::Strokes:
        return keys.size() == 1 ? keys + strokes : std::string();
    case Ending::Identifier:
        return keys.size() >= 2 && keys.size() <= 3 && identifier() != 0 ? keys + identifier() : std::string();
    case Ending::Radicals:
        break;
    }
    return keys.size() >= 4 ? keys.substr(0, 3) + keys.back() : std::string();
}

std::optional<CharacterSplit> parseSplit(std::string_view line)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::vector<std::string_view> parts = fields(line, '\t');
    if (parts.size() != 3 || parts[0].size() != 2 || !isAllDoubleByte(parts[0]))
        return std::nullopt;
    CharacterSplit split;
    split.character = GbkString(parts[0]);
    for (const std::string_view token : fields(parts[1], ' ')) {
        if (token.size() < 3 || !isKey(token.back()) || !isAllDoubleByte(token.substr(0, token.size() - 1)))
            return std::nullopt;
        split.radicals.push_back({GbkString(token.substr(0, token.size() - 1)), token.back()});
    }
    const std::vector<std::string_view> ending = fields(parts[2], ' ');
    const auto digit = [](std::string_view d) { return d.size() == 1 && d[0] >= '1' && d[0] <= '5' ? d[0] - '0' : 0; };
    if (parts[2].empty()) {
        split.ending = CharacterSplit::Ending::Radicals;
    } else if (ending[0] == "I" && ending.size() == 3) {
        split.ending = CharacterSplit::Ending::Identifier;
        split.structure = digit(ending[1]);
        split.lastStroke = digit(ending[2]);
    } else if (ending[0] == "K" && ending.size() == 1) {
        split.ending = CharacterSplit::Ending::KeyName;
    } else if (ending[0] == "S" && ending.size() == 1) {
        split.ending = CharacterSplit::Ending::SingleStroke;
    } else if (ending[0] == "R" && ending.size() == 2) {
        split.ending = CharacterSplit::Ending::Strokes;
        split.strokes = std::string(ending[1]);
    } else {
        return std::nullopt;
    }
    if (split.code().empty())
        return std::nullopt;
    return split;
}

GbkString splitTableLine(const CharacterSplit &split)
{
    GbkString line = split.character + '\t';
    for (std::size_t i = 0; i < split.radicals.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += split.radicals[i].radical;
        line += split.radicals[i].key;
    }
    line += '\t';
    switch (split.ending) {
    case CharacterSplit::Ending::Radicals:
        break;
    case CharacterSplit::Ending::Identifier:
        line += "I " + std::to_string(split.structure) + ' ' + std::to_string(split.lastStroke);
        break;
    case CharacterSplit::Ending::KeyName:
        line += 'K';
        break;
    case CharacterSplit::Ending::SingleStroke:
        line += 'S';
        break;
    case CharacterSplit::Ending::Strokes:
        line += "R " + split.strokes;
        break;
    }
    return line;
}

std::vector<GbkString> splitPieces(const CharacterSplit &split)
{
    std::vector<GbkString> pieces{split.character + " ="};
    const SplitRadical &first = split.radicals.front();
    switch (split.ending) {
    case CharacterSplit::Ending::KeyName:
        pieces.push_back(first.radical + ' ' + split.code() + utf8ToGbk("（键名）"));
        return pieces;
    case CharacterSplit::Ending::SingleStroke:
        pieces.push_back(first.radical + ' ' + split.code() + utf8ToGbk("（单笔画）"));
        return pieces;
    case CharacterSplit::Ending::Strokes:
        pieces.push_back(first.radical + ' ' + first.key);
        pieces.push_back(utf8ToGbk("笔画 ") + split.strokes + utf8ToGbk("（成字字根）"));
        return pieces;
    case CharacterSplit::Ending::Radicals:
    case CharacterSplit::Ending::Identifier:
        break;
    }
    for (const SplitRadical &r : split.radicals)
        pieces.push_back(r.radical + ' ' + r.key);
    if (const char id = split.identifier(); id != 0)
        pieces.push_back(utf8ToGbk("识别码 ") + id);
    return pieces;
}

GbkString splitLine(const CharacterSplit &split)
{
    const std::vector<GbkString> pieces = splitPieces(split);
    GbkString line = pieces.front() + ' ' + pieces[1];
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        if (split.ending != CharacterSplit::Ending::KeyName)
            line += kBetween;
        line += pieces[i];
    }
    return line;
}

std::vector<GbkString> radicalsOnCaps(const CharacterSplit &split, std::string_view capsCode)
{
    std::vector<GbkString> onCaps(capsCode.size());
    if (split.radicals.empty() || !split.code().starts_with(capsCode))
        return onCaps;
    const std::size_t count = split.radicals.size();
    for (std::size_t i = 0; i < onCaps.size(); ++i) {
        switch (split.ending) {
        case CharacterSplit::Ending::KeyName:
            onCaps[i] = split.radicals.front().radical;
            break;
        case CharacterSplit::Ending::SingleStroke:
            onCaps[i] = i < 2 ? split.radicals.front().radical : GbkString();
            break;
        case CharacterSplit::Ending::Strokes: {
            static const std::string_view strokes = "ghtyn";
            static const std::array<const char *, 5> names{"一", "丨", "丿", "丶", "乙"};
            const std::size_t stroke = i == 0 ? std::string_view::npos : strokes.find(capsCode[i]);
            onCaps[i] = i == 0                             ? split.radicals.front().radical
                        : stroke != std::string_view::npos ? utf8ToGbk(names[stroke])
                                                           : GbkString();
            break;
        }
        case CharacterSplit::Ending::Identifier:
            onCaps[i] = i < count ? split.radicals[i].radical : utf8ToGbk("识别码");
            break;
        case CharacterSplit::Ending::Radicals:
            onCaps[i] = i < 3 ? split.radicals[i].radical : split.radicals.back().radical;
            break;
        }
    }
    return onCaps;
}

std::optional<CharacterSplit> SplitTable::find(std::string_view character) const
{
    const std::string key = std::string(character) + '\t';
    const std::optional<std::string_view> rest = table_.entryAfter(key);
    return rest ? parseSplit(key + std::string(*rest)) : std::nullopt;
}

} // namespace tavi
