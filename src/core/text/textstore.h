// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text buffer of GBK lines joined by CR LF: what the program loads lessons, code
// tables, word lists and settings into, and reads back whole, by line, or by search.

#include "text/gbk.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavi {

struct FileError {
    std::string path;
    std::string reason; // the system's words for what went wrong
};

class TextStore {
  public:
    void clear();

    // Replaces the text with the file, or its first `maxBytes` bytes. GBK or UTF-8 (with
    // or without a byte-order mark), CR LF, LF or CR line breaks; the store always holds
    // GBK with CR LF. Only a regular file is read (a pipe or a device is an error, never a
    // wait). On failure the text is left as it was.
    std::optional<FileError> loadFromFile(const std::string &path, std::size_t maxBytes = SIZE_MAX);

    // Writes the text as it stands; the file is replaced in one step, so a failure part
    // way leaves the old file whole. A symbolic link is written through to its target; a
    // file without write permission is left as it is and the save fails. Temporary files
    // that an interrupted save left beside the file are removed.
    std::optional<FileError> saveToFile(const std::string &path) const;

    // The whole text, line breaks as CR LF.
    const GbkString &text() const { return text_; }
    void setText(GbkString text);

    // Lines are numbered from 0; a final line break does not start another line.
    int lineCount() const;
    GbkString line(int index) const; // "" when out of range
    void addLine(std::string_view line);

    // 0-based byte offset of the first occurrence of `key`, or -1 (an empty key finds nothing).
    int find(std::string_view key) const;

  private:
    const std::vector<std::size_t> &lineStarts() const;

    GbkString text_;
    mutable std::vector<std::size_t> lineStarts_;
    mutable bool indexed_ = false;
};

// File bytes as the store keeps them: converted to GBK when they are UTF-8, every line
// break made CR LF.
GbkString normaliseFileText(std::string_view bytes);
// Whether `bytes` already are what normaliseFileText makes of them.
bool isNormalisedFileText(std::string_view bytes);

} // namespace tavi
