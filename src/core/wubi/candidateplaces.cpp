// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/candidateplaces.h"

#include <string>

namespace tavi {

// Reads the digits of a "text code F I" line, then codeIn turns them into what one engine, or both
// together, make of the code.
std::optional<CandidatePlaces> candidatePlaces(const CodeTable &table, std::string_view text, std::string_view code)
{
    // The blank closing the key stops code "r" from matching a line for "rq".
    std::string key(text);
    key += ' ';
    key += code;
    key += ' ';
    const std::optional<std::string_view> places = table.entryAfter(key);
    const auto place = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
    if (!places || places->size() < 3 || (*places)[1] != ' ')
        return std::nullopt;
    return CandidatePlaces{place((*places)[0]), place((*places)[2])};
}

CodeInEngine codeIn(const CandidatePlaces &places, InputEngine engine)
{
    const auto in = [](int place) {
        return CodeInEngine{place == 1, place >= 2 ? static_cast<char>('0' + place) : '\0', place != 0};
    };
    switch (engine) {
    case InputEngine::Fcitx5:
        return in(places.fcitx5);
    case InputEngine::Ibus:
        return in(places.ibus);
    case InputEngine::Unknown:
        break;
    }
    // Places 2 and 3 differ, so 0 goes in and no selection key comes out; the lines below still
    // report the code as offered.
    CodeInEngine both = in(places.fcitx5 == places.ibus ? places.fcitx5 : 0);
    both.first = places.fcitx5 == 1 && places.ibus == 1;
    both.offered = places.fcitx5 != 0 && places.ibus != 0;
    return both;
}

} // namespace tavi
