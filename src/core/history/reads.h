// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the history's stores answer: whether a change was kept, and what a read found.

#include <string>

namespace tavi {

enum class Saved { Yes, Busy, ReadOnly, Failed };

// What a read of the history found: all its rows, or that it could not read them.
template <class T> struct Read {
    T value{};
    bool failed = false;
    std::string error; // SQLite's words, when it failed
};

// What SQLite's words about a failure of the history mean to the learner, in Chinese
// (UTF-8): the disk full, the file damaged, locked, unreadable.
std::string historyFailureInWords(const std::string &sqliteWords);

} // namespace tavi
