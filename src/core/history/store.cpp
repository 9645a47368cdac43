/*
 * Keeps a typing learner's exercises, loaded texts and learning paths in one SQLite file and
 * answers questions about them. Opening judges the file first, moves one it cannot use out of the
 * way, brings an older one up to the current schema in a single transaction, and only then hands
 * out a store, which owns the connection. Writes report a Saved value worked out from SQLite's
 * result code; reads prepare a local statement and copy its rows out, so no statement outlives the
 * call that made it. What the open file has is noted once, at opening, so that a read-only history
 * of an older schema can still be read. Practice characters and texts are GBK in memory and UTF-8
 * in the database, and are converted at each crossing.
 */
#include "history/store.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavi {

namespace {

using Problem = HistoryStore::Problem;

// The base tables alone. A new history gets these and then the same additions as an old one, so a
// column written both here and in kKeyColumns would make the ALTER TABLE of every new file fail on
// a duplicate name.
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

// What the history window and the weak-character drill read, kept by the database itself
// as exercises are added: every character's tries and misses summed per kind (in the order
// the characters first came), so that reading them costs the same after ten years as after
// a week; and the exercises of a kind in the order they happened. The trigger keeps the
// sums right whatever program adds the tallies, so the schema's version stays the same
// and an older TaviType still reads the file.
constexpr const char *kTotals =
    "CREATE TABLE IF NOT EXISTS character_total("
    "  kind TEXT NOT NULL, character TEXT NOT NULL, attempts INTEGER NOT NULL, errors INTEGER NOT NULL,"
    "  UNIQUE(kind, character));"
    "CREATE INDEX IF NOT EXISTS exercise_kind ON exercise(kind, started);"
    "CREATE TRIGGER IF NOT EXISTS tally_total AFTER INSERT ON tally BEGIN"
    "  INSERT INTO character_total(kind, character, attempts, errors)"
    "    SELECT kind, NEW.character, NEW.attempts, NEW.errors FROM exercise WHERE id = NEW.exercise"
    "    ON CONFLICT(kind, character) DO UPDATE SET attempts = attempts + excluded.attempts,"
    "      errors = errors + excluded.errors;"
    "END;";
// The sums of a history kept before them, made once.
constexpr const char *kTotalsFromTallies =
    "INSERT INTO character_total(kind, character, attempts, errors)"
    "  SELECT kind, character, SUM(attempts), SUM(errors) FROM tally JOIN exercise ON exercise.id = tally.exercise"
    "  GROUP BY kind, character ORDER BY MIN(tally.rowid);";
// Only prepared, never stepped: SQLite looks up table and column names while it prepares, so a
// missing one already shows there. The other statements of this kind are used the same way.
constexpr const char *kTotalsFit = "SELECT kind, character, attempts, errors FROM character_total LIMIT 0";

// Version 2: what each exercise's keys came to; NULL in the rows kept before.
constexpr const char *kKeyColumnNames = "keys, key_ms, committed, fewest_keys, text_characters, ime_backspaces,"
                                        " taken_back, reselections, word_characters, wasted_keys";
// ALTER TABLE has no IF NOT EXISTS for columns, so this may run only on a table that lacks them,
// which hasKeyColumns() finds out first. The names must stay in step with kKeyColumnNames, which
// the INSERT and the SELECTs are built from.
constexpr const char *kKeyColumns = "ALTER TABLE exercise ADD COLUMN keys INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN key_ms INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN committed INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN fewest_keys INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN text_characters INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN ime_backspaces INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN taken_back INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN reselections INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN word_characters INTEGER;"
                                    "ALTER TABLE exercise ADD COLUMN wasted_keys INTEGER;";

// Version 3: the texts practised in segments (UTF-8), with their plans and where they
// stand, and every attempt at a segment.
constexpr const char *kTexts =
    "CREATE TABLE IF NOT EXISTS loaded_text("
    "  id INTEGER PRIMARY KEY, title TEXT NOT NULL, source TEXT NOT NULL, served TEXT NOT NULL,"
    "  plan TEXT NOT NULL, round INTEGER NOT NULL, next_segment INTEGER NOT NULL, segments INTEGER NOT NULL,"
    "  used INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS loaded_segment("
    "  text INTEGER NOT NULL REFERENCES loaded_text(id), round INTEGER NOT NULL, segment INTEGER NOT NULL,"
    "  speed INTEGER NOT NULL, passed INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS loaded_segment_of ON loaded_segment(text, round, segment);";
constexpr const char *kTextsFit = "SELECT id, title, source, served, plan, round, next_segment, segments, used"
                                  " FROM loaded_text LIMIT 0";

// Version 4: the learning paths. Each item's record (its text in UTF-8) by the track of
// typing it belongs to, where each path stands, and each path drill's progress.
constexpr const char *kPaths =
    "CREATE TABLE IF NOT EXISTS path_item("
    "  track TEXT NOT NULL, item TEXT NOT NULL, ms REAL NOT NULL, attempts REAL NOT NULL, errors REAL NOT NULL,"
    "  drills INTEGER NOT NULL, PRIMARY KEY(track, item));"
    "CREATE TABLE IF NOT EXISTS path_state("
    "  path TEXT PRIMARY KEY, unlocked INTEGER NOT NULL, target_ms REAL NOT NULL);"
    "CREATE TABLE IF NOT EXISTS path_drill("
    "  path TEXT NOT NULL, started INTEGER NOT NULL, unlocked INTEGER NOT NULL, progress REAL NOT NULL);"
    "CREATE INDEX IF NOT EXISTS path_drill_of ON path_drill(path, unlocked);";
// One table answers for all three: kPaths makes them inside one transaction, so they come together
// or not at all.
constexpr const char *kPathsFit = "SELECT track, item, ms, attempts, errors, drills FROM path_item LIMIT 0";

// The columns the store reads and writes, one statement a table: a file whose tables do
// not answer them is no history of ours.
constexpr std::array<const char *, 3> kFit{
    "SELECT id, started, kind, lesson, seconds, total, right, wrong, speed FROM exercise LIMIT 0",
    "SELECT exercise, character, attempts, errors FROM tally LIMIT 0",
    "SELECT exercise, expected, typed, times FROM mistake LIMIT 0"};

// A prepared statement, finalised when it goes. A statement that could not be prepared
// steps to the error of its preparation, and its message is taken there and then.
class Statement {
  public:
    // SQLite compiles just the first statement of the text given here; strings that hold several
    // have to go through execute(). The connection must outlive the object, because later errors
    // are read from it.
    Statement(sqlite3 *db, const char *sql) : db_(db)
    {
        result_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
        if (result_ != SQLITE_OK)
            message_ = sqlite3_errmsg(db);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    // A copy would finalise the same handle a second time.
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Tells whether the SQL could be prepared, not how the last step went; for that there is
    // result().
    bool ok() const { return statement_ != nullptr; }
    // Places count from 1, while the columns read back below count from 0. Each bind returns the
    // statement, so that calls can be chained up to step().
    Statement &bind(int at, std::int64_t value)
    {
        sqlite3_bind_int64(statement_, at, value);
        return *this;
    }
    // A name of its own rather than a third overload: with both a 64-bit integer and a double to
    // choose from, binding a plain int would be ambiguous. A double given to bind() would lose its
    // fraction.
    Statement &bindReal(int at, double value)
    {
        sqlite3_bind_double(statement_, at, value);
        return *this;
    }
    Statement &bind(int at, const std::string &text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy. Callers bind temporaries such as the
        // result of gbkToUtf8(), which are gone by the time the statement steps.
        sqlite3_bind_text(statement_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error, whose message `error()` then holds.
    int step()
    {
        if (!statement_)
            return result_;
        result_ = sqlite3_step(statement_);
        if (result_ != SQLITE_ROW && result_ != SQLITE_DONE)
            message_ = sqlite3_errmsg(db_);
        return result_;
    }
    void reset()
    {
        // Only the SQLite side starts afresh; result_ and message_ keep what the last step left.
        // add() counts on that, since it resets a statement before it reads why that statement
        // failed. The bindings are cleared too, so each round must bind every place again or leave
        // it NULL.
        if (!statement_)
            return;
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    const std::string &error() const { return message_; }
    int result() const { return result_; }
    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string text(int column) const
    {
        // The text is asked for before its length, because the first call may convert the value
        // and so change the number of bytes. NULL comes back as an empty string, and a zero byte
        // inside the text does not cut it short.
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : "";
    }

  private:
    sqlite3 *db_;
    sqlite3_stmt *statement_ = nullptr;
    int result_ = SQLITE_OK;
    std::string message_;
};

// The result of `sql`, with SQLite's message taken at once when it failed.
int execute(sqlite3 *db, const char *sql, std::string *error = nullptr)
{
    char *message = nullptr;
    // Runs every statement in the string and stops at the first that fails, leaving the earlier
    // ones done. Strings that must hold together therefore need a transaction around them. The
    // result is 0 (SQLITE_OK) on success, which lets callers test it as a condition.
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (result != SQLITE_OK && error)
        *error = message ? message : sqlite3_errmsg(db);
    // The message was allocated by SQLite and has to be freed by it; with no message this does
    // nothing.
    sqlite3_free(message);
    return result;
}

bool isBusy(int result)
{
    // Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xFF is 5, SQLITE_BUSY.
    const int primary = result & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Keeps damage apart from other failures, since open() moves a damaged file away but leaves a busy
// or unreachable one where it is.
bool isDamage(int result)
{
    const int primary = result & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What SQLite's check and the store's tables say of an open file.
struct Verdict {
    HistoryStore::Problem problem = HistoryStore::Problem::None;
    std::string detail;
    bool empty = false; // no tables at all: a new history
};

// Asks in a fixed order: is the file sound, is its schema one this program knows, has it tables at
// all, and do those have the expected columns. The first answer that settles the matter is
// returned. Its statements are finalised on return, so the caller may close the connection
// straight away.
Verdict judgeFile(sqlite3 *db)
{
    // For a statement that gave no row. The message is copied into the verdict, as the statement
    // will be gone when the caller reads it.
    const auto failed = [](int result, const Statement &statement) {
        const Problem problem = isBusy(result)     ? Problem::Busy
                                : isDamage(result) ? Problem::Damaged
                                                   : Problem::CannotOpen;
        return Verdict{problem, statement.error()};
    };
    Statement check(db, "PRAGMA quick_check");
    if (const int result = check.step(); result != SQLITE_ROW)
        return failed(result, check);
    // A sound file gives the single row "ok"; otherwise the first row describes the first problem
    // found, and that becomes the detail.
    if (check.text(0) != "ok")
        return {Problem::Damaged, check.text(0)};
    Statement version(db, "PRAGMA user_version");
    if (const int result = version.step(); result != SQLITE_ROW)
        return failed(result, version);
    // An older version is no obstacle, as prepareForWriting() adds what is missing. The question
    // comes before the one about columns, so that a newer file is reported as newer even if its
    // tables have changed.
    if (version.integer(0) > kHistorySchemaVersion)
        return {Problem::Newer, {}};
    Statement tables(db, "SELECT count(*) FROM sqlite_master");
    if (const int result = tables.step(); result != SQLITE_ROW)
        return failed(result, tables);
    // Has to come before the columns are tried: a file SQLite has just created has no tables and
    // would otherwise be taken for somebody else's.
    if (tables.integer(0) == 0)
        return {Problem::None, {}, true};
    for (const char *sql : kFit)
        if (Statement fit(db, sql); !fit.ok())
            return {Problem::NotOurs, fit.error()};
    return {};
}

struct stat statOf(const std::string &path, bool *found)
{
    // Zeroed, so that the mode of a missing file has no write bits. lstat() looks at a symbolic
    // link itself, so a link that leads nowhere still counts as existing.
    struct stat info {};
    *found = ::lstat(path.c_str(), &info) == 0;
    return info;
}

bool exists(const std::string &path)
{
    bool found = false;
    statOf(path, &found);
    return found;
}

// Whether this process may write `path` (a file or a folder). For root access() allows
// anything, so a file nobody may write counts as read-only too.
bool writable(const std::string &path)
{
    bool found = false;
    const struct stat info = statOf(path, &found);
    // The mask holds the write bits of owner, group and others: 0644 & 0222 leaves 0200, writable,
    // while 0444 & 0222 leaves 0 and makes the file read-only even for root.
    return found && ::access(path.c_str(), W_OK) == 0 && (info.st_mode & 0222) != 0;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    // "history.db" gives ".", "/history.db" gives "/", and "/home/history.db" gives "/home".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A file name as the path of an SQLite URI.
std::string uriPath(const std::string &path)
{
    std::string out;
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            // Room for the percent sign, two hexadecimal digits and the closing zero. "a#1.db"
            // becomes "a%231.db"; left alone, the # would end the path and a ? would begin the
            // parameters.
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
    // Neither way follows a symbolic link: SQLite refuses to open one. Only the writing way
    // creates a missing file, and it takes the path as it is, so the escaping is for the URI
    // alone.
    const int result =
        readOnly ? sqlite3_open_v2(("file:" + uriPath(path) + "?immutable=1").c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr)
                 : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    // SQLite usually hands back a connection even when opening fails. It holds the message and
    // must still be closed; without one, the text for the bare result code has to do.
    if (result != SQLITE_OK) {
        *error = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close(db);
        return nullptr;
    }
    // Another copy writing at the same moment: wait a little before calling it busy.
    sqlite3_busy_timeout(db, 2000);
    return db;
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
    // Two files set aside within the same second get different names: the second ends in "-2", the
    // next in "-3". This matters because rename() would silently replace a file already there.
    for (int n = 2; exists(target); ++n)
        target = path + ".set-aside-" + stamp + "-" + std::to_string(n);
    // An empty name tells the caller that nothing was moved and the path is still taken.
    if (std::rename(path.c_str(), target.c_str()) != 0)
        return {};
    // SQLite finds these files by the database's name. The -wal file may hold changes not yet in
    // the main file, so it has to go along, and left behind it would lie beside the new history
    // made under the old name.
    for (const char *journal : {"-wal", "-shm"})
        if (exists(path + journal))
            std::rename((path + journal).c_str(), (target + journal).c_str());
    return target;
}

bool hasTotals(sqlite3 *db)
{
    return Statement(db, kTotalsFit).ok();
}

// The key columns of a row from `first` on; none where the exercise was kept without them.
std::optional<KeyRecord> keysAt(const Statement &row, int first)
{
    // The first column speaks for all ten, since add() binds either the whole record or none of
    // it.
    if (row.isNull(first))
        return std::nullopt;
    const auto at = [&](int i) { return static_cast<int>(row.integer(first + i)); };
    // The second column, key_ms, is taken at its full 64 bits; the others are narrowed to int. The
    // order is that of kKeyColumnNames.
    return KeyRecord{at(0), row.integer(first + 1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
}

bool hasTextTables(sqlite3 *db)
{
    return Statement(db, kTextsFit).ok();
}

bool hasPathTables(sqlite3 *db)
{
    return Statement(db, kPathsFit).ok();
}

// Writes the records of a track's items, each in place of what it was.
int writeItems(sqlite3 *db, const std::string &track, const ItemRecords &items, std::string *error)
{
    // The primary key is track and item together, so a row of the same pair is replaced and the
    // track's other items stay. No transaction is opened here: both callers already have one,
    // which makes a failure halfway leave nothing behind.
    Statement upsert(db, "INSERT OR REPLACE INTO path_item(track, item, ms, attempts, errors, drills)"
                         " VALUES(?, ?, ?, ?, ?, ?)");
    for (const auto &[item, r] : items) {
        upsert.bind(1, track).bind(2, gbkToUtf8(item)).bindReal(3, r.ms).bindReal(4, r.attempts).bindReal(5, r.errors);
        if (upsert.bind(6, r.drills).step() != SQLITE_DONE) {
            *error = upsert.error();
            return upsert.result();
        }
        upsert.reset();
    }
    // Must be SQLITE_OK and not the SQLITE_DONE of the last step: rebuildItems() takes any result
    // other than 0 for a failure.
    return SQLITE_OK;
}

// The items' records of a history kept before the paths, made from its exercises in the
// order they were kept: each character taken at its exercise's pace.
int rebuildItems(sqlite3 *db, std::string *error)
{
    std::map<std::string, ItemRecords> tracks;
    // The order brings the rows of one exercise together, which the grouping below depends on, and
    // keeps the exercises in the sequence they were added.
    Statement rows(db, "SELECT exercise.id, kind, speed, character, attempts, errors FROM exercise"
                       " JOIN tally ON tally.exercise = exercise.id ORDER BY exercise.id, tally.rowid");
    std::int64_t exercise = -1;
    std::string track;
    double meanMs = 0;
    std::vector<CharacterTally> tallies;
    // Hands the finished exercise's tallies to its track's records. It does nothing before the
    // first row, when there is no track yet, and passes over a kind for which trackOfKind() gives
    // an empty name; the tallies are dropped either way, so they cannot slip into the next
    // exercise.
    const auto take = [&] {
        if (!track.empty())
            takeTallies(tracks[track], tallies, meanMs,
                        [&](const GbkString &item) { return belongsToTrack(track, item); });
        tallies.clear();
    };
    int result = SQLITE_ROW;
    while ((result = rows.step()) == SQLITE_ROW) {
        // A new id means the previous exercise is complete, so it is taken before track and meanMs
        // are overwritten.
        if (rows.integer(0) != exercise) {
            take();
            exercise = rows.integer(0);
            track = trackOfKind(rows.text(1));
            const std::int64_t speed = rows.integer(2);
            // A speed of 40 gives 60000 / 40 = 1500 ms a character. A speed of 0 would divide by
            // zero, so it gives a mean of 0.
            meanMs = speed > 0 ? 60000.0 / static_cast<double>(speed) : 0;
        }
        tallies.push_back(
            {utf8ToGbk(rows.text(3)), static_cast<int>(rows.integer(4)), static_cast<int>(rows.integer(5))});
    }
    if (result != SQLITE_DONE) {
        *error = rows.error();
        return result;
    }
    // No change of id follows the last exercise, so it is taken here.
    take();
    for (const auto &[name, items] : tracks)
        if (const int written = writeItems(db, name, items, error))
            return written;
    return SQLITE_OK;
}

bool hasKeyColumns(sqlite3 *db)
{
    return Statement(db, (std::string("SELECT ") + kKeyColumnNames + " FROM exercise LIMIT 0").c_str()).ok();
}

// The tables of a new history, the sums and the key columns a history lacks (one
// transaction, which also sets the version), and the journal mode of every history, once
// the file is accepted.
int prepareForWriting(sqlite3 *db, bool empty, std::string *error)
{
    // Comes before BEGIN, because SQLite cannot change to or from WAL inside a transaction.
    if (const int result = execute(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error))
        return result;
    // Each part is looked for by itself and not by the version number, so a file gets exactly what
    // it lacks. When nothing is lacking, the function returns without taking the write lock.
    const bool addTotals = empty || !hasTotals(db);
    const bool addKeys = empty || !hasKeyColumns(db);
    const bool addTexts = empty || !hasTextTables(db);
    const bool addPaths = empty || !hasPathTables(db);
    if (!addTotals && !addKeys && !addTexts && !addPaths)
        return SQLITE_OK;
    // From here each step runs only if all before it succeeded. The order counts: the base tables
    // must exist before the index and trigger of kTotals, and the path tables before
    // rebuildItems() fills them.
    int result = execute(db, "BEGIN IMMEDIATE", error);
    if (result == SQLITE_OK && empty)
        result = execute(db, kSchema, error);
    if (result == SQLITE_OK && addTotals)
        result = execute(db, kTotals, error);
    // Adds up the tallies already there; the trigger sees only those inserted after it was made,
    // so nothing is counted twice. The rows go in by first appearance, which gives them the rowid
    // order characters() sorts by.
    if (result == SQLITE_OK && addTotals && !empty)
        result = execute(db, kTotalsFromTallies, error);
    if (result == SQLITE_OK && addKeys)
        result = execute(db, kKeyColumns, error);
    if (result == SQLITE_OK && addTexts)
        result = execute(db, kTexts, error);
    if (result == SQLITE_OK && addPaths)
        result = execute(db, kPaths, error);
    if (result == SQLITE_OK && addPaths && !empty)
        result = rebuildItems(db, error);
    // Set inside the transaction, so the file never carries the new number without the new tables.
    if (result == SQLITE_OK)
        result = execute(db, ("PRAGMA user_version=" + std::to_string(kHistorySchemaVersion)).c_str(), error);
    if (result == SQLITE_OK)
        return execute(db, "COMMIT", error);
    execute(db, "ROLLBACK");
    return result;
}

} // namespace

HistoryStore::Opening HistoryStore::open(const std::string &path)
{
    Opening opening;
    const bool found = exists(path);
    // A missing file is no problem as long as it can be created, which takes a writable folder.
    if (!found && !writable(folderOf(path))) {
        opening.problem = Problem::CannotOpen;
        opening.detail = "the folder cannot be written";
        return opening;
    }
    // Writing needs the folder as well as the file, since SQLite puts its -wal and -shm files
    // beside it. A writable file in a locked folder is therefore opened read-only.
    const bool readOnly = found && (!writable(path) || !writable(folderOf(path)));
    sqlite3 *db = openFile(path, readOnly, &opening.detail);
    if (!db) {
        opening.problem = Problem::CannotOpen;
        return opening;
    }
    Verdict verdict = judgeFile(db);
    const bool notOurs =
        verdict.problem == Problem::Damaged || verdict.problem == Problem::NotOurs || verdict.problem == Problem::Newer;
    // Only these three move the file away. A busy file, or one that failed for another reason, may
    // be a perfectly good history and stays in place.
    if (notOurs) {
        // Closed before the renaming, so that no connection still works on the files under their
        // old names.
        sqlite3_close(db);
        opening.problem = verdict.problem;
        opening.detail = verdict.detail;
        opening.setAsideAs = readOnly ? std::string() : setAside(path);
        if (opening.setAsideAs.empty())
            return opening; // it stays where it is: no history now
        // The path is free now, so SQLite creates an empty file there, and the second judgement
        // finds it empty and gets it the full schema. opening.problem keeps the first verdict, so
        // the caller can receive a working store together with the reason the old file was set
        // aside.
        db = openFile(path, false, &opening.detail);
        if (!db)
            return opening;
        verdict = judgeFile(db);
    }
    std::string error;
    // SQLITE_ERROR only marks the failure here; below, the verdict's own problem and detail are
    // reported in its place.
    int result = verdict.problem == Problem::None ? SQLITE_OK : SQLITE_ERROR;
    if (result == SQLITE_OK && !readOnly)
        result = prepareForWriting(db, verdict.empty, &error);
    if (result != SQLITE_OK) {
        sqlite3_close(db);
        // When a file was set aside, the reason for that is already recorded and is not
        // overwritten by a later failure.
        if (opening.problem == Problem::None) {
            opening.problem = verdict.problem != Problem::None ? verdict.problem
                              : isBusy(result)                 ? Problem::Busy
                                                               : Problem::CannotOpen;
            opening.detail = verdict.problem != Problem::None ? verdict.detail : error;
        }
        return opening;
    }
    // The check read every page of the file: none of it need stay in memory.
    sqlite3_db_release_memory(db);
    // Asked after the preparation, so a history just brought up to date has everything. Only a
    // read-only one can lack a part, which is why the reading methods check these flags and the
    // writing ones do not.
    opening.store.reset(
        new HistoryStore(db, readOnly, hasTotals(db), hasKeyColumns(db), hasTextTables(db), hasPathTables(db)));
    return opening;
}

HistoryStore::~HistoryStore()
{
    sqlite3_close(db_);
}

// Stores an exercise with its tallies and mistakes in one transaction, so that it is kept whole or
// not at all.
HistoryStore::Saved HistoryStore::add(const ExerciseRecord &record, std::string *error)
{
    if (readOnly_)
        return Saved::ReadOnly;
    std::string message;
    const auto failed = [&](int result) {
        if (error)
            *error = message;
        return isBusy(result) ? Saved::Busy : (result & 0xFF) == SQLITE_READONLY ? Saved::ReadOnly : Saved::Failed;
    };
    // IMMEDIATE takes the write lock at once. If another program is writing, that shows here,
    // after the busy timeout and before anything has been inserted.
    if (const int result = execute(db_, "BEGIN IMMEDIATE", &message))
        return failed(result);
    // Eighteen places: the eight columns named here and the ten of kKeyColumnNames, bound in that
    // order below.
    Statement exercise(
        db_, (std::string("INSERT INTO exercise(started, kind, lesson, seconds, total, right, wrong, speed, ") +
              kKeyColumnNames + ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                 .c_str());
    exercise.bind(1, record.started).bind(2, record.kind).bind(3, record.lesson).bind(4, record.seconds);
    exercise.bind(5, record.total).bind(6, record.right).bind(7, record.wrong).bind(8, record.speed);
    if (const std::optional<KeyRecord> &k = record.keys) {
        exercise.bind(9, k->keys).bind(10, k->keyMs).bind(11, k->committed).bind(12, k->fewestKeys);
        exercise.bind(13, k->textCharacters).bind(14, k->imeBackspaces).bind(15, k->takenBack);
        exercise.bind(16, k->reselections).bind(17, k->wordCharacters).bind(18, k->wastedKeys);
    } // else NULL, as SQLite binds an unbound place
    // Points to the first statement that failed; once it is set, both loops stop and its message
    // and result are used for the answer.
    Statement *failing = exercise.step() == SQLITE_DONE ? nullptr : &exercise;
    // Read now, because each tally and mistake inserted below would replace it with a rowid of its
    // own. The exercise also has to go in before its tallies: the trigger takes the kind from its
    // row, and without that row would add nothing to the sums.
    const std::int64_t id = sqlite3_last_insert_rowid(db_);
    Statement tally(db_, "INSERT INTO tally(exercise, character, attempts, errors) VALUES(?, ?, ?, ?)");
    for (std::size_t i = 0; !failing && i < record.characters.size(); ++i) {
        const CharacterTally &t = record.characters[i];
        if (tally.bind(1, id).bind(2, gbkToUtf8(t.character)).bind(3, t.attempts).bind(4, t.errors).step() !=
            SQLITE_DONE)
            failing = &tally;
        tally.reset();
    }
    Statement mistake(db_, "INSERT INTO mistake(exercise, expected, typed, times) VALUES(?, ?, ?, ?)");
    for (std::size_t i = 0; !failing && i < record.mistakes.size(); ++i) {
        const MistakeTally &m = record.mistakes[i];
        if (mistake.bind(1, id).bind(2, gbkToUtf8(m.expected)).bind(3, gbkToUtf8(m.typed)).bind(4, m.times).step() !=
            SQLITE_DONE)
            failing = &mistake;
        mistake.reset();
    }
    if (failing) {
        message = failing->error();
        execute(db_, "ROLLBACK");
        return failed(failing->result());
    }
    if (const int committed = execute(db_, "COMMIT", &message)) {
        // A COMMIT that finds the database busy leaves the transaction open, and the next BEGIN on
        // this connection would then fail.
        execute(db_, "ROLLBACK");
        return failed(committed);
    }
    return Saved::Yes;
}

std::vector<ExerciseRecord> HistoryStore::exercises() const
{
    std::vector<ExerciseRecord> all;
    Statement rows(db_,
                   (std::string("SELECT started, kind, lesson, seconds, total, right, wrong, speed") +
                    (hasKeys_ ? std::string(", ") + kKeyColumnNames : std::string()) + " FROM exercise ORDER BY id")
                       .c_str());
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
        // Columns 0 to 7 are the fixed ones, so the key columns, if asked for, begin at 8; in
        // progress() four columns come first and they begin at 4.
        if (hasKeys_)
            e.keys = keysAt(rows, 8);
        all.push_back(std::move(e));
    }
    return all;
}

std::vector<ProgressRecord> HistoryStore::progress(const std::string &kind) const
{
    std::vector<ProgressRecord> points;
    Statement rows(db_, (std::string("SELECT started, speed, right, total") +
                         (hasKeys_ ? std::string(", ") + kKeyColumnNames : std::string()) +
                         " FROM exercise WHERE kind = ? ORDER BY started, id")
                            .c_str());
    rows.bind(1, kind);
    while (rows.step() == SQLITE_ROW)
        points.push_back({rows.integer(0), static_cast<int>(rows.integer(1)), static_cast<int>(rows.integer(2)),
                          static_cast<int>(rows.integer(3)), hasKeys_ ? keysAt(rows, 4) : std::nullopt});
    return points;
}

// An empty history gives zeros, as COALESCE turns the NULL sum of no rows into 0. Exercises at
// 23:50 and 00:10 local time count as two days, and several on one date as one.
PracticeTotals HistoryStore::practice() const
{
    // Days as the learner's clock counts them.
    Statement totals(db_, "SELECT COALESCE(SUM(seconds), 0),"
                          " COUNT(DISTINCT date(started, 'unixepoch', 'localtime')) FROM exercise");
    if (totals.step() != SQLITE_ROW)
        return {};
    return {totals.integer(0), static_cast<int>(totals.integer(1))};
}

std::vector<CharacterTally> HistoryStore::characters(const std::vector<std::string> &kinds) const
{
    std::vector<CharacterTally> tallies;
    // Without kinds the CASE built below would have no WHEN, which is not valid SQL.
    if (kinds.empty())
        return tallies;
    // In the order of the kinds asked for, then in the order the characters first came.
    std::string places, order = "CASE kind";
    // Numbered places let one bound value serve both lists. Two kinds give "?1, ?2" and "CASE kind
    // WHEN ?1 THEN 1 WHEN ?2 THEN 2".
    for (std::size_t k = 1; k <= kinds.size(); ++k) {
        places += (k > 1 ? ", ?" : "?") + std::to_string(k);
        order += " WHEN ?" + std::to_string(k) + " THEN " + std::to_string(k);
    }
    // The factor is 2^40, so a kind's place outweighs any rowid below that: rowid 5 of the first
    // kind gives 1099511627781, which still sorts before rowid 1 of the second, 2199023255553.
    order += " END * 1099511627776 + rowid";
    // A history that cannot be written and was kept before the sums: summed from its tallies.
    const std::string source = hasTotals_ ? "character_total"
                                          : "(SELECT exercise.kind AS kind, character, attempts, errors, tally.rowid AS"
                                            " rowid FROM tally JOIN exercise ON exercise.id = tally.exercise)";
    // A character practised in several of the kinds comes out once, with its sums added together,
    // at the earliest place it has in any of them.
    const std::string sql = "SELECT character, SUM(attempts), SUM(errors) FROM " + source + " WHERE kind IN (" +
                            places + ") GROUP BY character ORDER BY MIN(" + order + ")";
    Statement rows(db_, sql.c_str());
    for (std::size_t k = 0; k < kinds.size(); ++k)
        rows.bind(static_cast<int>(k + 1), kinds[k]);
    while (rows.step() == SQLITE_ROW)
        tallies.push_back(
            {utf8ToGbk(rows.text(0)), static_cast<int>(rows.integer(1)), static_cast<int>(rows.integer(2))});
    return tallies;
}

// Equal pairs of expected and typed are added up over all exercises of the kind and listed in the
// order each pair was first made.
std::vector<MistakeTally> HistoryStore::mistakes(const std::string &kind) const
{
    std::vector<MistakeTally> all;
    Statement rows(db_,
                   "SELECT expected, typed, SUM(times) FROM mistake JOIN exercise ON exercise.id = mistake.exercise"
                   " WHERE kind = ? GROUP BY expected, typed ORDER BY MIN(mistake.rowid)");
    rows.bind(1, kind);
    while (rows.step() == SQLITE_ROW)
        all.push_back({utf8ToGbk(rows.text(0)), utf8ToGbk(rows.text(1)), static_cast<int>(rows.integer(2))});
    return all;
}

// Runs one write and turns its result into a Saved. Both SQLITE_DONE, from a step, and SQLITE_OK,
// from execute(), count as success. It opens no transaction, so a single statement commits by
// itself; several that belong together go through changeAll().
HistoryStore::Saved HistoryStore::change(const std::function<int(std::string &message)> &statement, std::string *error)
{
    if (readOnly_) // a store that may be written has every table
        return Saved::ReadOnly;
    std::string message;
    const int result = statement(message);
    if (result == SQLITE_DONE || result == SQLITE_OK)
        return Saved::Yes;
    if (error)
        *error = message;
    return isBusy(result) ? Saved::Busy : (result & 0xFF) == SQLITE_READONLY ? Saved::ReadOnly : Saved::Failed;
}

HistoryStore::Saved HistoryStore::changeAll(const std::function<int(std::string &message)> &statements,
                                            std::string *error)
{
    return change(
        [&](std::string &message) {
            int result = execute(db_, "BEGIN IMMEDIATE", &message);
            if (result == SQLITE_OK)
                result = statements(message);
            // The result of COMMIT takes the place of the statements' own, so Saved::Yes means the
            // changes were really committed.
            if (result == SQLITE_OK || result == SQLITE_DONE)
                result = execute(db_, "COMMIT", &message);
            // Called without a place for its message, so the reason for the failure is kept. If
            // BEGIN itself failed there is no transaction to undo, and this does nothing more than
            // return an error that is ignored.
            if (result != SQLITE_OK)
                execute(db_, "ROLLBACK");
            return result;
        },
        error);
}

// Writes the new row's id back into the caller's record, for keepLoadedProgress() and
// addSegmentAttempt() to name the text by. The title is stored as given, while source and served
// are converted.
HistoryStore::Saved HistoryStore::addLoadedText(LoadedTextRecord &text, std::string *error)
{
    return change(
        [&](std::string &message) {
            Statement insert(db_, "INSERT INTO loaded_text(title, source, served, plan, round, next_segment, segments,"
                                  " used) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
            insert.bind(1, text.title).bind(2, gbkToUtf8(text.source)).bind(3, gbkToUtf8(text.served));
            insert.bind(4, planText(text.plan)).bind(5, text.round).bind(6, text.nextSegment);
            insert.bind(7, text.segments).bind(8, text.used);
            const int result = insert.step();
            message = insert.error();
            text.id = sqlite3_last_insert_rowid(db_);
            return result;
        },
        error);
}

// Changes only where the text stands; title, source and plan stay as they were added. An id that
// matches no row changes nothing and still gives Saved::Yes.
HistoryStore::Saved HistoryStore::keepLoadedProgress(const LoadedTextRecord &text, std::string *error)
{
    return change(
        [&](std::string &message) {
            Statement update(db_, "UPDATE loaded_text SET served = COALESCE(?, served), round = ?, next_segment = ?,"
                                  " segments = ?, used = ? WHERE id = ?");
            if (!text.served.empty()) // else NULL: the order stays
                update.bind(1, gbkToUtf8(text.served));
            update.bind(2, text.round).bind(3, text.nextSegment);
            update.bind(4, text.segments).bind(5, text.used).bind(6, text.id);
            const int result = update.step();
            message = update.error();
            return result;
        },
        error);
}

// The most recently used come first, and of equals the one added last. The two texts themselves
// are left empty in these records, so that a list does not load every text in full; loadedText()
// fetches them for one id. Such a record can still go to keepLoadedProgress(), which leaves the
// stored order alone when served is empty.
std::vector<LoadedTextRecord> HistoryStore::loadedTexts() const
{
    std::vector<LoadedTextRecord> texts;
    if (!hasTexts_)
        return texts;
    Statement rows(db_, "SELECT id, title, plan, round, next_segment, segments, used FROM loaded_text"
                        " ORDER BY used DESC, id DESC");
    while (rows.step() == SQLITE_ROW)
        texts.push_back({rows.integer(0),
                         rows.text(1),
                         {},
                         {},
                         planFromText(rows.text(2)),
                         static_cast<int>(rows.integer(3)),
                         static_cast<int>(rows.integer(4)),
                         static_cast<int>(rows.integer(5)),
                         rows.integer(6)});
    return texts;
}

std::optional<LoadedTextRecord> HistoryStore::loadedText(std::int64_t id) const
{
    if (!hasTexts_)
        return std::nullopt;
    Statement row(db_, "SELECT id, title, source, served, plan, round, next_segment, segments, used FROM loaded_text"
                       " WHERE id = ?");
    row.bind(1, id);
    if (row.step() != SQLITE_ROW)
        return std::nullopt;
    return LoadedTextRecord{row.integer(0),
                            row.text(1),
                            utf8ToGbk(row.text(2)),
                            utf8ToGbk(row.text(3)),
                            planFromText(row.text(4)),
                            static_cast<int>(row.integer(5)),
                            static_cast<int>(row.integer(6)),
                            static_cast<int>(row.integer(7)),
                            row.integer(8)};
}

HistoryStore::Saved HistoryStore::addSegmentAttempt(std::int64_t text, int round, int segment, int speed, bool passed,
                                                    std::string *error)
{
    return change(
        [&](std::string &message) {
            Statement insert(db_,
                             "INSERT INTO loaded_segment(text, round, segment, speed, passed) VALUES(?, ?, ?, ?, ?)");
            insert.bind(1, text).bind(2, round).bind(3, segment).bind(4, speed).bind(5, passed ? 1 : 0);
            const int result = insert.step();
            message = insert.error();
            return result;
        },
        error);
}

// Counts failed attempts along with passed ones, within the given round only. With no attempts yet
// the speed is 0, since MAX over no rows is NULL.
SegmentAttempts HistoryStore::segmentAttempts(std::int64_t text, int round, int segment) const
{
    if (!hasTexts_)
        return {};
    Statement row(db_, "SELECT COUNT(*), COALESCE(MAX(speed), 0) FROM loaded_segment"
                       " WHERE text = ? AND round = ? AND segment = ?");
    row.bind(1, text).bind(2, round).bind(3, segment);
    if (row.step() != SQLITE_ROW)
        return {};
    return {static_cast<int>(row.integer(0)), static_cast<int>(row.integer(1))};
}

ItemRecords HistoryStore::itemRecords(const std::string &track) const
{
    ItemRecords items;
    if (!hasPaths_)
        return items;
    Statement rows(db_, "SELECT item, ms, attempts, errors, drills FROM path_item WHERE track = ?");
    rows.bind(1, track);
    while (rows.step() == SQLITE_ROW)
        items[utf8ToGbk(rows.text(0))] = {rows.real(1), rows.real(2), rows.real(3), static_cast<int>(rows.integer(4))};
    return items;
}

// Items not in the given records keep their rows. The whole set is written in one transaction, so
// a failure leaves every record as it was.
HistoryStore::Saved HistoryStore::keepItems(const std::string &track, const ItemRecords &items, std::string *error)
{
    return changeAll([&](std::string &message) { return writeItems(db_, track, items, &message); }, error);
}

std::optional<PathState> HistoryStore::pathState(const std::string &path) const
{
    if (!hasPaths_)
        return std::nullopt;
    Statement row(db_, "SELECT unlocked, target_ms FROM path_state WHERE path = ?");
    row.bind(1, path);
    if (row.step() != SQLITE_ROW)
        return std::nullopt;
    return PathState{static_cast<int>(row.integer(0)), row.real(1)};
}

// The path's state and the drill that led to it are saved together, so neither is kept without the
// other.
HistoryStore::Saved HistoryStore::keepPathDrill(const std::string &path, const PathState &state, std::int64_t started,
                                                double progress, std::string *error)
{
    return changeAll(
        [&](std::string &message) {
            Statement keep(db_, "INSERT OR REPLACE INTO path_state(path, unlocked, target_ms) VALUES(?, ?, ?)");
            if (keep.bind(1, path).bind(2, state.unlocked).bindReal(3, state.targetMs).step() != SQLITE_DONE) {
                message = keep.error();
                return keep.result();
            }
            // SQLITE_OK makes changeAll() commit the state just written.
            if (started == 0) // the target changed, no drill
                return SQLITE_OK;
            Statement drill(db_, "INSERT INTO path_drill(path, started, unlocked, progress) VALUES(?, ?, ?, ?)");
            const int result =
                drill.bind(1, path).bind(2, started).bind(3, state.unlocked).bindReal(4, progress).step();
            message = drill.error();
            return result;
        },
        error);
}

// Gives the progress of the latest drills done with this many unlocked, oldest first. The query
// takes the newest rows and each is put in front of those before it: with rowids 4 to 9 and last =
// 3 it reads 9, 8, 7 and returns the values of 7, 8, 9. Ascending order with the same limit would
// give the oldest three instead.
std::vector<double> HistoryStore::pathProgress(const std::string &path, int unlocked, int last) const
{
    std::vector<double> progress;
    if (!hasPaths_)
        return progress;
    Statement rows(db_, "SELECT progress FROM path_drill WHERE path = ? AND unlocked = ? ORDER BY rowid DESC LIMIT ?");
    rows.bind(1, path).bind(2, unlocked).bind(3, last);
    while (rows.step() == SQLITE_ROW)
        progress.insert(progress.begin(), rows.real(0));
    return progress;
}

} // namespace tavi
