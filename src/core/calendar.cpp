// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar.h"

#include <cstdio>

// Both directions count in eras of 400 years (146097 days), which repeat
// exactly, with the year taken to begin on 1 March so that the leap day
// is the last day of a year.
CivilDate civilDate(std::uint32_t days) {
    const std::int64_t z = static_cast<std::int64_t>(days) + 719468;
    const std::int64_t era = z / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;  // 0 for March ... 11 for February
    CivilDate date;
    date.day = static_cast<std::uint32_t>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    date.month = static_cast<std::uint32_t>(shifted < 10 ? shifted + 3 : shifted - 9);
    date.year = static_cast<std::int32_t>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::int64_t dayNumber(const CivilDate& date) {
    const std::int64_t y = static_cast<std::int64_t>(date.year) - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string formatDay(std::uint32_t days) {
    const CivilDate d = civilDate(days);
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(d.year), d.month, d.day);
    return text;
}
