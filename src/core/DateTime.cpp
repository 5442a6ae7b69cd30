/*
 * Converts local date-times to and from text and compares them. Civil splits a local time into
 * calendar date and time of day for both text forms, and Fraction adds the sub-second part for
 * ToIso. Each operation handles the unset state first, since its stored instant has no meaning.
 */
#include "core/DateTime.h"

#include <chrono>
#include <cstdio>

namespace {

using namespace std::chrono;

constexpr std::string_view MIN_VALUE_TEXT = "0001-01-01T00:00:00";

struct CivilTime {
    year_month_day date;
    hh_mm_ss<system_clock::duration> time;
};

// Rounding down rather than toward zero keeps the time of day non-negative before 1970: one hour
// before the epoch becomes the previous day at 23:00.
CivilTime Civil(const engine::LocalDateTime& local) {
    auto localTime = local.Local();
    auto day = floor<days>(localTime);
    return {year_month_day(day), hh_mm_ss<system_clock::duration>(localTime - day)};
}

// Padding to seven digits keeps the place value: 1 ms is 10000 ticks, printed as "0010000" and
// shortened to ".001".
std::string Fraction(system_clock::duration subseconds) {
    // Seven digits (100 ns ticks), trailing zeros dropped.
    auto ticks = duration_cast<duration<long long, std::ratio<1, 10'000'000>>>(subseconds).count();
    if (ticks == 0) return "";
    char digits[32];
    std::snprintf(digits, sizeof digits, "%07lld", ticks);
    std::string text(digits);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return "." + text;
}

}  // namespace

double DateTime::SecondsSince(const DateTime& earlier) const {
    if (!_isSet || !earlier._isSet) return 0;
    return duration<double>(_local.instant - earlier._local.instant).count();
}

std::string DateTime::ToIso() const {
    if (!_isSet) return std::string(MIN_VALUE_TEXT);
    auto [date, time] = Civil(_local);
    // The offset is in minutes. Its sign is printed separately because -30 / 60 is 0 and would
    // lose it; -30 gives "-00:30".
    int offset = static_cast<int>(_local.utcOffset.count());
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    char zone[16];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
    return std::string(text) + Fraction(time.subseconds()) + zone;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (text.starts_with(MIN_VALUE_TEXT)) {
        auto rest = text.substr(MIN_VALUE_TEXT.size());
        if (rest.empty() || rest == "Z" || rest == "+00:00" || rest == "-00:00") return MinValue();
    }
    // The system clock holds about 1678..2262; keep well inside it.
    if (text.size() < 4 || text.substr(0, 4) < "1900" || text.substr(0, 4) > "2200") return std::nullopt;
    auto parsed = engine::WallClock::ParseIso(text);
    if (!parsed) return std::nullopt;
    // The offset is looked up for the parsed instant, not for now, so a summer date read in winter
    // gets its summer offset.
    return DateTime(engine::LocalDateTime{parsed->instant, engine::WallClock::SystemOffsetAt(parsed->instant)});
}

std::string DateTime::ToGeneralText() const {
    if (!_isSet) return "01/01/0001 00:00:00";
    auto [date, time] = Civil(_local);
    char text[40];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// Offsets are not compared, so the same instant under two offsets is equal, as are two unset
// values.
std::strong_ordering DateTime::operator<=>(const DateTime& other) const {
    if (!_isSet || !other._isSet) return _isSet <=> other._isSet;
    return _local.instant <=> other._local.instant;
}
