#include "textstore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

FileError errorFor(const std::string &path)
{
    return {path, std::strerror(errno)};
}

} // namespace

GbkString normaliseFileText(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        return withCrLf(utf8ToGbk(bytes.substr(kUtf8Bom.size())));
    // Real GBK text is almost never well-formed UTF-8 once it holds Chinese.
    if (hasHighBytes(bytes) && isValidUtf8(bytes))
        return withCrLf(utf8ToGbk(bytes));
    return withCrLf(bytes);
}

void TextStore::clear()
{
    setText({});
}

void TextStore::setText(GbkString text)
{
    text_ = std::move(text);
    indexed_ = false;
}

std::optional<FileError> TextStore::loadFromFile(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return errorFor(path);
    std::string bytes;
    char buffer[65536];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int readErrno = errno;
    std::fclose(file);
    if (failed) {
        errno = readErrno;
        return errorFor(path);
    }
    setText(normaliseFileText(bytes));
    return std::nullopt;
}

std::optional<FileError> TextStore::saveToFile(const std::string &path) const
{
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return errorFor(path);
    ::fchmod(fd, modeFor(path));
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
    const bool ok = written == text_.size() && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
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
    if (!text_.empty() && !text_.ends_with(kCrLf))
        text_ += kCrLf;
    text_ += withCrLf(line);
    text_ += kCrLf;
    indexed_ = false;
}

int TextStore::find(std::string_view key) const
{
    if (key.empty())
        return -1;
    const std::size_t at = text_.find(key);
    return at == GbkString::npos ? -1 : static_cast<int>(at);
}

} // namespace tavi
