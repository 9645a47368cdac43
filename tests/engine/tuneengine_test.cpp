// SPDX-License-Identifier: GPL-3.0-or-later
// The tune engine on its own thread, without Qt: built also under ThreadSanitizer.

#include "platform/tuneengine.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace tavi {
namespace {

using namespace std::chrono_literals;

constexpr const char *kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A Standard MIDI File of `notes` quarter notes at 240 beats a minute on a piano.
std::string tune(int notes)
{
    std::string track = std::string("\x00\xC0\x00", 3); // program change: piano
    for (int i = 0; i < notes; ++i) {
        const char pitch = static_cast<char>(60 + 4 * (i % 4));
        track += std::string("\x00\x90", 2) + pitch + '\x60'; // note on
        track += std::string("\x60\x80", 2) + pitch + '\x40'; // 96 ticks later: off
    }
    track += std::string("\x00\xFF\x2F\x00", 4); // end of track
    const auto size = static_cast<std::uint32_t>(track.size());
    std::string file("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    file += "MTrk";
    for (int shift : {24, 16, 8, 0})
        file += static_cast<char>((size >> shift) & 0xFF);
    return file + track;
}

// What the engine reports, waited for on the test's thread.
struct Reports {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<std::uint64_t, TuneEngine::Outcome>> seen;

    TuneEngine::Finished callback()
    {
        return [this](std::uint64_t id, TuneEngine::Outcome outcome, const std::string &) {
            const std::lock_guard lock(mutex);
            seen.emplace_back(id, outcome);
            arrived.notify_all();
        };
    }
    bool waitFor(std::size_t count, std::chrono::milliseconds limit = 20s)
    {
        std::unique_lock lock(mutex);
        return arrived.wait_for(lock, limit, [&] { return seen.size() >= count; });
    }
    void clear()
    {
        const std::lock_guard lock(mutex);
        seen.clear();
    }
    std::vector<std::pair<std::uint64_t, TuneEngine::Outcome>> all()
    {
        const std::lock_guard lock(mutex);
        return seen;
    }
};

class Engine : public ::testing::Test {
  protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tavi-engine-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write(const std::string &name, const std::string &bytes)
    {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    TuneEngine::Options options() { return {kSoundfont, "file", (folder_ / "out.raw").string()}; }
    std::uintmax_t rendered() { return std::filesystem::file_size(folder_ / "out.raw"); }

    std::filesystem::path folder_;
    Reports reports;
};

bool eventually(const std::function<bool()> &condition)
{
    for (int i = 0; i < 400 && !condition(); ++i)
        std::this_thread::sleep_for(25ms);
    return condition();
}

TEST_F(Engine, PlaysATuneToItsEndAndClosesTheOutput)
{
    TuneEngine engine(options(), reports.callback());
    engine.play(write("short.mid", tune(4)), 7);
    ASSERT_TRUE(reports.waitFor(1));
    EXPECT_EQ(reports.all(), (decltype(reports.seen){{7, TuneEngine::Outcome::Ended}}));
    EXPECT_TRUE(eventually([&] { return engine.openOutputs() == 0; }));
    EXPECT_GT(rendered(), 0u);
}

TEST_F(Engine, AStoppedTuneLeavesNoOutputOpenAndReportsNothing)
{
    TuneEngine engine(options(), reports.callback());
    engine.play(write("long.mid", tune(4000)), 1);
    ASSERT_TRUE(eventually([&] { return engine.openOutputs() == 1; }));
    engine.stop();
    EXPECT_TRUE(eventually([&] { return engine.openOutputs() == 0; }));
    const std::uintmax_t size = rendered();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(rendered(), size); // nothing is made while nothing plays
    EXPECT_TRUE(reports.all().empty());
}

TEST_F(Engine, AFileThatIsNoTuneFailsOnceAndIsNotTriedAgain)
{
    TuneEngine engine(options(), reports.callback());
    const std::string whole = tune(8);
    for (const std::string &bad : {std::string("not a tune at all"), whole.substr(0, whole.size() / 2)}) {
        reports.clear();
        engine.play(write("bad.mid", bad), 3);
        ASSERT_TRUE(reports.waitFor(1)) << bad.size();
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(reports.all(), (decltype(reports.seen){{3, TuneEngine::Outcome::Failed}})) << bad.size();
        EXPECT_EQ(engine.openOutputs(), 0);
    }
}

TEST_F(Engine, ATuneReplacedBeforeItEndsIsNotReported)
{
    TuneEngine engine(options(), reports.callback());
    engine.play(write("long.mid", tune(4000)), 1);
    engine.play(write("short.mid", tune(2)), 2);
    ASSERT_TRUE(reports.waitFor(1));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(reports.all(), (decltype(reports.seen){{2, TuneEngine::Outcome::Ended}}));
}

TEST_F(Engine, WithoutASoundOutputTheTuneFails)
{
    TuneEngine engine({kSoundfont, "no-such-driver", {}}, reports.callback());
    engine.play(write("short.mid", tune(2)), 5);
    ASSERT_TRUE(reports.waitFor(1));
    EXPECT_EQ(reports.all(), (decltype(reports.seen){{5, TuneEngine::Outcome::Failed}}));
}

} // namespace
} // namespace tavi
