// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A folder of its own for each test of the history, with the exercises they keep.

#include "history/history.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace tavi {

inline const GbkString kDe = utf8ToGbk("的"), kShi = utf8ToGbk("是"), kZai = utf8ToGbk("在"), kYi = utf8ToGbk("一");
inline const KeyRecord kKeys{7, 3000, 5, 0, 0, 0, 1, 0, 0, 2};
inline constexpr Saved kSaved = Saved::Yes;

// Runs `sql` on the file at `path` with a connection of its own.
inline void onFile(const std::string &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The version the file at `path` says it is; -1 when it cannot be read.
inline int versionOf(const std::string &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *version = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr);
    const int found = sqlite3_step(version) == SQLITE_ROW ? sqlite3_column_int(version, 0) : -1;
    sqlite3_finalize(version);
    sqlite3_close(db);
    return found;
}

// The machine's clock set to a time zone for the life of the object.
class LocalClock {
  public:
    explicit LocalClock(const char *zone)
    {
        if (const char *was = std::getenv("TZ"))
            was_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalClock()
    {
        if (was_)
            setenv("TZ", was_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    LocalClock(const LocalClock &) = delete;
    LocalClock &operator=(const LocalClock &) = delete;

  private:
    std::optional<std::string> was_;
};

class HistoryFolder : public ::testing::Test {
  protected:
    std::string folder = [] {
        char name[] = "/tmp/tavi-history-XXXXXX";
        return std::string(::mkdtemp(name));
    }();
    std::string path = folder + "/history.db";

    void TearDown() override { std::system(("rm -rf '" + folder + "'").c_str()); }

    static ExerciseRecord drill(std::int64_t started, int wrong)
    {
        ExerciseRecord record{started, "chinese", "Gpz.tav", 90, 30, 30 - wrong, wrong, 20, {}, {}, {}};
        record.characters = {{kDe, 10, wrong}, {kShi, 20, 0}};
        if (wrong > 0)
            record.mistakes = {{kDe, kYi, wrong}};
        return record;
    }
    static std::string contents(const std::string &file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

} // namespace tavi
