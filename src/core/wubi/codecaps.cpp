#include "wubi/codecaps.h"

#include <algorithm>

namespace tavi {

namespace {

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

CodeCaps capsFor(const std::vector<std::string> &codes, const Composition &composition)
{
    if (codes.empty() || codes.front().empty())
        return {};
    if (!composition.any)
        return {codes.front(), 0};
    const std::string &in = composition.in();
    for (const std::string &code : codes)
        if (code.starts_with(in))
            return {code, static_cast<int>(in.size())};
    return {codes.front(), -1};
}

} // namespace tavi
