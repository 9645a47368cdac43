// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/history.h"
#include "history/records.h"
#include "historyfolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavi {
namespace {

namespace fs = std::filesystem;

Keystroke key(const GbkString &expected, const GbkString &typed)
{
    return {0, expected, typed, expected == typed};
}

TEST(History, ALogIsTalliedPerCharacterAndPerMistake)
{
    ExerciseRecord record;
    tallyLog({key(kDe, kDe), key(kShi, kYi), key(kDe, kZai), key(kShi, kYi), key("", kYi), key(kDe, kDe)}, record);
    EXPECT_EQ(record.characters, (std::vector<CharacterTally>{{kDe, 3, 1}, {kShi, 2, 2}}));
    EXPECT_EQ(record.mistakes, (std::vector<MistakeTally>{{kShi, kYi, 2}, {kDe, kZai, 1}}));
}

TEST(History, TheMostMistypedComeFirstThenTheFirstMistyped)
{
    const std::vector<Keystroke> log{key(kZai, kYi), key(kDe, kYi), key(kShi, kYi), key(kDe, kYi), key(kYi, kYi)};
    EXPECT_EQ(mostMistyped(log, 8), (std::vector<GbkString>{kDe, kZai, kShi}));
    EXPECT_EQ(mostMistyped(log, 2), (std::vector<GbkString>{kDe, kZai}));
    EXPECT_TRUE(mostMistyped({key(kDe, kDe)}, 8).empty());
}

struct RankCase {
    const char *what;
    std::vector<CharacterTally> history;
    std::vector<GbkString> weakest;
};

TEST(History, TheWeakestAreThoseMostSurelyMissed)
{
    const GbkString ri = utf8ToGbk("日"), feng = utf8ToGbk("风"), bu = utf8ToGbk("不"), dou = utf8ToGbk("窦"),
                    pi = utf8ToGbk("貔");
    const std::vector<RankCase> cases{
        {"a year: rare characters missed once come after the common ones missed often",
         {{dou, 1, 1}, {ri, 400, 26}, {pi, 1, 1}, {bu, 300, 8}, {feng, 120, 10}, {kDe, 900, 0}},
         {feng, ri, bu, dou, pi}},
        {"a higher rate with enough tries first", {{kDe, 100, 5}, {kShi, 10, 5}, {kZai, 3, 0}}, {kShi, kDe}},
        {"a first week: the rare ones by their bounds", {{kDe, 2, 2}, {kShi, 2, 1}, {kYi, 4, 2}}, {kDe, kYi, kShi}},
        {"never missed: left out", {{kDe, 10, 0}}, {}},
    };
    for (const RankCase &c : cases) {
        std::vector<GbkString> ranked;
        for (const CharacterTally &t : weakestCharacters(c.history, 20))
            ranked.push_back(t.character);
        EXPECT_EQ(ranked, c.weakest) << c.what;
    }
    EXPECT_EQ(weakestCharacters({{kDe, 10, 5}, {kShi, 10, 4}}, 1).size(), 1u);
    EXPECT_NEAR(errorRateLowerBound({kDe, 1, 1}), 0.21, 0.01);
    EXPECT_NEAR(errorRateLowerBound({kDe, 400, 26}), 0.045, 0.001);
}

struct WeakCase {
    const char *what;
    std::vector<CharacterTally> history;
    GbkString start; // what the lesson starts with
};

TEST(History, TheWeakCharacterLessonDrillsTheWeakestMostAndFillsAPage)
{
    const std::vector<WeakCase> cases{
        {"one character missed once", {{kDe, 1, 1}}, kDe + kDe + kDe},
        {"the weakest first, interleaved", {{kDe, 50, 5}, {kShi, 40, 30}}, kShi + kDe + kShi + kDe + kShi + kDe},
        {"English keys and words stay out", {{"a", 5, 5}, {"apple", 2, 2}, {kZai, 9, 1}}, kZai + kZai},
        {"a full-width letter or mark typed by mistake stays out",
         {{utf8ToGbk("Ｄ"), 9, 9}, {utf8ToGbk("，"), 9, 8}, {kZai, 9, 1}},
         kZai + kZai},
    };
    for (const WeakCase &c : cases) {
        const GbkString lesson = weakCharacterLesson(c.history);
        EXPECT_EQ(lesson.substr(0, c.start.size()), c.start) << c.what;
        EXPECT_GE(byteLength(lesson), 2 * 198) << c.what;
        EXPECT_TRUE(isAllDoubleByte(lesson)) << c.what;
    }
    EXPECT_EQ(weakCharacterLesson({{kDe, 10, 0}}), "");
    EXPECT_EQ(weakCharacterLesson({}), "");
}

TEST(History, NoCharacterFollowsItselfInTheWeakLessonNorWhereItsRoundsMeet)
{
    const std::vector<std::vector<CharacterTally>> histories{
        {{kDe, 50, 5}, {kShi, 4, 3}},                // one weak, one much weaker
        {{kDe, 2, 2}, {kShi, 100, 1}, {kZai, 9, 9}}, // odd repeats that once met at the seam
        {{kDe, 3, 3}, {kShi, 3, 3}},
    };
    for (const auto &history : histories) {
        const GbkString lesson = weakCharacterLesson(history);
        ASSERT_GE(byteLength(lesson), 4);
        for (int i = 1; i + 3 <= byteLength(lesson); i += 2)
            ASSERT_NE(substring(lesson, i, 2), substring(lesson, i + 2, 2)) << "at " << i << " of " << lesson.size();
    }
}

TEST(History, TheWeakCharacterLessonTakesTwentyCharactersAtMost)
{
    std::vector<CharacterTally> many;
    for (unsigned char c = 0xA1; c < 0xA1 + 30; ++c)
        many.push_back({GbkString{'\xB0', static_cast<char>(c)}, 10, 1 + (c % 7)});
    const GbkString lesson = weakCharacterLesson(many);
    std::set<GbkString> distinct;
    for (int i = 1; i <= byteLength(lesson); i += 2)
        distinct.insert(substring(lesson, i, 2));
    EXPECT_EQ(distinct.size(), 20u);
}

TEST(History, TheCsvHasAHeaderAndQuotesWhatNeedsIt)
{
    ExerciseRecord e{0, "english", "a,\"b\".txt", 61, 10, 9, 1, 10, {}, {}, {}};
    ExerciseRecord typed{
        0, "chinese", "Gpz.tav", 60, 40, 39, 1, 39, {}, {}, KeyRecord{100, 40000, 40, 90, 39, 2, 1, 1, 10, 8}};
    const std::string csv = historyCsv({e, typed});
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "date,kind,lesson,seconds,total,right,wrong,score,speed,keys,keys_per_second,keys_per_character,"
              "fewest_keys_per_character,ime_backspaces,taken_back,reselections,word_share,key_accuracy");
    // Kept before keys were counted: the figures' places stay empty.
    EXPECT_NE(csv.find(",english,\"a,\"\"b\"\".txt\",61,10,9,1,10,9.8,,,,,,,,,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",chinese,Gpz.tav,60,40,39,1,39,60.0,100,2.50,2.50,2.31,2,1,1,0.250,0.920\r\n"),
              std::string::npos)
        << csv;
}

TEST(History, TheMistakesCsvListsEachCharacterOfEachKind)
{
    const std::string csv = mistakesCsv({{"中文练习", {{kDe, 4, 1}}}, {"英文练习", {{",", 3, 3}}}});
    EXPECT_EQ(csv, "kind,character,attempts,errors,error_rate\r\n"
                   "中文练习,的,4,1,25%\r\n"
                   "英文练习,\",\",3,3,100%\r\n");
}

TEST_F(HistoryFolder, WhatIsAddedIsReadBackAndSummed)
{
    {
        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << opened.detail;
        EXPECT_EQ(opened.problem, History::Problem::None);
        EXPECT_EQ(opened.store->exercises.add(drill(1000, 2)), kSaved);
        ExerciseRecord english{2000, "english", "ywcj.tav", 60, 5, 4, 1, 5, {{"f", 5, 1}}, {{"f", "g", 1}}, kKeys};
        EXPECT_EQ(opened.store->exercises.add(english), kSaved);
        EXPECT_EQ(opened.store->exercises.add(drill(3000, 1)), kSaved);
    }
    History::Opening again = History::open(path);
    ASSERT_TRUE(again.store);
    const std::vector<ExerciseRecord> all = again.store->exercises.all().value;
    ASSERT_EQ(all.size(), 3u);
    ExerciseRecord first = drill(1000, 2);
    first.characters.clear();
    first.mistakes.clear();
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(all[1].kind, "english");
    EXPECT_EQ(all[1].keys, kKeys);
    EXPECT_EQ(again.store->exercises.characters({"chinese"}).value,
              (std::vector<CharacterTally>{{kDe, 20, 3}, {kShi, 40, 0}}));
    EXPECT_EQ(again.store->exercises.characters({"english", "chinese"}).value,
              (std::vector<CharacterTally>{{"f", 5, 1}, {kDe, 20, 3}, {kShi, 40, 0}}));
    EXPECT_TRUE(again.store->exercises.characters({"test"}).value.empty());
}

TEST_F(HistoryFolder, TheChartAndTheFiguresComeByKindInTheOrderTheyHappened)
{
    History::Opening opened = History::open(path);
    ASSERT_TRUE(opened.store) << opened.detail;
    const std::int64_t noon = 1'700'000'000, day = 86'400;
    ExerciseRecord english{noon + day, "english", "ywcj.tav", 60, 5, 4, 1, 5, {}, {}, {}};
    for (const ExerciseRecord &record : {drill(noon + 3 * day, 1), drill(noon, 2), english, drill(noon + 600, 0)})
        ASSERT_EQ(opened.store->exercises.add(record), kSaved);
    EXPECT_EQ(opened.store->exercises.progress("chinese").value,
              (std::vector<ProgressRecord>{
                  {noon, 20, 28, 30, {}, 90}, {noon + 600, 20, 30, 30, {}, 90}, {noon + 3 * day, 20, 29, 30, {}, 90}}));
    EXPECT_TRUE(opened.store->exercises.progress("test").value.empty());
    const PracticeTotals practice = opened.store->exercises.practice().value;
    EXPECT_EQ(practice.seconds, 3 * 90 + 60);
    EXPECT_EQ(practice.days, 3);
}

// A history kept before the sums per character existed gets them once, from its tallies;
// one that cannot be written is summed from its tallies each time.
TEST_F(HistoryFolder, AnOlderHistoryGetsItsSumsFromItsTallies)
{
    const std::vector<CharacterTally> sums{{kDe, 20, 3}, {kShi, 40, 0}};
    for (const bool writable : {true, false}) {
        fs::remove(path);
        {
            History::Opening made = History::open(path);
            ASSERT_EQ(made.store->exercises.add(drill(1000, 2)), kSaved);
            ASSERT_EQ(made.store->exercises.add(drill(2000, 1)), kSaved);
        }
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER tally_total; DROP TABLE character_total; DROP INDEX exercise_kind;",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        if (!writable)
            fs::permissions(path, fs::perms::owner_read);
        {
            History::Opening older = History::open(path);
            ASSERT_TRUE(older.store) << older.detail;
            EXPECT_EQ(older.store->readOnly(), !writable);
            EXPECT_EQ(older.store->exercises.characters({"chinese"}).value, sums) << writable;
            EXPECT_EQ(older.store->exercises.add(drill(3000, 1)), writable ? kSaved : Saved::ReadOnly);
        }
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        History::Opening again = History::open(path);
        ASSERT_TRUE(again.store) << again.detail;
        const std::vector<CharacterTally> later{{kDe, 30, 4}, {kShi, 60, 0}};
        EXPECT_EQ(again.store->exercises.characters({"chinese"}).value, writable ? later : sums) << writable;
    }
}

// A history of version 1, as the program kept it before the keys were counted.
void writeVersionOne(const std::string &path)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE exercise(id INTEGER PRIMARY KEY, started INTEGER NOT NULL, kind TEXT NOT NULL,"
                     "  lesson TEXT NOT NULL, seconds INTEGER NOT NULL, total INTEGER NOT NULL,"
                     "  right INTEGER NOT NULL, wrong INTEGER NOT NULL, speed INTEGER NOT NULL);"
                     "CREATE TABLE tally(exercise INTEGER NOT NULL REFERENCES exercise(id), character TEXT NOT NULL,"
                     "  attempts INTEGER NOT NULL, errors INTEGER NOT NULL);"
                     "CREATE TABLE mistake(exercise INTEGER NOT NULL REFERENCES exercise(id), expected TEXT NOT NULL,"
                     "  typed TEXT NOT NULL, times INTEGER NOT NULL);"
                     "INSERT INTO exercise VALUES(1, 1000, 'chinese', 'Gpz.tav', 90, 30, 28, 2, 20);"
                     "INSERT INTO tally VALUES(1, '的', 10, 2);"
                     "PRAGMA user_version=1;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
}

// Version 1 steps up to 2 keeping every row; one that cannot be written is read as it is.
TEST_F(HistoryFolder, AVersionOneHistoryKeepsItsRowsAndGainsTheKeys)
{
    ExerciseRecord old{1000, "chinese", "Gpz.tav", 90, 30, 28, 2, 20, {}, {}, {}};
    ExerciseRecord typed = drill(2000, 0);
    typed.keys = kKeys;
    for (const bool writable : {true, false}) {
        fs::remove(path);
        writeVersionOne(path);
        if (!writable)
            fs::permissions(path, fs::perms::owner_read);
        {
            History::Opening opened = History::open(path);
            ASSERT_TRUE(opened.store) << opened.detail;
            EXPECT_EQ(opened.store->exercises.all().value, std::vector<ExerciseRecord>{old}) << writable;
            EXPECT_EQ(opened.store->exercises.characters({"chinese"}).value,
                      (std::vector<CharacterTally>{{kDe, 10, 2}}));
            EXPECT_EQ(opened.store->exercises.progress("chinese").value,
                      (std::vector<ProgressRecord>{{1000, 20, 28, 30, {}, 90}}));
            if (writable) {
                EXPECT_EQ(opened.store->exercises.add(typed), kSaved);
            }
        }
        EXPECT_EQ(versionOf(path), writable ? kHistorySchemaVersion : 1);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::remove(path);
    writeVersionOne(path);
    ASSERT_EQ(History::open(path).store->exercises.add(typed), kSaved);
    const std::vector<ExerciseRecord> both = History::open(path).store->exercises.all().value;
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], old);
    EXPECT_EQ(both[1].keys, kKeys);
    EXPECT_EQ(History::open(path).store->exercises.progress("chinese").value.back().keys, kKeys);
}

// The learning paths' records: a history kept before them has them made from its
// exercises; what a drill changes is kept and read back after the history is opened again.
TEST_F(HistoryFolder, ThePathsRecordsAreMadeFromAnOlderHistoryAndKeptAfterEachDrill)
{
    writeVersionOne(path); // 的 tried 10 times, missed twice, at 20 characters a minute
    {
        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << opened.detail;
        EXPECT_EQ(opened.store->paths.items("chinese").value, (ItemRecords{{kDe, {3000, 10, 2, 1}}}));
        EXPECT_TRUE(opened.store->paths.items("english").value.empty());
        EXPECT_EQ(opened.store->paths.state("chinese").value, std::nullopt);

        EXPECT_EQ(opened.store->paths.keepItems("chinese", {{kDe, {1400, 12, 1, 2}}, {kYi, {900, 5, 0, 1}}}), kSaved);
        EXPECT_EQ(opened.store->paths.keepItems("radicals", {{kDe, {700, 3, 0, 1}}}), kSaved);
        for (const double progress : {0.4, 0.5, 0.6})
            EXPECT_EQ(opened.store->paths.keepDrill({"chinese", {3, 1500}, 5000, progress}), kSaved);
        EXPECT_EQ(opened.store->paths.keepDrill({"chinese", {4, 1200}, 6000, 0.1}), kSaved);
    }
    const std::unique_ptr<History> store = History::open(path).store;
    ASSERT_TRUE(store);
    EXPECT_EQ(store->paths.items("chinese").value, (ItemRecords{{kDe, {1400, 12, 1, 2}}, {kYi, {900, 5, 0, 1}}}));
    EXPECT_EQ(store->paths.items("radicals").value, (ItemRecords{{kDe, {700, 3, 0, 1}}}));
    EXPECT_EQ(store->paths.state("chinese").value, (PathState{4, 1200}));
    EXPECT_EQ(store->paths.progress("chinese", 3, 2).value, (std::vector<double>{0.5, 0.6}));
    EXPECT_EQ(store->paths.progress("chinese", 4).value, std::vector<double>{0.1});
    EXPECT_TRUE(store->paths.progress("english", 1).value.empty());
}

// A text practised in segments resumes where it stood after the history is opened again.
TEST_F(HistoryFolder, ATextPractisedInSegmentsResumesWhereItStood)
{
    const GbkString text = utf8ToGbk("春眠不觉晓处处闻啼鸟");
    LoadedTextRecord poem{0, "春晓", text, text, PracticePlan{5, false, true, {30, 0, 2, 0, 0, 0}}, 1, 0, 2, 1000};
    {
        History::Opening opened = History::open(path);
        ASSERT_EQ(opened.store->texts.add(poem), kSaved);
        EXPECT_GT(poem.id, 0);
        LoadedTextRecord list{0, "词表", utf8ToGbk("的一是"), utf8ToGbk("一的是"), {}, 1, 0, 1, 900};
        ASSERT_EQ(opened.store->texts.add(list), kSaved);
        FinishedExercise missed;
        missed.segment = SegmentAttempt{poem.id, 1, 0, 25, false};
        ASSERT_EQ(opened.store->keep(missed), kSaved);
        poem.nextSegment = 1;
        poem.used = 2000;
        FinishedExercise passed;
        passed.segment = SegmentAttempt{poem.id, 1, 0, 33, true};
        passed.text = poem;
        passed.text->served.clear(); // the order stays as it was
        ASSERT_EQ(opened.store->keep(passed), kSaved);
    }
    History::Opening again = History::open(path);
    const std::vector<LoadedTextRecord> listed = again.store->texts.all().value;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].title, "春晓"); // used last
    EXPECT_EQ(listed[0].nextSegment, 1);
    EXPECT_TRUE(listed[0].source.empty());
    EXPECT_EQ(again.store->texts.text(poem.id).value, poem);
    EXPECT_EQ(again.store->texts.attempts(poem.id, 1, 0).value, (SegmentAttempts{2, 33}));
    EXPECT_EQ(again.store->texts.attempts(poem.id, 1, 1).value, (SegmentAttempts{0, 0}));
    EXPECT_EQ(again.store->texts.text(poem.id + 100).value, std::nullopt);
}

// A child process writes and is killed (it ends without closing anything).
void inChildKilled(const std::function<void()> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST_F(HistoryFolder, AKilledProgramLosesOnlyTheExerciseInProgress)
{
    ASSERT_EQ(History::open(path).store->exercises.add(drill(1000, 1)), kSaved);
    inChildKilled([this] {
        // A finished exercise, then one killed half-way through its transaction.
        History::Opening opened = History::open(path);
        opened.store->exercises.add(drill(2000, 0));
        sqlite3 *db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db,
                     "BEGIN; INSERT INTO exercise(started, kind, lesson, seconds, total, right, wrong, speed)"
                     " VALUES(3000, 'chinese', 'x', 1, 1, 1, 0, 1);",
                     nullptr, nullptr, nullptr);
    });
    History::Opening opened = History::open(path);
    ASSERT_TRUE(opened.store) << opened.detail;
    EXPECT_EQ(opened.problem, History::Problem::None);
    const std::vector<ExerciseRecord> all = opened.store->exercises.all().value;
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].started, 2000);
    EXPECT_EQ(opened.store->exercises.add(drill(4000, 0)), kSaved);
}

TEST_F(HistoryFolder, AFileThatIsNoHistoryOfOursIsSetAsideAndANewHistoryBegins)
{
    using Problem = History::Problem;
    struct Case {
        const char *what;
        std::function<void()> make;
        Problem problem;
    };
    const auto renamed = [this](const char *sql) {
        return [this, sql] {
            ASSERT_EQ(History::open(path).store->exercises.add(drill(1000, 1)), kSaved);
            onFile(path, sql);
        };
    };
    const std::vector<Case> cases{
        {"not a database", [this] { std::ofstream(path) << std::string(5000, 'x'); }, Problem::Damaged},
        {"cut short",
         [this] {
             History::open(path).store->exercises.add(drill(1000, 1));
             const std::string whole = contents(path);
             std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, 1500);
         },
         Problem::Damaged},
        {"a newer version", [this] { onFile(path, "CREATE TABLE future(x); PRAGMA user_version=99;"); },
         Problem::Newer},
        {"another program's database", [this] { onFile(path, "CREATE TABLE notes(title, body);"); }, Problem::NotOurs},
        {"no total column", renamed("ALTER TABLE exercise DROP COLUMN total"), Problem::NotOurs},
        {"a tally column renamed", renamed("ALTER TABLE tally RENAME COLUMN errors TO misses"), Problem::NotOurs},
        {"no mistake table", renamed("DROP TABLE mistake"), Problem::NotOurs},
    };
    for (const Case &c : cases) {
        std::system(("rm -f '" + folder + "'/*").c_str());
        c.make();
        onFile(path, "PRAGMA journal_mode=DELETE"); // the file whole, with no journal beside it
        const std::string before = contents(path);
        History::Opening opened = History::open(path);
        EXPECT_EQ(opened.problem, c.problem) << c.what;
        ASSERT_FALSE(opened.setAsideAs.empty()) << c.what;
        EXPECT_EQ(contents(opened.setAsideAs), before) << c.what; // kept as it was, in its journal mode too
        ASSERT_TRUE(opened.store) << c.what;
        EXPECT_TRUE(opened.store->exercises.all().value.empty()) << c.what;
        EXPECT_TRUE(opened.store->exercises.characters({"chinese"}).value.empty()) << c.what;
        EXPECT_EQ(opened.store->exercises.add(drill(5000, 0)), kSaved) << c.what;
    }
}

TEST_F(HistoryFolder, AHistoryHeldByAnotherProgramStaysAndIsUsedOnceItIsFree)
{
    ASSERT_EQ(History::open(path).store->exercises.add(drill(1000, 1)), kSaved);
    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    const auto hold = [holder](const char *sql) {
        ASSERT_EQ(sqlite3_exec(holder, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };

    // Held while the history is open: this exercise is not kept, and says why.
    {
        History::Opening open = History::open(path);
        ASSERT_TRUE(open.store);
        hold("BEGIN IMMEDIATE");
        std::string error;
        EXPECT_EQ(open.store->exercises.add(drill(2000, 0), &error), Saved::Busy);
        EXPECT_FALSE(error.empty());
        hold("COMMIT");
    }
    // Held when the history is opened: no history now, and the file stays where it is.
    hold("PRAGMA locking_mode=EXCLUSIVE");
    hold("BEGIN EXCLUSIVE");
    const History::Opening busy = History::open(path);
    EXPECT_EQ(busy.problem, History::Problem::Busy);
    EXPECT_FALSE(busy.store);
    EXPECT_TRUE(busy.setAsideAs.empty());
    hold("COMMIT");
    sqlite3_close(holder);

    for (const fs::directory_entry &file : fs::directory_iterator(folder))
        EXPECT_EQ(file.path().filename().string().find("set-aside"), std::string::npos) << file.path();
    const History::Opening after = History::open(path);
    ASSERT_TRUE(after.store) << after.detail;
    EXPECT_EQ(after.store->exercises.all().value.size(), 1u); // the learner's history, whole
    EXPECT_EQ(after.store->exercises.add(drill(3000, 0)), kSaved);
}

TEST_F(HistoryFolder, AFileThatCannotBeWrittenIsReadAsItIsAndLeavesNoJournalBehind)
{
    {
        History::Opening made = History::open(path);
        ASSERT_EQ(made.store->exercises.add(drill(1000, 1)), kSaved);
    }
    ASSERT_FALSE(fs::exists(path + "-wal"));
    const std::string before = contents(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    {
        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << opened.detail;
        EXPECT_TRUE(opened.store->readOnly());
        EXPECT_EQ(opened.store->exercises.all().value.size(), 1u);
        EXPECT_EQ(opened.store->exercises.characters({"chinese"}).value.size(), 2u);
        EXPECT_EQ(opened.store->exercises.add(drill(2000, 0)), Saved::ReadOnly);
    }
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-shm"));
    EXPECT_EQ(contents(path), before);

    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    History::Opening again = History::open(path);
    ASSERT_TRUE(again.store) << again.detail;
    EXPECT_FALSE(again.store->readOnly());
    EXPECT_EQ(again.store->exercises.add(drill(3000, 0)), kSaved);
    EXPECT_EQ(again.store->exercises.all().value.size(), 2u);
}

TEST_F(HistoryFolder, AFolderThatCannotBeWrittenIsNoDamage)
{
    {
        History::Opening made = History::open(path);
        ASSERT_EQ(made.store->exercises.add(drill(1000, 1)), kSaved);
    }
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    History::Opening opened = History::open(path);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(opened.problem, History::Problem::None);
    EXPECT_TRUE(opened.setAsideAs.empty());
    ASSERT_TRUE(opened.store);
    EXPECT_TRUE(opened.store->readOnly());
    EXPECT_EQ(opened.store->exercises.all().value.size(), 1u);

    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const History::Opening none = History::open(folder + "/new.db");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(none.problem, History::Problem::CannotOpen);
    EXPECT_FALSE(none.store);
}

} // namespace
} // namespace tavi
