// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codecaps.h"

#include <algorithm>

namespace tavi {

namespace {

// Checks whether a composing text is code letters, then matches the letters in against the codes a
// learner may type to find the cap to press next.
constexpr std::size_t kLongestCode = 4;

bool isCodeLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

std::string codeLettersShown(std::string_view composing)
{
    if (composing.empty() || composing.size() > kLongestCode ||
        !std::all_of(composing.begin(), composing.end(), isCodeLetter))
        return {};
    return std::string(composing);
}

CodeCaps capsFor(const std::vector<CodeToType> &codes, const Composition &composition)
{
    if (codes.empty() || codes.front().letters.empty())
        return {};
    const CodeToType &first = codes.front();
    if (!composition.any)
        return {first.letters, 0, first.commit};
    const std::string &in = composition.in();
    // With "rq" in and codes "r" and "rqyy", the second fits and next is 2. With "r" in, "r" fits
    // and next is 1, its commit key.
    for (const CodeToType &code : codes)
        if (code.letters.starts_with(in))
            return {code.letters, static_cast<int>(in.size()), code.commit};
    return {first.letters, -1, first.commit};
}

} // namespace tavi
