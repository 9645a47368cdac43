// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/places.h"
#include "historyfolder.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace tavi {
namespace {

namespace fs = std::filesystem;
using Problem = History::Problem;

// A history file made from the fixture of a shipped version, as that version left it.
void makeVersion(const std::string &path, int version, const char *change = nullptr)
{
    std::ifstream in(std::string(TAVI_HISTORY_FIXTURES) + "/history-v" + std::to_string(version) + ".sql");
    ASSERT_TRUE(in) << version;
    const std::string sql{std::istreambuf_iterator<char>(in), {}};
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    if (change) {
        EXPECT_EQ(sqlite3_exec(db, change, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

using HistoryVersions = HistoryFolder;

TEST_F(HistoryVersions, EachShippedVersionIsReadWholeAndTakenUpToThisOne)
{
    const LocalClock beijing("CST-8");
    for (int version = 1; version <= kHistorySchemaVersion; ++version) {
        fs::remove(path);
        makeVersion(path, version);
        {
            History::Opening opened = History::open(path);
            ASSERT_TRUE(opened.store) << version << opened.detail;
            EXPECT_EQ(opened.problem, Problem::None) << version;
            EXPECT_TRUE(opened.setAsideAs.empty()) << version;
            const std::vector<ExerciseRecord> all = opened.store->exercises.all().value;
            ASSERT_EQ(all.size(), version == 1 ? 2u : 3u) << version;
            EXPECT_EQ(all[0], (ExerciseRecord{1700000000, "chinese", "Gpz.tav", 90, 30, 28, 2, 20, {}, {}, {}}));
            // Kept before keys were counted: 速度 from its seconds, 30 characters in 90 s.
            EXPECT_DOUBLE_EQ(speedOf(opened.store->exercises.progress("chinese").value.at(0)), 20.0) << version;
            if (version >= 2) {
                EXPECT_EQ(all[2].keys, (KeyRecord{70, 40000, 28, 64, 30, 2, 1, 0, 10, 4})) << version;
            }
            const int de = version == 1 ? 10 : 25;
            EXPECT_EQ(opened.store->exercises.characters({"chinese"}).value,
                      (std::vector<CharacterTally>{{kDe, de, 2}, {kShi, 20, 0}}))
                << version;
            EXPECT_EQ(opened.store->exercises.mistakes("english").value, (std::vector<MistakeTally>{{"f", "g", 1}}));
            const std::vector<LoadedTextRecord> texts = opened.store->texts.all().value;
            ASSERT_EQ(texts.size(), version >= 3 ? 1u : 0u) << version;
            if (version >= 3) {
                EXPECT_EQ(texts[0].title, "春晓");
                EXPECT_EQ(texts[0].plan.targets.mostWrong, 2);
                EXPECT_EQ(opened.store->texts.attempts(texts[0].id, 1, 0).value, (SegmentAttempts{1, 33}));
            }
            // Version 4 kept its items' records; older ones have them made from their exercises.
            const ItemRecords items = opened.store->paths.items("chinese").value;
            ASSERT_TRUE(items.contains(kDe)) << version;
            EXPECT_EQ(items.at(kDe).drills, version == 4 ? 2 : version == 1 ? 1 : 2) << version;
            EXPECT_EQ(opened.store->paths.state("chinese").value,
                      version >= 4 ? std::optional<PathState>(PathState{3, 1500}) : std::nullopt);
            // Version 5 kept its memory states and days; older ones have them made once from
            // their exercises, each on its day by this clock (Beijing's, as the fixture's).
            // 的 was missed in the first and slow in the third; 是 neither missed nor learned.
            const MemoryStates states = opened.store->reviews.states("chinese").value;
            ASSERT_TRUE(states.contains(kDe)) << version;
            EXPECT_FALSE(states.contains(kShi)) << version;
            EXPECT_EQ(states.at(kDe).lastReview, version == 1 ? 19676 : 19678) << version;
            EXPECT_EQ(states.at(kDe).lapses, version == 1 || version == 5 ? 1 : 2) << version;
            EXPECT_TRUE(states.at(kDe).inErrorBook()) << version;
            EXPECT_TRUE(opened.store->reviews.states("english").value.contains("f")) << version;
            std::vector<Day> days;
            for (const DayPractice &d : opened.store->reviews.days(0).value)
                days.push_back(d.day);
            const std::vector<Day> kept =
                version == 1 ? std::vector<Day>{19676, 19677} : std::vector<Day>{19676, 19677, 19678};
            EXPECT_EQ(days, kept) << version;
            EXPECT_EQ(opened.store->exercises.add(drill(1800000000, 1)), kSaved) << version;
        }
        EXPECT_EQ(versionOf(path), kHistorySchemaVersion) << version;
        EXPECT_EQ(History::open(path).store->exercises.all().value.size(), version == 1 ? 3u : 4u) << version;
    }
}

// A later version only added to the file: this one reads it and never writes it.
TEST_F(HistoryVersions, ANewerHistoryWithOurTablesIsReadNotRenamed)
{
    makeVersion(path, 5,
                "CREATE TABLE goal(day INTEGER); ALTER TABLE exercise ADD COLUMN mood TEXT;"
                " PRAGMA user_version=6;");
    onFile(path, "PRAGMA journal_mode=DELETE");
    const std::string before = contents(path);
    {
        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << opened.detail;
        EXPECT_EQ(opened.problem, Problem::Newer);
        EXPECT_TRUE(opened.setAsideAs.empty());
        EXPECT_TRUE(opened.store->readOnly());
        EXPECT_EQ(opened.store->exercises.all().value.size(), 3u);
        EXPECT_EQ(opened.store->paths.state("chinese").value, (PathState{3, 1500}));
        EXPECT_EQ(opened.store->exercises.add(drill(1800000000, 0)), Saved::ReadOnly);
        FinishedExercise finished;
        finished.exercise = drill(1800000000, 0);
        EXPECT_EQ(opened.store->keep(finished), Saved::ReadOnly);
    }
    EXPECT_TRUE(contents(path) == before); // not a byte changed
    EXPECT_EQ(versionOf(path), 6);
    for (const fs::directory_entry &file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().filename().string().find("set-aside"), std::string::npos) << file.path();
}

// Whatever stands where a later version's table, column or index should stand is judged
// before the upgrade: the file is no history of ours, set aside, and a new one begins.
TEST_F(HistoryVersions, AFileWhoseUpgradeCannotFitIsSetAsideWithTheReason)
{
    struct Case {
        int version;
        const char *change;
        const char *reason; // in the detail
    };
    const std::vector<Case> cases{
        {3, "CREATE VIEW path_item AS SELECT 1 AS x", "path_item"},
        {2, "CREATE TABLE path_state(x, y)", "no such column"},
        {1, "ALTER TABLE exercise ADD COLUMN keys TEXT", "key columns"},
        {1, "CREATE TABLE exercise_kind(x)", "exercise_kind"},
        {2, "CREATE VIEW loaded_text AS SELECT 1 AS id", "loaded_text"},
    };
    for (const Case &c : cases) {
        std::system(("rm -f '" + folder + "'/*").c_str());
        makeVersion(path, c.version, c.change);
        onFile(path, "PRAGMA journal_mode=DELETE");
        const std::string before = contents(path);
        History::Opening opened = History::open(path);
        EXPECT_EQ(opened.problem, Problem::NotOurs) << c.change;
        EXPECT_NE(opened.detail.find(c.reason), std::string::npos) << c.change << ": " << opened.detail;
        ASSERT_FALSE(opened.setAsideAs.empty()) << c.change;
        EXPECT_TRUE(contents(opened.setAsideAs) == before) << c.change;
        ASSERT_TRUE(opened.store) << c.change;
        EXPECT_TRUE(opened.store->exercises.all().value.empty()) << c.change;
        EXPECT_EQ(opened.store->exercises.add(drill(5000, 0)), kSaved) << c.change;
        // And the next start uses the new history without a word.
        EXPECT_EQ(History::open(path).problem, Problem::None) << c.change;
    }
}

// An older program renames a newer history it cannot read and begins a nearly empty one;
// this version names the one set aside and takes it back.
TEST_F(HistoryVersions, ASetAsideHistoryWithMoreInItIsNamedAndTakenBack)
{
    const std::string aside = path + ".set-aside-20260101-090000";
    makeVersion(aside, 4);
    makeVersion(path, 1,
                "DELETE FROM tally WHERE exercise = 2; DELETE FROM mistake WHERE exercise = 2;"
                " DELETE FROM exercise WHERE id = 2");
    makeVersion(path + ".set-aside-20250101-090000", 1);                // two exercises: more than the one in use
    std::ofstream(path + ".set-aside-20240101-090000") << "no history"; // nothing to offer
    {
        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << opened.detail;
        EXPECT_EQ(opened.problem, Problem::None);
        ASSERT_EQ(opened.setAsideBefore.size(), 2u);
        EXPECT_EQ(opened.setAsideBefore[0], (SetAsideHistory{aside, 3})); // the largest first
        EXPECT_EQ(opened.setAsideBefore[1].exercises, 2);
    }
    ASSERT_TRUE(takeBackHistory(path, aside));
    EXPECT_FALSE(fs::exists(aside));
    History::Opening back = History::open(path);
    ASSERT_TRUE(back.store) << back.detail;
    EXPECT_EQ(back.store->exercises.all().value.size(), 3u);
    EXPECT_EQ(back.store->paths.state("chinese").value, (PathState{3, 1500}));
    EXPECT_TRUE(back.setAsideBefore.empty()); // the one it replaced holds less
    int setAside = 0;
    for (const fs::directory_entry &file : fs::directory_iterator(folder))
        setAside += file.path().filename().string().find("set-aside") != std::string::npos ? 1 : 0;
    EXPECT_GE(setAside, 3);                     // nothing deleted: the one replaced is set aside in its turn
    EXPECT_FALSE(takeBackHistory(path, aside)); // gone now
}

// A file damaged after its opening check: every read says it failed, none passes for an
// empty history.
TEST_F(HistoryVersions, ReadsOfAFileDamagedAfterItsCheckSayTheyFailed)
{
    {
        History::Opening made = History::open(path);
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(made.store->exercises.add(drill(1000 + i, i % 3)), kSaved);
        FinishedExercise drilled;
        drilled.track = "chinese";
        drilled.items = {{kDe, {1400, 12, 1, 2}}};
        drilled.pathDrill = PathDrillRecord{"chinese", {2, 1500}, 3000, 0.4};
        LoadedTextRecord text{0, "春晓", kDe, kDe, {}, 1, 0, 1, 1000};
        ASSERT_EQ(made.store->texts.add(text), kSaved);
        ASSERT_EQ(made.store->keep(drilled), kSaved);
    }
    History::Opening opened = History::open(path);
    ASSERT_TRUE(opened.store) << opened.detail;
    {
        // Every page after the first (the schema) overwritten, under the open connection.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string noise(static_cast<std::size_t>(fs::file_size(path)) - 4096, '\x5A');
        file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    const History &store = *opened.store;
    const std::vector<std::pair<const char *, std::function<bool()>>> reads{
        {"all", [&] { return store.exercises.all().failed; }},
        {"progress", [&] { return store.exercises.progress("chinese").failed; }},
        {"practice", [&] { return store.exercises.practice().failed; }},
        {"characters", [&] { return store.exercises.characters({"chinese"}).failed; }},
        {"mistakes", [&] { return store.exercises.mistakes("chinese").failed; }},
        {"items", [&] { return store.paths.items("chinese").failed; }},
        {"state", [&] { return store.paths.state("chinese").failed; }},
        {"path progress", [&] { return store.paths.progress("chinese", 2).failed; }},
        {"texts", [&] { return store.texts.all().failed; }},
        {"text", [&] { return store.texts.text(1).failed; }},
        {"attempts", [&] { return store.texts.attempts(1, 1, 0).failed; }},
    };
    for (const auto &[what, failed] : reads)
        EXPECT_TRUE(failed()) << what;
    const Read<std::vector<ExerciseRecord>> all = store.exercises.all();
    EXPECT_EQ(historyFailureInWords(all.error), "文件已损坏") << all.error;
}

// Two connections making the same new history at once: the second finds the tables the
// first made, and neither takes the file for another program's.
TEST_F(HistoryVersions, TwoOpeningsOfANewHistoryAtOnceSetNothingAside)
{
    for (int round = 0; round < 10; ++round) {
        std::system(("rm -f '" + folder + "'/*").c_str());
        std::vector<History::Opening> opened(4);
        std::vector<std::thread> openers;
        for (History::Opening &opening : opened)
            openers.emplace_back([&opening, this] { opening = History::open(path); });
        for (std::thread &opener : openers)
            opener.join();
        for (const History::Opening &opening : opened) {
            EXPECT_TRUE(opening.setAsideAs.empty()) << round << ": " << opening.detail;
            EXPECT_TRUE(opening.problem == Problem::None || opening.problem == Problem::Busy)
                << round << ": " << opening.detail;
        }
    }
}

} // namespace
} // namespace tavi
