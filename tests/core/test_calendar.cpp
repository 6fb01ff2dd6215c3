// SPDX-License-Identifier: GPL-3.0-or-later
// Day numbers and their dates, across month ends, leap days and centuries.
#include <gtest/gtest.h>

#include "core/calendar.h"

// Checks that day numbers counted from 1970-01-01 and civil dates convert into each other both
// ways. A table pins days around month ends and leap days, and dates before 1970 are turned into
// negative numbers. A walk over 200000 days then compares each date with the one before, using
// month lengths worked out here, not by the code under test.
TEST(Calendar, DaysAndDatesAgree) {
    const struct {
        std::uint32_t day;
        const char* date;
    } cases[] = {{0, "1970-01-01"},      {31, "1970-02-01"},     {59, "1970-03-01"},  {789, "1972-02-29"},
                 {790, "1972-03-01"},    {10956, "1999-12-31"},  {11016, "2000-02-29"}, {20821, "2027-01-03"},
                 {47541, "2100-03-01"},  {47540, "2100-02-28"}};  // 2100 is no leap year
    for (const auto& c : cases) {
        EXPECT_EQ(formatDay(c.day), c.date) << c.day;
        const CivilDate d = civilDate(c.day);
        EXPECT_EQ(dayNumber(d), static_cast<std::int64_t>(c.day)) << c.date;
    }
}

namespace {

std::uint32_t monthLength(std::int32_t year, std::uint32_t month) {
    static const std::uint32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

}  // namespace

TEST(Calendar, DatesBefore1970AreNegativeDays) {
    EXPECT_EQ(dayNumber(CivilDate{1969, 12, 31}), -1);
    // 2000-03-01 is day 11017 and 400 Gregorian years have 146097 days, so this is 11017 - 146097
    // = -135080.
    EXPECT_EQ(dayNumber(CivilDate{1600, 3, 1}), -135080);
    EXPECT_EQ(dayNumber(CivilDate{-1, 12, 31}), -719529);  // the era before year 0 counts as well
}

TEST(Calendar, EveryDayFollowsTheOneBefore) {
    CivilDate before = civilDate(0);
    for (std::uint32_t day = 1; day < 200000; ++day) {
        const CivilDate d = civilDate(day);
        const bool nextDay = d.year == before.year && d.month == before.month && d.day == before.day + 1;
        const bool nextMonth = d.day == 1 && ((d.month == before.month + 1 && d.year == before.year) ||
                                              (d.month == 1 && before.month == 12 && d.year == before.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << day;
        // nextMonth alone would accept a 1st after any day, so the month just left must also have
        // run to its full length.
        if (nextMonth) {
            ASSERT_EQ(before.day, monthLength(before.year, before.month)) << day;
        }
        ASSERT_EQ(dayNumber(d), static_cast<std::int64_t>(day));
        before = d;
    }
}
