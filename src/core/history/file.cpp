// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/file.h"

#include "history/places.h"
#include "history/schema.h"
#include "history/sqlite.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>

namespace tavi {

namespace {

using Problem = HistoryOpening::Problem;

// What SQLite's check and the tables say of an open file.
struct Verdict {
    Problem problem = Problem::None;
    std::string detail;
    SchemaVerdict schema;
    int version = 0;
};

Problem problemOf(int result)
{
    return isBusy(result) ? Problem::Busy : isDamage(result) ? Problem::Damaged : Problem::CannotOpen;
}

Verdict judgeFile(sqlite3 *db)
{
    const auto failed = [](int result, const std::string &detail) { return Verdict{problemOf(result), detail, {}, 0}; };
    Statement check(db, "PRAGMA quick_check");
    if (!check.next())
        return failed(check.result(), check.error());
    if (check.text(0) != "ok")
        return {Problem::Damaged, check.text(0), {}, 0};
    Statement version(db, "PRAGMA user_version");
    if (!version.next())
        return failed(version.result(), version.error());
    Verdict verdict;
    verdict.version = version.figure(0);
    verdict.schema = judgeSchema(db);
    if (verdict.schema.result != SQLITE_OK)
        return failed(verdict.schema.result, verdict.schema.why);
    const HistoryTables &has = verdict.schema.tables;
    const bool complete = has.totals && has.keys && has.texts && has.paths;
    if (verdict.version > kHistorySchemaVersion) {
        // Every version so far only added: a later one that kept our tables as they are is
        // read as it is; one that did not is no history this version can read.
        verdict.problem = Problem::Newer;
        if (!verdict.schema.ours || !complete)
            verdict.detail = verdict.schema.ours ? "a table of this version is missing" : verdict.schema.why;
        return verdict;
    }
    if (!verdict.schema.ours)
        return {Problem::NotOurs, verdict.schema.why, verdict.schema, verdict.version};
    return verdict;
}

// A newer version's file this version can read.
bool readableNewer(const Verdict &verdict)
{
    return verdict.problem == Problem::Newer && verdict.detail.empty();
}

bool setAsideKind(Problem problem)
{
    return problem == Problem::Damaged || problem == Problem::NotOurs || problem == Problem::Newer;
}

// A file name as the path of an SQLite URI.
std::string uriPath(const std::string &path)
{
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

// Opens the file to read and write, or, when it or its folder cannot be written, to read
// only and as it is: no journal files are made beside it and nothing in it changes.
sqlite3 *openFile(const std::string &path, bool readOnly, std::string *error)
{
    sqlite3 *db = nullptr;
    const int result =
        readOnly ? sqlite3_open_v2(("file:" + uriPath(path) + "?immutable=1").c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr)
                 : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (result != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close(db);
        return nullptr;
    }
    // Another copy writing at the same moment: wait a little before calling it busy.
    sqlite3_busy_timeout(db, 2000);
    // A small page cache: what the program reads is summed and few pages, and the system
    // keeps the file's pages in memory anyway; SQLite's default 2 MiB would be held for good.
    sqlite3_exec(db, "PRAGMA cache_size=-256", nullptr, nullptr, nullptr);
    return db;
}

// The exercises of an open history; -1 when they cannot be counted.
int exercisesIn(sqlite3 *db)
{
    Statement rows(db, "SELECT COUNT(*) FROM exercise");
    return rows.next() ? rows.figure(0) : -1;
}

// The exercises of a history this version can read; -1 for any other file.
int readableExercises(const std::string &path)
{
    std::string error;
    sqlite3 *db = openFile(path, true, &error); // as it is: no journal files made beside it
    if (!db)
        return -1;
    const Verdict verdict = judgeFile(db);
    const int count = verdict.problem == Problem::None || readableNewer(verdict) ? exercisesIn(db) : -1;
    sqlite3_close(db);
    return count;
}

// The histories set aside beside `path` that this version can read and that hold more
// exercises than it (`exercises()`, counted only when there are any), the largest first.
std::vector<SetAsideHistory> setAsideBeside(const std::string &path, const std::function<int()> &exercises)
{
    std::vector<SetAsideHistory> found;
    const std::string folder = folderOf(path);
    const std::string prefix = path.substr(path.rfind('/') + 1) + ".set-aside-";
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!name.starts_with(prefix) || name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal"))
            continue;
        const std::string file = folder + "/" + name;
        if (const int count = readableExercises(file); count > 0)
            found.push_back({file, count});
    }
    ::closedir(dir);
    if (!found.empty()) {
        const int inUse = exercises();
        std::erase_if(found, [inUse](const SetAsideHistory &aside) { return aside.exercises <= inUse; });
    }
    std::sort(found.begin(), found.end(), [](const SetAsideHistory &a, const SetAsideHistory &b) {
        return a.exercises != b.exercises ? a.exercises > b.exercises : a.path > b.path;
    });
    return found;
}

} // namespace

std::unique_ptr<HistoryFile> HistoryFile::open(const std::string &path, HistoryOpening &said)
{
    said = {};
    const bool found = exists(path);
    if (!found && !writable(folderOf(path))) {
        said.problem = Problem::CannotOpen;
        said.detail = "the folder cannot be written";
        return nullptr;
    }
    const bool readOnly = found && (!writable(path) || !writable(folderOf(path)));
    // At most twice: the file found, and a new one in its place once it is set aside.
    for (;;) {
        sqlite3 *db = openFile(path, readOnly, &said.detail);
        if (!db) {
            said.problem = Problem::CannotOpen;
            return nullptr;
        }
        Verdict verdict = judgeFile(db);
        const bool newer = readableNewer(verdict);
        if (verdict.problem == Problem::None && !readOnly) {
            // An upgrade that fails judges the file as the check does.
            std::string error;
            if (const int result = prepareForWriting(db, verdict.schema, &error); result != SQLITE_OK) {
                const Problem problem = problemOf(result);
                verdict = {problem == Problem::CannotOpen && (result & 0xFF) == SQLITE_ERROR ? Problem::NotOurs
                                                                                             : problem,
                           error, verdict.schema, verdict.version};
            } else {
                verdict.schema = judgeSchema(db);
            }
        }
        if (verdict.problem == Problem::None || newer) {
            if (newer)
                said.problem = Problem::Newer;
            if (said.setAsideAs.empty())
                said.setAsideBefore = setAsideBeside(path, [db] { return exercisesIn(db); });
            // The check read every page of the file: none of it need stay in memory.
            sqlite3_db_release_memory(db);
            return std::unique_ptr<HistoryFile>(new HistoryFile(db, readOnly || newer, verdict.schema.tables));
        }
        sqlite3_close(db);
        const bool firstTry = said.setAsideAs.empty();
        if (firstTry) {
            said.problem = verdict.problem;
            said.detail = verdict.detail;
        }
        if (!setAsideKind(verdict.problem) || readOnly || !firstTry)
            return nullptr; // it stays where it is: no history now
        said.setAsideAs = setAside(path);
        if (said.setAsideAs.empty())
            return nullptr;
    }
}

HistoryFile::~HistoryFile()
{
    sqlite3_close(db_);
}

Saved HistoryFile::change(const std::function<void(HistoryChange &)> &statements, std::string *error)
{
    if (readOnly_)
        return Saved::ReadOnly;
    HistoryChange change(db_);
    change.run("BEGIN IMMEDIATE");
    if (change.ok())
        statements(change);
    change.run("COMMIT");
    if (change.ok())
        return Saved::Yes;
    execute(db_, "ROLLBACK");
    if (error)
        *error = change.error();
    const int result = change.result();
    return isBusy(result) ? Saved::Busy : (result & 0xFF) == SQLITE_READONLY ? Saved::ReadOnly : Saved::Failed;
}

} // namespace tavi
