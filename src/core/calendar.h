// SPDX-License-Identifier: GPL-3.0-or-later
// Days counted from 1970-01-01 (day 0) in the proleptic Gregorian
// calendar, as the game keeps the day of a solve, and their dates.
#pragma once

#include <cstdint>
#include <string>

struct CivilDate {
    std::int32_t year = 1970;
    std::uint32_t month = 1;  // 1..12
    std::uint32_t day = 1;    // 1..31
};

// The date of day `days`.
CivilDate civilDate(std::uint32_t days);
// The day of a date, negative before 1970 (civilDate's inverse from 1970 on).
std::int64_t dayNumber(const CivilDate& date);
// "2027-01-03": the same in every language, and sorting as it reads.
std::string formatDay(std::uint32_t days);
