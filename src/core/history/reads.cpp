// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/reads.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tavi {

std::string historyFailureInWords(const std::string &words)
{
    static const std::vector<std::pair<std::string_view, std::string_view>> kMeanings{
        {"database or disk is full", "磁盘已满"},
        {"disk I/O error", "读写磁盘出错"},
        {"database disk image is malformed", "文件已损坏"},
        {"file is not a database", "文件已损坏"},
        {"database is locked", "文件正被另一个程序占用"},
        {"database table is locked", "文件正被另一个程序占用"},
        {"attempt to write a readonly database", "文件不能写入"},
        {"unable to open database file", "文件无法打开"},
        {"the folder cannot be written", "文件夹不能写入"},
        {"authorization denied", "没有权限"},
        {"access permission denied", "没有权限"},
    };
    for (const auto &[english, chinese] : kMeanings)
        if (words.find(english) != std::string::npos)
            return std::string(chinese);
    return "文件无法使用";
}

} // namespace tavi
