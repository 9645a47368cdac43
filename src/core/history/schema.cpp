// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/schema.h"

#include "history/itemrows.h"
#include "history/memoryrows.h"
#include "text/gbk.h"

#include <array>
#include <map>
#include <vector>

namespace tavi {

namespace {

// Version 1: the exercises, with what was asked and missed in each.
constexpr const char *kExercises = "CREATE TABLE IF NOT EXISTS exercise("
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

// Every way a character was mistyped, summed per kind in the order first kept, by the
// database itself as mistakes are added, as the characters' tries are: what the lists of
// mistakes and the keyboard of the history window read, at the same cost after ten years
// as after a week.
constexpr const char *kMistakeTotals =
    "CREATE TABLE IF NOT EXISTS mistake_total("
    "  kind TEXT NOT NULL, expected TEXT NOT NULL, typed TEXT NOT NULL, times INTEGER NOT NULL,"
    "  UNIQUE(kind, expected, typed));"
    "CREATE TRIGGER IF NOT EXISTS mistake_sum AFTER INSERT ON mistake BEGIN"
    "  INSERT INTO mistake_total(kind, expected, typed, times)"
    "    SELECT kind, NEW.expected, NEW.typed, NEW.times FROM exercise WHERE id = NEW.exercise"
    "    ON CONFLICT(kind, expected, typed) DO UPDATE SET times = times + excluded.times;"
    "END;";
constexpr const char *kMistakeTotalsFromMistakes =
    "INSERT INTO mistake_total(kind, expected, typed, times)"
    "  SELECT kind, expected, typed, SUM(times) FROM mistake JOIN exercise ON exercise.id = mistake.exercise"
    "  GROUP BY kind, expected, typed ORDER BY MIN(mistake.rowid);";

// Version 2: what each exercise's keys came to; NULL in the rows kept before.
constexpr std::array<const char *, 10> kKeyColumns{
    "keys",           "key_ms",     "committed",    "fewest_keys",     "text_characters",
    "ime_backspaces", "taken_back", "reselections", "word_characters", "wasted_keys"};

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

// Version 5: the local day each exercise belongs to (days since 1970-01-01, kept as the
// program saw it, so that a later change of time zone moves nothing), and every item's
// memory state for its reviews across days.
constexpr const char *kExerciseDay = "ALTER TABLE exercise ADD COLUMN day INTEGER";
constexpr const char *kMemories =
    "CREATE INDEX IF NOT EXISTS exercise_day ON exercise(day);"
    "CREATE TABLE IF NOT EXISTS item_memory("
    "  track TEXT NOT NULL, item TEXT NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
    "  last_review INTEGER NOT NULL, due INTEGER NOT NULL, reviews INTEGER NOT NULL, lapses INTEGER NOT NULL,"
    "  misses INTEGER NOT NULL, clean_streak INTEGER NOT NULL, PRIMARY KEY(track, item));";

// Also version 5: what the keyboard view shows of each kind, summed as exercises are kept
// (each key's tries and misses, each key pressed in another's place), for the kinds whose
// sums have been made once from their whole history.
constexpr const char *kKeySums =
    "CREATE TABLE IF NOT EXISTS key_total("
    "  kind TEXT NOT NULL, key TEXT NOT NULL, asked INTEGER NOT NULL, errors INTEGER NOT NULL,"
    "  PRIMARY KEY(kind, key));"
    "CREATE TABLE IF NOT EXISTS key_miss("
    "  kind TEXT NOT NULL, wanted TEXT NOT NULL, pressed TEXT NOT NULL, times INTEGER NOT NULL,"
    "  UNIQUE(kind, wanted, pressed));"
    "CREATE TABLE IF NOT EXISTS key_sums_made(kind TEXT PRIMARY KEY);";

// Every table of every version with the columns the program reads and writes, and the
// other things the versions name: whatever stands under one of these names must be it.
struct OurTable {
    const char *name;
    const char *fit; // a statement that prepares only where the table has our columns
};
constexpr std::array<OurTable, 14> kTables{{
    {"exercise", "SELECT id, started, kind, lesson, seconds, total, right, wrong, speed FROM exercise"},
    {"tally", "SELECT exercise, character, attempts, errors FROM tally"},
    {"mistake", "SELECT exercise, expected, typed, times FROM mistake"},
    {"character_total", "SELECT kind, character, attempts, errors FROM character_total"},
    {"mistake_total", "SELECT kind, expected, typed, times FROM mistake_total"},
    {"loaded_text", "SELECT id, title, source, served, plan, round, next_segment, segments, used FROM loaded_text"},
    {"loaded_segment", "SELECT text, round, segment, speed, passed FROM loaded_segment"},
    {"path_item", "SELECT track, item, ms, attempts, errors, drills FROM path_item"},
    {"path_state", "SELECT path, unlocked, target_ms FROM path_state"},
    {"path_drill", "SELECT path, started, unlocked, progress FROM path_drill"},
    {"item_memory", "SELECT track, item, stability, difficulty, last_review, due, reviews, lapses, misses,"
                    " clean_streak FROM item_memory"},
    {"key_total", "SELECT kind, key, asked, errors FROM key_total"},
    {"key_miss", "SELECT kind, wanted, pressed, times FROM key_miss"},
    {"key_sums_made", "SELECT kind FROM key_sums_made"},
}};
constexpr std::array<std::pair<const char *, const char *>, 7> kOtherNames{{{"tally_exercise", "index"},
                                                                            {"exercise_kind", "index"},
                                                                            {"tally_total", "trigger"},
                                                                            {"loaded_segment_of", "index"},
                                                                            {"path_drill_of", "index"},
                                                                            {"exercise_day", "index"},
                                                                            {"mistake_sum", "trigger"}}};

} // namespace

SchemaVerdict judgeSchema(sqlite3 *db)
{
    SchemaVerdict verdict;
    std::map<std::string, std::string> types; // every name in the file, and what it is
    Statement names(db, "SELECT name, type FROM sqlite_master");
    while (names.next())
        types[names.text(0)] = names.text(1);
    if (names.failed()) {
        verdict.result = names.result();
        verdict.why = names.error();
        return verdict;
    }
    verdict.empty = types.empty();
    const auto notOurs = [&](std::string why) {
        verdict.ours = false;
        verdict.why = std::move(why);
        return verdict;
    };
    for (const OurTable &table : kTables) {
        const auto found = types.find(table.name);
        if (found == types.end())
            continue;
        if (found->second != "table")
            return notOurs(std::string(table.name) + " is not a table but a " + found->second);
        if (Statement fit(db, std::string(table.fit) + " LIMIT 0"); !fit.ok())
            return notOurs(fit.error());
    }
    for (const auto &[name, type] : kOtherNames)
        if (const auto found = types.find(name); found != types.end() && found->second != type)
            return notOurs(std::string(name) + " is not a " + type + " but a " + found->second);
    const bool hasExercises = types.contains("exercise");
    if (!verdict.empty && (!hasExercises || !types.contains("tally") || !types.contains("mistake")))
        return notOurs("the tables of the exercises are missing");

    int keyColumns = 0;
    bool dayColumn = false;
    Statement columns(db, "SELECT name FROM pragma_table_info('exercise')");
    while (columns.next()) {
        for (const char *key : kKeyColumns)
            keyColumns += columns.text(0) == key ? 1 : 0;
        dayColumn |= columns.text(0) == "day";
    }
    if (columns.failed()) {
        verdict.result = columns.result();
        verdict.why = columns.error();
        return verdict;
    }
    if (keyColumns != 0 && keyColumns != static_cast<int>(kKeyColumns.size()))
        return notOurs("the exercises have some of the key columns, not all");
    verdict.tables = {types.contains("character_total"),
                      keyColumns > 0,
                      types.contains("loaded_text") && types.contains("loaded_segment"),
                      types.contains("path_item") && types.contains("path_state") && types.contains("path_drill"),
                      dayColumn && types.contains("item_memory"),
                      types.contains("mistake_total"),
                      types.contains("key_total") && types.contains("key_miss") && types.contains("key_sums_made")};
    verdict.dayColumn = dayColumn;
    return verdict;
}

int prepareForWriting(sqlite3 *db, const SchemaVerdict &judged, std::string *error)
{
    if (const int result = execute(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error))
        return result;
    const auto complete = [](const HistoryTables &has) {
        return has.totals && has.keys && has.texts && has.paths && has.reviews && has.mistakeTotals && has.keySums;
    };
    if (complete(judged.tables))
        return SQLITE_OK;
    HistoryChange change(db);
    change.run("BEGIN IMMEDIATE");
    // Judged again under the lock: another connection may have made the tables meanwhile.
    const SchemaVerdict found = change.ok() ? judgeSchema(db) : judged;
    if (!found.ours)
        change.fail(SQLITE_ERROR, found.why);
    else if (found.result != SQLITE_OK)
        change.fail(found.result, found.why);
    const HistoryTables &has = found.tables;
    if (change.ok() && complete(has)) {
        change.run("COMMIT");
        return change.ok() ? SQLITE_OK : change.result();
    }
    if (found.empty)
        change.run(kExercises);
    if (!has.totals) {
        change.run(kTotals);
        if (!found.empty)
            change.run(kTotalsFromTallies);
    }
    if (!has.keySums)
        change.run(kKeySums); // made for each kind when first asked for
    if (!has.mistakeTotals) {
        change.run(kMistakeTotals);
        if (!found.empty)
            change.run(kMistakeTotalsFromMistakes);
    }
    if (!has.keys)
        for (const char *column : kKeyColumns)
            change.run(("ALTER TABLE exercise ADD COLUMN " + std::string(column) + " INTEGER").c_str());
    if (!has.texts)
        change.run(kTexts);
    if (!has.paths) {
        change.run(kPaths);
        if (!found.empty && change.ok())
            rebuildItemRecords(change);
    }
    if (!has.reviews) {
        if (!found.dayColumn) {
            change.run(kExerciseDay);
            // An older history's days, once, by the clock of the upgrade.
            change.run(("UPDATE exercise SET day = " + localDaySql("started")).c_str());
        }
        change.run(kMemories);
        if (!found.empty && change.ok())
            rebuildMemoryStates(change);
    }
    change.run(("PRAGMA user_version=" + std::to_string(kHistorySchemaVersion)).c_str());
    change.run("COMMIT");
    if (change.ok())
        return SQLITE_OK;
    execute(db, "ROLLBACK");
    if (error)
        *error = change.error();
    return change.result();
}

} // namespace tavi
