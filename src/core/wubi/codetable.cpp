// SPDX-License-Identifier: GPL-3.0-or-later
#include "wubi/codetable.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavi {

namespace {

constexpr std::size_t kGroups = 128 * 256; // first byte 0x80..0xFF, second byte any

// The group of the two bytes at `bytes`, whose first is 0x80 or above.
std::size_t groupOf(const unsigned char *bytes)
{
    return (static_cast<std::size_t>(bytes[0] - 0x80) << 8) | bytes[1];
}

} // namespace

std::optional<FileError> CodeTable::loadFromFile(const std::string &path)
{
    // Opened without waiting, so that a pipe with no writer cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileError{path, std::strerror(errno)};
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    void *mapped = regular && info.st_size > 0
                       ? ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0)
                       : MAP_FAILED;
    ::close(fd);
    if (mapped != MAP_FAILED) {
        const std::size_t size = static_cast<std::size_t>(info.st_size);
        std::shared_ptr<const char> file(static_cast<const char *>(mapped),
                                         [size](const char *at) { ::munmap(const_cast<char *>(at), size); });
        if (isNormalisedFileText({file.get(), size})) {
            bytes_ = std::move(file);
            size_ = size;
            index_.reset();
            return std::nullopt;
        }
    }
    // Anything else is read as any text file is, and converted.
    TextStore store;
    if (auto error = store.loadFromFile(path))
        return error;
    assign(store.text());
    return std::nullopt;
}

void CodeTable::assign(GbkString text)
{
    const auto owned = std::make_shared<const GbkString>(std::move(text));
    bytes_ = std::shared_ptr<const char>(owned, owned->data());
    size_ = owned->size();
    index_.reset();
}

const CodeTable::Index &CodeTable::index() const
{
    if (index_)
        return *index_;
    // A counting sort of the high bytes' offsets by the two bytes that start there: one
    // pass to count, one to place, each group left in rising order.
    auto made = std::make_shared<Index>();
    const auto *bytes = reinterpret_cast<const unsigned char *>(bytes_.get());
    const std::size_t windows = size_ < 2 ? 0 : size_ - 1;
    made->groupStarts.assign(kGroups + 1, 0);
    for (std::size_t at = 0; at < windows; ++at)
        if (bytes[at] >= 0x80)
            ++made->groupStarts[groupOf(bytes + at) + 1];
    for (std::size_t group = 1; group <= kGroups; ++group)
        made->groupStarts[group] += made->groupStarts[group - 1];
    std::vector<std::uint32_t> next(made->groupStarts.begin(), made->groupStarts.end() - 1);
    made->offsets.resize(made->groupStarts.back());
    for (std::size_t at = 0; at < windows; ++at)
        if (bytes[at] >= 0x80)
            made->offsets[next[groupOf(bytes + at)]++] = static_cast<std::uint32_t>(at);
    index_ = std::move(made);
    return *index_;
}

std::optional<std::string_view> CodeTable::entryAfter(std::string_view key) const
{
    const int at = find(key);
    const std::string_view all = text();
    if (at < 0 || (at > 0 && all[static_cast<std::size_t>(at) - 1] != '\n'))
        return std::nullopt;
    const std::string_view rest = all.substr(static_cast<std::size_t>(at) + key.size());
    return rest.substr(0, rest.find_first_of("\r\n"));
}

int CodeTable::find(std::string_view key) const
{
    const std::string_view all = text();
    if (key.empty() || key.size() > all.size())
        return -1;
    // A key that starts with a single byte is no character: searched the plain way.
    if (key.size() == 1 || static_cast<unsigned char>(key[0]) < 0x80) {
        const std::size_t at = all.find(key);
        return at == std::string_view::npos ? -1 : static_cast<int>(at);
    }
    const Index &found = index();
    const std::size_t group = groupOf(reinterpret_cast<const unsigned char *>(key.data()));
    for (std::uint32_t i = found.groupStarts[group]; i < found.groupStarts[group + 1]; ++i) {
        const std::uint32_t at = found.offsets[i];
        if (all.substr(at, key.size()) == key)
            return static_cast<int>(at);
    }
    return -1;
}

} // namespace tavi
