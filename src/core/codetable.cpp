#include "codetable.h"

#include <algorithm>

namespace tavi {

namespace {

std::uint64_t packed(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const char c : bytes)
        value = (value << 8) | static_cast<unsigned char>(c);
    return value;
}

} // namespace

std::optional<FileError> CodeTable::loadFromFile(const std::string &path, int longestKey)
{
    if (auto error = store_.loadFromFile(path))
        return error;
    buildIndex(longestKey);
    return std::nullopt;
}

void CodeTable::assign(GbkString text, int longestKey)
{
    store_.setText(std::move(text));
    buildIndex(longestKey);
}

void CodeTable::buildIndex(int longestKey)
{
    const std::string_view text = store_.text();
    for (std::size_t slot = 0; slot < firstOccurrences_.size(); ++slot) {
        std::vector<Occurrence> &list = firstOccurrences_[slot];
        list.clear();
        const std::size_t length = 2 * (slot + 1);
        if (static_cast<int>(length) > longestKey || text.size() < length)
            continue;
        list.reserve(text.size() - length + 1);
        for (std::size_t at = 0; at + length <= text.size(); ++at)
            list.push_back({packed(text.substr(at, length)), static_cast<std::uint32_t>(at)});
        std::sort(list.begin(), list.end(), [](const Occurrence &a, const Occurrence &b) {
            return a.key != b.key ? a.key < b.key : a.offset < b.offset;
        });
        list.erase(std::unique(list.begin(), list.end(),
                               [](const Occurrence &a, const Occurrence &b) { return a.key == b.key; }),
                   list.end());
        list.shrink_to_fit();
    }
}

int CodeTable::find(std::string_view key) const
{
    if (key.empty())
        return -1;
    const std::size_t slot = key.size() / 2 - 1;
    if (key.size() % 2 != 0 || slot >= firstOccurrences_.size() || firstOccurrences_[slot].empty()) {
        // Odd lengths only come from lines with half-width characters: search the text.
        const std::size_t at = text().find(key);
        return at == GbkString::npos ? -1 : static_cast<int>(at);
    }
    const std::vector<Occurrence> &list = firstOccurrences_[slot];
    const std::uint64_t wanted = packed(key);
    const auto it = std::lower_bound(list.begin(), list.end(), wanted,
                                     [](const Occurrence &o, std::uint64_t k) { return o.key < k; });
    return it != list.end() && it->key == wanted ? static_cast<int>(it->offset) : -1;
}

CodeHint lookUpHint(const std::array<const CodeTable *, 4> &tables, std::string_view modelLine, int caretColumn)
{
    // Where each table's code begins after the start of a match: table 1 puts five
    // filler bytes between the character and its code.
    constexpr std::array<int, 4> kCodeOffset{7, 4, 6, 8};
    constexpr int kCodeBytes = 5;
    CodeHint hint;
    for (int t = 0; t < 4; ++t) {
        const GbkString key = substring(modelLine, caretColumn + 3, 2 * (t + 1));
        const int at = tables[static_cast<std::size_t>(t)]->find(key);
        if (at < 0)
            continue;
        GbkString code = substring(tables[static_cast<std::size_t>(t)]->text(),
                                   at + kCodeOffset[static_cast<std::size_t>(t)] + 1, kCodeBytes);
        code = code.substr(0, code.find_first_of("\r\n")); // a line break is not drawn
        const GbkString caption = key + "   " + code;
        if (t == 0) {
            hint.character = caption;
        } else {
            hint.phrases[static_cast<std::size_t>(t - 1)] = caption;
            hint.longestFound = t + 1;
        }
    }
    return hint;
}

} // namespace tavi
