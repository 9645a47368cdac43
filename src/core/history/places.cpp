// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/places.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace tavi {

namespace {

struct stat statOf(const std::string &path, bool *found)
{
    struct stat info {};
    *found = ::lstat(path.c_str(), &info) == 0;
    return info;
}

} // namespace

bool exists(const std::string &path)
{
    bool found = false;
    statOf(path, &found);
    return found;
}

// For root access() allows anything, so a file nobody may write counts as read-only too.
bool writable(const std::string &path)
{
    bool found = false;
    const struct stat info = statOf(path, &found);
    return found && ::access(path.c_str(), W_OK) == 0 && (info.st_mode & 0222) != 0;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string setAside(const std::string &path)
{
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::string target = path + ".set-aside-" + stamp;
    for (int n = 2; exists(target); ++n)
        target = path + ".set-aside-" + stamp + "-" + std::to_string(n);
    if (std::rename(path.c_str(), target.c_str()) != 0)
        return {};
    for (const char *journal : {"-wal", "-shm"})
        if (exists(path + journal))
            std::rename((path + journal).c_str(), (target + journal).c_str());
    return target;
}

bool takeBackHistory(const std::string &path, const std::string &setAsideFile, std::string *error)
{
    if (!exists(setAsideFile)) {
        if (error)
            *error = "the history set aside is gone";
        return false;
    }
    const std::string current = exists(path) ? setAside(path) : std::string();
    if (exists(path)) {
        if (error)
            *error = "the history in use could not be set aside";
        return false;
    }
    if (std::rename(setAsideFile.c_str(), path.c_str()) != 0) {
        if (!current.empty()) // the one in use back in its place
            std::rename(current.c_str(), path.c_str());
        if (error)
            *error = "the history set aside could not be moved back";
        return false;
    }
    for (const char *journal : {"-wal", "-shm"})
        if (exists(setAsideFile + journal))
            std::rename((setAsideFile + journal).c_str(), (path + journal).c_str());
    return true;
}

} // namespace tavi
