#include "historystore.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sqlite3.h>
#include <sys/stat.h>

namespace tavi {

namespace {

constexpr const char *kSchema = "CREATE TABLE IF NOT EXISTS exercise("
                                "  id INTEGER PRIMARY KEY, started INTEGER NOT NULL, kind TEXT NOT NULL,"
                                "  lesson TEXT NOT NULL, seconds INTEGER NOT NULL, total INTEGER NOT NULL,"
                                "  right INTEGER NOT NULL, wrong INTEGER NOT NULL, speed INTEGER NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS tally("
                                "  exercise INTEGER NOT NULL REFERENCES exercise(id), character TEXT NOT NULL,"
                                "  attempts INTEGER NOT NULL, errors INTEGER NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS mistake("
                                "  exercise INTEGER NOT NULL REFERENCES exercise(id), expected TEXT NOT NULL,"
                                "  typed TEXT NOT NULL, times INTEGER NOT NULL);"
                                "CREATE INDEX IF NOT EXISTS tally_exercise ON tally(exercise);";

// A prepared statement, finalised when it goes.
class Statement {
  public:
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool ok() const { return statement_ != nullptr; }
    Statement &bind(int at, std::int64_t value)
    {
        sqlite3_bind_int64(statement_, at, value);
        return *this;
    }
    Statement &bind(int at, const std::string &text)
    {
        sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    void reset()
    {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const
    {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

  private:
    sqlite3_stmt *statement_ = nullptr;
};

bool execute(sqlite3 *db, const char *sql, std::string *error = nullptr)
{
    char *message = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok && error)
        *error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return ok;
}

// The schema version of a readable history, or nothing when the file is no history at all.
std::optional<int> readableVersion(sqlite3 *db)
{
    Statement check(db, "PRAGMA quick_check");
    if (check.step() != SQLITE_ROW || check.text(0) != "ok")
        return std::nullopt;
    Statement version(db, "PRAGMA user_version");
    if (version.step() != SQLITE_ROW)
        return std::nullopt;
    return static_cast<int>(version.integer(0));
}

sqlite3 *openFile(const std::string &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

bool exists(const std::string &path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Moves the file and its journal files to a free name beside it; the new name.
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

} // namespace

HistoryStore::Opening HistoryStore::open(const std::string &path)
{
    Opening opening;
    sqlite3 *db = openFile(path);
    if (db) {
        const std::optional<int> version = readableVersion(db);
        if (!version || *version > kHistorySchemaVersion) {
            sqlite3_close(db);
            db = nullptr;
            opening.problem = version ? "written by a newer version of the program" : "damaged";
            opening.setAsideAs = setAside(path);
            if (opening.setAsideAs.empty()) {
                opening.problem += "; it could not be set aside";
                return opening;
            }
            db = openFile(path);
        }
    }
    std::string error;
    if (!db || !execute(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", &error) ||
        !execute(db, "BEGIN", &error) || !execute(db, kSchema, &error) ||
        !execute(db, ("PRAGMA user_version=" + std::to_string(kHistorySchemaVersion)).c_str(), &error) ||
        !execute(db, "COMMIT", &error)) {
        if (opening.problem.empty())
            opening.problem = error.empty() ? "the file cannot be opened" : error;
        sqlite3_close(db);
        return opening;
    }
    opening.store.reset(new HistoryStore(db));
    return opening;
}

HistoryStore::~HistoryStore()
{
    sqlite3_close(db_);
}

bool HistoryStore::add(const ExerciseRecord &record, std::string *error)
{
    if (!execute(db_, "BEGIN IMMEDIATE", error))
        return false;
    Statement exercise(db_, "INSERT INTO exercise(started, kind, lesson, seconds, total, right, wrong, speed)"
                            " VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    exercise.bind(1, record.started).bind(2, record.kind).bind(3, record.lesson).bind(4, record.seconds);
    exercise.bind(5, record.total).bind(6, record.right).bind(7, record.wrong).bind(8, record.speed);
    bool ok = exercise.step() == SQLITE_DONE;
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    Statement tally(db_, "INSERT INTO tally(exercise, character, attempts, errors) VALUES(?, ?, ?, ?)");
    for (const CharacterTally &t : record.characters) {
        ok = ok && tally.bind(1, id).bind(2, gbkToUtf8(t.character)).bind(3, t.attempts).bind(4, t.errors).step() ==
                       SQLITE_DONE;
        tally.reset();
    }
    Statement mistake(db_, "INSERT INTO mistake(exercise, expected, typed, times) VALUES(?, ?, ?, ?)");
    for (const MistakeTally &m : record.mistakes) {
        ok = ok &&
             mistake.bind(1, id).bind(2, gbkToUtf8(m.expected)).bind(3, gbkToUtf8(m.typed)).bind(4, m.times).step() ==
                 SQLITE_DONE;
        mistake.reset();
    }
    if (!ok) {
        if (error)
            *error = sqlite3_errmsg(db_);
        execute(db_, "ROLLBACK");
        return false;
    }
    return execute(db_, "COMMIT", error);
}

std::vector<ExerciseRecord> HistoryStore::exercises() const
{
    std::vector<ExerciseRecord> all;
    Statement rows(db_, "SELECT started, kind, lesson, seconds, total, right, wrong, speed FROM exercise ORDER BY id");
    while (rows.step() == SQLITE_ROW) {
        ExerciseRecord e;
        e.started = rows.integer(0);
        e.kind = rows.text(1);
        e.lesson = rows.text(2);
        e.seconds = rows.integer(3);
        e.total = static_cast<int>(rows.integer(4));
        e.right = static_cast<int>(rows.integer(5));
        e.wrong = static_cast<int>(rows.integer(6));
        e.speed = static_cast<int>(rows.integer(7));
        all.push_back(std::move(e));
    }
    return all;
}

std::vector<CharacterTally> HistoryStore::characters(const std::vector<std::string> &kinds) const
{
    std::vector<CharacterTally> tallies;
    Statement rows(db_, "SELECT character, SUM(attempts), SUM(errors) FROM tally JOIN exercise ON exercise.id = "
                        "tally.exercise WHERE exercise.kind = ? GROUP BY character ORDER BY MIN(tally.rowid)");
    for (const std::string &kind : kinds) {
        rows.bind(1, kind);
        while (rows.step() == SQLITE_ROW) {
            const GbkString character = utf8ToGbk(rows.text(0));
            const auto same = std::find_if(tallies.begin(), tallies.end(),
                                           [&](const CharacterTally &t) { return t.character == character; });
            CharacterTally &t = same != tallies.end() ? *same : tallies.emplace_back(CharacterTally{character});
            t.attempts += static_cast<int>(rows.integer(1));
            t.errors += static_cast<int>(rows.integer(2));
        }
        rows.reset();
    }
    return tallies;
}

} // namespace tavi
