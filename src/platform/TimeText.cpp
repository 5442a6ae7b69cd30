/*
 * Splits a local date and time into calendar and clock fields with std::chrono and prints them as
 * fixed-width text.
 */
#include "platform/TimeText.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string FormatIsoLocal(const engine::LocalDateTime& moment) {
    using namespace std::chrono;
    const auto local = moment.Local();
    // floor rounds down even before 1970, so the time of day left over is not negative.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<milliseconds>(local - day)};
    const long offsetMinutes = static_cast<long>(moment.utcOffset.count());
    char text[128];
    // The sign is printed apart from the absolute offset: -30 minutes has 0 whole hours, which
    // would lose it. -210 gives "-03:30".
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ld%c%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()), static_cast<long>(time.subseconds().count()),
                  offsetMinutes < 0 ? '-' : '+', std::labs(offsetMinutes) / 60, std::labs(offsetMinutes) % 60);
    return text;
}

}  // namespace platform
