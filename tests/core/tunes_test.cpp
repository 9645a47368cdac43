// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/tunes.h"

#include <gtest/gtest.h>
#include <vector>

namespace tavi {
namespace {

TEST(TuneOrder, AfterTheStartTheTunesRunTwoTwoThreeFourOne)
{
    int musicno = 1;
    std::vector<int> heard{tuneToStart(musicno)};
    for (int i = 0; i < 6; ++i)
        heard.push_back(tuneAfterEnd(musicno));
    EXPECT_EQ(heard, (std::vector<int>{2, 2, 3, 4, 1, 2, 3}));
}

TEST(TuneOrder, StartingMusicMovesOnAndOnlyItReachesTuneFive)
{
    int musicno = 1;
    EXPECT_EQ(tuneToStart(musicno), 2);
    EXPECT_EQ(tuneToStart(musicno), 3);
    EXPECT_EQ(tuneToStart(musicno), 4);
    EXPECT_EQ(tuneToStart(musicno), 5);
    EXPECT_EQ(tuneAfterEnd(musicno), 1); // tune 5 ended: tune 1 follows
    EXPECT_EQ(tuneToStart(musicno), 3);
    musicno = 5;
    EXPECT_EQ(tuneToStart(musicno), 1); // wraps after 5
}

} // namespace
} // namespace tavi
