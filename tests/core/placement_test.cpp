// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/placement.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(MainWindowOrigin, CentresAboveTheMiddleOrFillsASmallScreen)
{
    EXPECT_EQ(mainWindowOrigin({1024, 768}, {640, 450}), (Point{192, 137}));
    EXPECT_EQ(mainWindowOrigin({1920, 1080}, {640, 450}), (Point{640, 293}));
    EXPECT_EQ(mainWindowOrigin({640, 480}, {640, 450}), (Point{0, 0}));
    EXPECT_EQ(mainWindowOrigin({641, 480}, {640, 450}), (Point{0, -7}));
}

TEST(CentredOver, HalvesRoundTowardZero)
{
    EXPECT_EQ(centredOver({192, 137, 640, 450}, {393, 131}), (Point{192 + 123, 137 + 159}));
    EXPECT_EQ(centredOver({0, 0, 100, 100}, {201, 51}), (Point{-50, 24}));
    EXPECT_EQ(centredOver({10, 20, 640, 450}, {416, 255}, 10), (Point{10 + 112, 20 + 97 + 10}));
}

TEST(SplashOrigin, SitsFortyPixelsAboveTheCentre)
{
    EXPECT_EQ(splashOrigin({1024, 768}, {431, 232}), (Point{512 - 215, 228}));
}

} // namespace
} // namespace tavi
