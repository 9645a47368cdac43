// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the history's files lie: the file and its journal files, moved aside under a name
// of their own and taken back.

#include <string>

namespace tavi {

bool exists(const std::string &path);
// Whether this process may write `path` (a file or a folder).
bool writable(const std::string &path);
std::string folderOf(const std::string &path);

// Moves the file and its journal files to a free name beside it; the new name, or "" when
// it could not be moved.
std::string setAside(const std::string &path);

// The history at `path` set aside under a name of its own, and `setAside` put in its
// place (with its journal files). False, and nothing moved, when either cannot be.
bool takeBackHistory(const std::string &path, const std::string &setAside, std::string *error = nullptr);

} // namespace tavi
