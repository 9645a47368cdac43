// SPDX-License-Identifier: GPL-3.0-or-later
#include "historyfolder.h"

#include <chrono>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <thread>

namespace tavi {
namespace {

using FinishedExercises = HistoryFolder;

// A path drill of characters with a segment of a loaded text's: every part there is.
FinishedExercise everything(std::int64_t started, std::int64_t text)
{
    FinishedExercise finished;
    finished.exercise =
        ExerciseRecord{started, "chinese", "path", 60, 20, 19, 1, 20, {{kDe, 10, 1}}, {{kDe, kYi, 1}}, kKeys};
    finished.track = "chinese";
    finished.items = {{kDe, {1200, 10, 1, 3}}, {kShi, {900, 4, 0, 1}}};
    finished.pathDrill = PathDrillRecord{"chinese", {2, 1500}, started, 0.5};
    finished.segment = SegmentAttempt{text, 1, 0, 40, true};
    finished.text = LoadedTextRecord{text, "春晓", {}, {}, {}, 1, 1, 2, started};
    return finished;
}

// What the history holds, part by part.
struct Kept {
    std::size_t exercises;
    std::vector<CharacterTally> characters;
    ItemRecords items;
    std::optional<PathState> state;
    std::vector<double> drills;
    SegmentAttempts attempts;
    int nextSegment;
    bool operator==(const Kept &) const = default;
};
Kept keptIn(const History &store, std::int64_t text)
{
    return {store.exercises.all().value.size(),
            store.exercises.characters({"chinese"}).value,
            store.paths.items("chinese").value,
            store.paths.state("chinese").value,
            store.paths.progress("chinese", 2).value,
            store.texts.attempts(text, 1, 0).value,
            store.texts.text(text).value.value_or(LoadedTextRecord{}).nextSegment};
}

LoadedTextRecord poem()
{
    const GbkString text = utf8ToGbk("春眠不觉晓处处闻啼鸟");
    return {0, "春晓", text, text, PracticePlan{5, false, false, {}}, 1, 0, 2, 1000};
}

// An exercise keeps the day it started on the learner's clock: a later change of time zone
// moves nothing. Kept without one, it takes the day of this machine's clock at the keeping.
TEST_F(FinishedExercises, TheDayAndTheMemoryStatesAreKeptWithTheExercise)
{
    constexpr std::int64_t kLateEvening = 1798761600 - 1800; // 23:30 UTC, 07:30 in Beijing
    const Day utcDay = kLateEvening / 86400;
    {
        const LocalClock beijing("CST-8");
        History::Opening opened = History::open(path);
        FinishedExercise finished;
        finished.exercise = drill(kLateEvening, 1);
        finished.day = utcDay + 1;
        finished.track = "chinese";
        finished.memories = {{kDe, reviewed({}, false, true, utcDay + 1)}};
        ASSERT_EQ(opened.store->keep(finished), kSaved);
        FinishedExercise unsaid;
        unsaid.exercise = drill(kLateEvening + 60, 0);
        ASSERT_EQ(opened.store->keep(unsaid), kSaved);
    }
    const LocalClock london("GMT0");
    History::Opening opened = History::open(path);
    EXPECT_EQ(opened.store->reviews.days(0).value, (std::vector<DayPractice>{{utcDay + 1, "chinese", 180, 2}}));
    EXPECT_EQ(opened.store->reviews.days(utcDay + 2).value, std::vector<DayPractice>{});
    const MemoryStates states = opened.store->reviews.states("chinese").value;
    EXPECT_EQ(states, (MemoryStates{{kDe, reviewed({}, false, true, utcDay + 1)}}));
}

TEST_F(FinishedExercises, EveryPartIsKeptAndReadBack)
{
    History::Opening opened = History::open(path);
    LoadedTextRecord text = poem();
    ASSERT_EQ(opened.store->texts.add(text), kSaved);
    FinishedExercise finished = everything(5000, text.id);
    ASSERT_EQ(opened.store->keep(finished), kSaved);
    EXPECT_EQ(keptIn(*opened.store, text.id),
              (Kept{1, {{kDe, 10, 1}}, finished.items, PathState{2, 1500}, {0.5}, {1, 40}, 1}));
    EXPECT_EQ(opened.store->exercises.all().value[0].keys, kKeys);
    // The text's order was left as it was (served empty: the same round).
    EXPECT_EQ(opened.store->texts.text(text.id).value->served, text.served);
}

// Any part that fails takes the others with it: a trigger of the test's own stops each
// part in turn, after the parts before it were written.
TEST_F(FinishedExercises, AFailureBetweenThePartsKeepsNoneOfThem)
{
    const std::vector<const char *> failures{
        "CREATE TRIGGER fail BEFORE INSERT ON mistake BEGIN SELECT RAISE(ABORT, 'injected'); END",
        "CREATE TRIGGER fail BEFORE INSERT ON path_item BEGIN SELECT RAISE(ABORT, 'injected'); END",
        "CREATE TRIGGER fail BEFORE INSERT ON path_drill BEGIN SELECT RAISE(ABORT, 'injected'); END",
        "CREATE TRIGGER fail BEFORE UPDATE ON loaded_text BEGIN SELECT RAISE(ABORT, 'injected'); END",
        "CREATE TRIGGER fail BEFORE INSERT ON loaded_segment BEGIN SELECT RAISE(ABORT, 'injected'); END",
    };
    for (const char *failure : failures) {
        std::system(("rm -f '" + folder + "'/*").c_str());
        LoadedTextRecord text = poem();
        {
            History::Opening opened = History::open(path);
            ASSERT_EQ(opened.store->texts.add(text), kSaved);
            FinishedExercise first = everything(4000, text.id);
            first.text->nextSegment = 0;
            first.items = {{kDe, {2000, 5, 1, 1}}};
            ASSERT_EQ(opened.store->keep(first), kSaved);
        }
        onFile(path, failure);
        History::Opening opened = History::open(path);
        const Kept before = keptIn(*opened.store, text.id);
        FinishedExercise second = everything(5000, text.id);
        std::string error;
        EXPECT_EQ(opened.store->keep(second, &error), Saved::Failed) << failure;
        EXPECT_NE(error.find("injected"), std::string::npos) << failure << ": " << error;
        EXPECT_EQ(keptIn(*opened.store, text.id), before) << failure;
    }
}

// A new text the history could not take at its start (its id still 0) is added with the
// segment that ends, and the attempt is its own.
TEST_F(FinishedExercises, ATextNotYetKeptIsAddedWithItsSegment)
{
    History::Opening opened = History::open(path);
    LoadedTextRecord other = poem();
    other.title = "另一篇";
    ASSERT_EQ(opened.store->texts.add(other), kSaved);
    FinishedExercise finished = everything(5000, 0);
    finished.text = poem();
    finished.text->nextSegment = 1;
    ASSERT_EQ(opened.store->keep(finished), kSaved);
    ASSERT_NE(finished.text->id, 0);
    EXPECT_NE(finished.text->id, other.id);
    EXPECT_EQ(finished.segment->text, finished.text->id);
    const std::optional<LoadedTextRecord> kept = opened.store->texts.text(finished.text->id).value;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->source, poem().source);
    EXPECT_EQ(kept->nextSegment, 1);
    EXPECT_EQ(opened.store->texts.attempts(finished.text->id, 1, 0).value, (SegmentAttempts{1, 40}));
    EXPECT_EQ(opened.store->texts.attempts(other.id, 1, 0).value, (SegmentAttempts{0, 0}));
}

// While another program holds the history a new text is refused, and its id is not the
// last one the connection inserted: the segments of the texts kept before stay theirs.
TEST_F(FinishedExercises, ATextRefusedWhileTheHistoryIsHeldLeavesEveryOtherTextAsItWas)
{
    History::Opening opened = History::open(path);
    LoadedTextRecord first = poem();
    ASSERT_EQ(opened.store->texts.add(first), kSaved);
    FinishedExercise segment = everything(5000, first.id);
    ASSERT_EQ(opened.store->keep(segment), kSaved);
    const Kept before = keptIn(*opened.store, first.id);

    sqlite3 *holder = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LoadedTextRecord second = poem();
    second.title = "第二篇";
    EXPECT_EQ(opened.store->texts.add(second), Saved::Busy);
    EXPECT_EQ(second.id, 0);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    // Its first segment ends: the text is kept then, as a text of its own.
    FinishedExercise next = everything(6000, second.id);
    next.text = second;
    next.text->nextSegment = 1;
    ASSERT_EQ(opened.store->keep(next), kSaved);
    EXPECT_NE(next.text->id, first.id);
    EXPECT_EQ(opened.store->texts.all().value.size(), 2u);
    Kept firstNow = keptIn(*opened.store, first.id);
    EXPECT_EQ(firstNow.attempts, before.attempts);
    EXPECT_EQ(firstNow.nextSegment, before.nextSegment);
    EXPECT_EQ(opened.store->texts.text(next.text->id).value->title, "第二篇");
}

// A writer killed at random moments, again and again: every exercise in the history has
// all its parts, and nothing of one that was cut off is there.
TEST_F(FinishedExercises, AWriterKilledAtAnyMomentLeavesNoExerciseHalfKept)
{
    {
        History::Opening made = History::open(path);
        ASSERT_TRUE(made.store);
    }
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            History::Opening opened = History::open(path);
            for (std::int64_t n = 0;; ++n) {
                FinishedExercise finished = everything(100000 * (round + 1) + n, 0);
                finished.segment.reset();
                finished.text.reset();
                finished.items = {{kDe, {1000.0 + static_cast<double>(n), 1, 0, 1}}};
                opened.store->keep(finished);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        History::Opening opened = History::open(path);
        ASSERT_TRUE(opened.store) << round << opened.detail;
        const std::vector<ExerciseRecord> all = opened.store->exercises.all().value;
        const std::vector<double> drills = opened.store->paths.progress("chinese", 2, 1'000'000).value;
        EXPECT_EQ(drills.size(), all.size()) << round;
        const std::vector<CharacterTally> sums = opened.store->exercises.characters({"chinese"}).value;
        if (!all.empty()) {
            ASSERT_EQ(sums.size(), 1u) << round;
            EXPECT_EQ(sums[0].attempts, 10 * static_cast<int>(all.size())) << round;
            // The item's record is the last exercise's.
            const std::int64_t last = all.back().started % 100000;
            EXPECT_EQ(opened.store->paths.items("chinese").value.at(kDe).ms, 1000.0 + static_cast<double>(last))
                << round;
        }
    }
}

} // namespace
} // namespace tavi
