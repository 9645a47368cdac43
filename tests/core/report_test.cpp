#include "clocktext.h"
#include "report.h"

#include <gtest/gtest.h>

namespace tavi {
namespace {

TEST(ClockText, HoursMinutesSeconds)
{
    EXPECT_EQ(clockText(1), "0:00:01");
    EXPECT_EQ(clockText(5 * 60 + 7), "0:05:07");
    EXPECT_EQ(clockText(3600), "1:00:00");
    EXPECT_EQ(clockText(10 * 3600 + 61), "10:01:01");
    EXPECT_EQ(clockText(-5), "0:00:00");
}

TEST(ClockText, FieldsAreReadByTheirColons)
{
    struct Case {
        const char *text;
        int hours, minutes, seconds;
    };
    for (const Case c : {Case{"0:05:07", 0, 5, 7}, Case{"9:59:59", 9, 59, 59}, Case{"10:02:03", 10, 2, 3},
                         Case{"123:45:06", 123, 45, 6}, Case{"", 0, 0, 0}, Case{"0:x:07", 0, 0, 7}}) {
        const ClockFields f = clockFields(c.text);
        EXPECT_EQ(f.hours, c.hours) << c.text;
        EXPECT_EQ(f.minutes, c.minutes) << c.text;
        EXPECT_EQ(f.seconds, c.seconds) << c.text;
    }
}

TEST(Report, SpeedTakesWholeMinutesAndRoundsHalfMinutesUp)
{
    struct Case {
        const char *clock;
        int typed, speed;
    };
    for (const Case c :
         {Case{"0:00:20", 40, 40}, Case{"0:00:45", 40, 20}, Case{"0:01:29", 100, 100}, Case{"0:01:30", 100, 50},
          Case{"0:00:01", 7, 7}, Case{"1:02:00", 124, 2}, Case{"10:00:00", 600, 1}, Case{"0:00:00", 0, 0}})
        EXPECT_EQ(reportFigures(c.typed, 0, c.clock).speed, c.speed) << c.clock;
    EXPECT_EQ(minutesUsed("1:02:00"), 62);
}

TEST(Report, VerdictsChangeAtTheirBoundaries)
{
    struct Case {
        int speed, wrong;
        const char *verdict;
    };
    const Case cases[] = {
        {0, 0, "你真糟糕,一个字也打不出来!"},
        {1, 0, "继续努力！"},
        {30, 0, "继续努力！"},
        {31, 0, "好！"},
        {50, 0, "好！"},
        {51, 0, "良好！"},
        {60, 0, "良好！"},
        {61, 0, "优秀！"},
        {100, 0, "优秀！"},
        {101, 0, "高手！"},
        {101, 19, "高手！"},
        {101, 20, "有太多的错误，应该继续练习！"},
        {0, 20, "有太多的错误，应该继续练习！"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verdictFor(c.speed, c.wrong), utf8ToGbk(c.verdict)) << c.speed << "/" << c.wrong;
}

TEST(Report, FiguresAddRightAndWrong)
{
    const ReportFigures f = reportFigures(55, 5, "0:01:10");
    EXPECT_EQ(f.total, 60);
    EXPECT_EQ(f.right, 55);
    EXPECT_EQ(f.wrong, 5);
    EXPECT_EQ(f.speed, 60);
    EXPECT_EQ(f.verdict, utf8ToGbk("良好！"));
    EXPECT_EQ(reportFigures(0, 0, "0:00:01").verdict, utf8ToGbk("你真糟糕,一个字也打不出来!"));
}

} // namespace
} // namespace tavi
