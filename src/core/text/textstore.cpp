// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/textstore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavi {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool hasHighBytes(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

GbkString withCrLf(std::string_view s)
{
    // CR and LF never occur inside a GBK character (trail bytes are 0x40 or above),
    // so line breaks can be found byte by byte.
    GbkString out;
    out.reserve(s.size() + s.size() / 32);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r') {
            out += kCrLf;
            // A CR LF pair is one break, so its LF is passed over: "a\r\nb\rc" becomes
            // "a\r\nb\r\nc".
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

// A replaced file keeps its permissions; a new one gets the usual ones.
mode_t modeFor(const std::string &path)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // umask can only be read by setting it, so the old value is put back at once. A mask of 022
    // gives a new file mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Reads errno, so it must be called before any other call that could change it.
FileError errorFor(const std::string &path)
{
    return {path, std::strerror(errno)};
}

// The file a save replaces: a symbolic link's target (followed to its end), so the link
// stays a link.
std::string resolvedTarget(const std::string &path)
{
    std::string target = path;
    // The limit ends a ring of links that would otherwise be followed for ever.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        // Some file systems report size 0 for a link, hence the fallback of 4096 bytes.
        std::string next(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 4096), '\0');
        const ssize_t length = ::readlink(target.c_str(), next.data(), next.size());
        if (length <= 0)
            break;
        next.resize(static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "/a/b" pointing to "c" gives
        // "/a/c".
        if (next.front() != '/') {
            const std::size_t slash = target.rfind('/');
            next = (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + next;
        }
        target = std::move(next);
    }
    return target;
}

// What mkstemp made for an earlier save of `target` that never reached its rename: the
// target's name, a dot and six letters or digits.
void removeStaleTemporaries(const std::string &target)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view found = entry->d_name;
        // Seven is the dot and the six characters after it, so for "set.txt" a name like
        // "set.txt.a1B2c3" goes on to the next test.
        if (found.size() != name.size() + 7 || !found.starts_with(name) || found[name.size()] != '.')
            continue;
        const std::string_view suffix = found.substr(name.size() + 1);
        if (!std::all_of(suffix.begin(), suffix.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            continue;
        const std::string stale = (slash == std::string::npos ? std::string() : folder) + std::string(found);
        struct stat info {};
        // lstat looks at the entry itself, so a link or folder with a matching name stays.
        if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(stale.c_str());
    }
    ::closedir(dir);
}

} // namespace

// Decides the encoding once for the whole text. Plain ASCII is the same in both encodings, so it
// only has its line breaks evened out.
GbkString normaliseFileText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        return withCrLf(utf8ToGbk(bytes.substr(kUtf8Bom.size())));
    // Real GBK text is almost never well-formed UTF-8 once it holds Chinese.
    if (hasHighBytes(bytes) && isValidUtf8(bytes))
        return withCrLf(utf8ToGbk(bytes));
    return withCrLf(bytes);
}

bool isNormalisedFileText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom) || (hasHighBytes(bytes) && isValidUtf8(bytes)))
        return false;
    // Each step jumps over a full pair. A lone CR or LF, even as the last byte, gives a slice that
    // differs from CR LF and ends the search.
    for (std::size_t at = bytes.find_first_of("\r\n"); at != std::string_view::npos;
         at = bytes.find_first_of("\r\n", at + 2))
        if (bytes.substr(at, 2) != kCrLf)
            return false;
    return true;
}

void TextStore::clear()
{
    setText({});
}

void TextStore::setText(GbkString text)
{
    text_ = std::move(text);
    // The old line starts may point past the new text, so lineStarts() must rebuild them.
    indexed_ = false;
}

std::optional<FileError> TextStore::loadFromFile(const std::string &path, std::size_t maxBytes)
{
    // Opened without waiting, so that a pipe with no writer cannot hold the program up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errorFor(path);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file tested is the file read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileError{path, "not a regular file"};
    }
    std::string bytes;
    char buffer[65536];
    // The limit counts bytes as they are in the file, before conversion; the last read asks only
    // for what remains.
    while (bytes.size() < maxBytes) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const FileError error = errorFor(path);
            ::close(fd);
            return error;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // Reached only when reading went through, so a failure leaves the old text and its index
    // alone.
    setText(normaliseFileText(bytes));
    return std::nullopt;
}

std::optional<FileError> TextStore::saveToFile(const std::string &path) const
{
    const std::string target = resolvedTarget(path);
    // Read-only means fixed (a classroom may rely on it), even for the superuser, whom
    // access() lets write anything.
    struct stat existing {};
    // A target that does not exist yet passes, since stat fails and there is nothing to protect.
    if (::stat(target.c_str(), &existing) == 0 &&
        (::access(target.c_str(), W_OK) != 0 || (existing.st_mode & 0222) == 0)) {
        // access() may have succeeded when only the mode bits refuse, so errno is set by hand for
        // errorFor.
        errno = EACCES;
        return errorFor(path);
    }
    // Comes before mkstemp, whose new file has the same name pattern and would be deleted too.
    removeStaleTemporaries(target);
    // Made in the target's own folder, because rename cannot move a file to another file system.
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errorFor(path);
    ::fchmod(fd, modeFor(target));
    std::size_t written = 0;
    while (written < text_.size()) {
        const ssize_t n = ::write(fd, text_.data() + written, text_.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // fsync comes before the rename, so that the new name does not point to data not yet on the
    // disk.
    const bool ok = written == text_.size() && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0) {
        // A failed rename has just set errno; a failed write left its own in `writeErrno`, saved
        // before close.
        const FileError error{path, std::strerror(ok ? errno : writeErrno)};
        ::unlink(temp.c_str());
        return error;
    }
    return std::nullopt;
}

const std::vector<std::size_t> &TextStore::lineStarts() const
{
    if (!indexed_) {
        lineStarts_.clear();
        std::size_t start = 0;
        // "ab\r\ncd\r\n" gives starts 0 and 4; after the last break `start` is 8, the size, so no
        // empty line is added.
        while (start < text_.size()) {
            lineStarts_.push_back(start);
            const std::size_t brk = text_.find(kCrLf, start);
            if (brk == GbkString::npos)
                break;
            start = brk + kCrLf.size();
        }
        indexed_ = true;
    }
    return lineStarts_;
}

int TextStore::lineCount() const
{
    return static_cast<int>(lineStarts().size());
}

GbkString TextStore::line(int index) const
{
    const auto &starts = lineStarts();
    if (index < 0 || static_cast<std::size_t>(index) >= starts.size())
        return {};
    const std::size_t start = starts[static_cast<std::size_t>(index)];
    const std::size_t brk = text_.find(kCrLf, start);
    return text_.substr(start, brk == GbkString::npos ? GbkString::npos : brk - start);
}

void TextStore::addLine(std::string_view line)
{
    // Closes an unfinished last line first, or the new text would be glued to it.
    if (!text_.empty() && !text_.ends_with(kCrLf))
        text_ += kCrLf;
    text_ += withCrLf(line);
    text_ += kCrLf;
    indexed_ = false;
}

int TextStore::find(std::string_view key) const
{
    // The string search would report an empty key at offset 0.
    if (key.empty())
        return -1;
    const std::size_t at = text_.find(key);
    return at == GbkString::npos ? -1 : static_cast<int>(at);
}

} // namespace tavi
