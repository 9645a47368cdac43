/*
 * Answers searches of the code table from an index that each load or assignment rebuilds from the
 * whole text. The index is two arrays: the offsets sorted by their byte pair, and the place where
 * each pair's run begins. A search picks the run by the key's first two bytes and compares the
 * full key there, so text and index must change together.
 */
#include "codetable.h"

#include <algorithm>

namespace tavi {

namespace {

std::size_t groupOf(unsigned char first, unsigned char second)
{
    return (static_cast<std::size_t>(first) << 8) | second;
}

} // namespace

std::optional<FileError> CodeTable::loadFromFile(const std::string &path)
{
    if (auto error = store_.loadFromFile(path))
        return error;
    buildIndex();
    return std::nullopt;
}

void CodeTable::assign(GbkString text)
{
    store_.setText(std::move(text));
    buildIndex();
}

void CodeTable::buildIndex()
{
    // A counting sort of the offsets by the two bytes that start there: one pass to
    // count, one to place, each group left in rising order.
    const auto *bytes = reinterpret_cast<const unsigned char *>(text().data());
    const std::size_t windows = text().size() < 2 ? 0 : text().size() - 1;
    groupStarts_.assign(65536 + 1, 0);
    // Counting a group one slot up makes the running sum leave each group's start in its own slot.
    // For "abab" the pairs are ab, ba, ab, so offsets_ becomes 0, 2, 1.
    for (std::size_t at = 0; at < windows; ++at)
        ++groupStarts_[groupOf(bytes[at], bytes[at + 1]) + 1];
    for (std::size_t group = 1; group < groupStarts_.size(); ++group)
        groupStarts_[group] += groupStarts_[group - 1];
    std::vector<std::uint32_t> next(groupStarts_.begin(), groupStarts_.end() - 1);
    offsets_.resize(windows);
    for (std::size_t at = 0; at < windows; ++at)
        offsets_[next[groupOf(bytes[at], bytes[at + 1])]++] = static_cast<std::uint32_t>(at);
}

int CodeTable::find(std::string_view key) const
{
    const std::string_view all = text();
    if (key.empty() || key.size() > all.size())
        return -1;
    // A single byte names no group, and the text's last byte starts no pair, so the text itself is
    // searched.
    if (key.size() == 1) {
        const std::size_t at = all.find(key);
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    const std::size_t group = groupOf(static_cast<unsigned char>(key[0]), static_cast<unsigned char>(key[1]));
    for (std::uint32_t i = groupStarts_[group]; i < groupStarts_[group + 1]; ++i) {
        const std::uint32_t at = offsets_[i];
        // Near the end substr comes out shorter than the key and simply fails to match.
        if (all.substr(at, key.size()) == key)
            return static_cast<int>(at);
    }
    return -1;
}

} // namespace tavi
