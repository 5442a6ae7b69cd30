/*
 * Supplies local time from a replaceable source and parses ISO date-times. Now calls the source
 * held in a mutex-guarded static state, or reads the system clock when none is set; StartAt
 * installs a source that adds the run clock's elapsed time to a fixed start. ParseIso reads the
 * text left to right through helpers that share one position, checks the ranges, and turns local
 * time into an instant by subtracting the offset.
 */
#include "engine/WallClock.h"

#include <ctime>
#include <mutex>

#include "engine/RunClock.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::function<LocalDateTime()> source;
};

ClockState& State() {
    static ClockState state;
    return state;
}

LocalDateTime SystemNow() {
    auto now = std::chrono::system_clock::now();
    return LocalDateTime{now, WallClock::SystemOffsetAt(now)};
}

// Needs exactly count digits and moves pos only on success; after a failure value may hold a
// partial number.
bool ReadDigits(std::string_view text, std::size_t& pos, int count, int& value) {
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(count);
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

// With an offset of +60, 23:30 UTC on the 21st is 00:30 on the 22nd locally; the floor gives
// 00:00, and the result is 23:00 UTC on the 21st.
LocalDateTime LocalDateTime::Date() const {
    using namespace std::chrono;
    auto local = Local();
    auto midnight = floor<days>(local);
    return LocalDateTime{system_clock::time_point(midnight.time_since_epoch() - utcOffset), utcOffset};
}

LocalDateTime WallClock::Now() {
    std::function<LocalDateTime()> source;
    {
        std::lock_guard lock(State().mutex);
        // Copied under the lock and called outside it, so a source may itself call SetSource
        // without a deadlock.
        source = State().source;
    }
    return source ? source() : SystemNow();
}

void WallClock::SetSource(std::function<LocalDateTime()> source) {
    std::lock_guard lock(State().mutex);
    State().source = std::move(source);
}

void WallClock::StartAt(LocalDateTime start) {
    auto origin = RunClock::Now();
    // The start's offset is kept throughout, so a daylight saving change during the run does not
    // show.
    SetSource([start, origin] {
        auto elapsed = RunClock::Now() - origin;
        return LocalDateTime{start.instant + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed),
                             start.utcOffset};
    });
}

std::chrono::minutes WallClock::SystemOffsetAt(std::chrono::system_clock::time_point instant) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return std::chrono::minutes(0);
    // tm_gmtoff counts seconds east of UTC: 19800 becomes 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

std::optional<LocalDateTime> WallClock::ParseIso(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
        return std::nullopt;
    }
    // A date alone is complete and means midnight; after a T, hours and minutes are required and
    // seconds are optional.
    if (pos < text.size()) {
        if (!Expect(text, pos, 'T') || !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, minute)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':' && !(++pos, ReadDigits(text, pos, 2, second))) return std::nullopt;
    }
    system_clock::duration fraction{0};
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::int64_t scale = 10'000'000;  // 100 ns ticks
        std::int64_t ticks = 0;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // For ".25" the 2 adds 2,000,000 and the 5 adds 500,000, giving 2,500,000 ticks.
            // Digits after the seventh are read but add nothing.
            if (scale > 1) {
                scale /= 10;
                ticks += (text[pos] - '0') * scale;
            }
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        fraction = duration_cast<system_clock::duration>(duration<std::int64_t, std::ratio<1, 10'000'000>>(ticks));
    }
    std::optional<minutes> offset;
    if (pos < text.size()) {
        char sign = text[pos++];
        if (sign == 'Z') {
            offset = minutes(0);
        } else if (sign == '+' || sign == '-') {
            int oh = 0, om = 0;
            if (!ReadDigits(text, pos, 2, oh) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, om)) {
                return std::nullopt;
            }
            // "+99:99" would shift every local date and break day counting.
            if (om > 59 || oh * 60 + om > MAX_OFFSET_MINUTES) return std::nullopt;
            // The sign covers hours and minutes together: "-05:30" becomes -330.
            offset = minutes((oh * 60 + om) * (sign == '-' ? -1 : 1));
        } else {
            return std::nullopt;
        }
    }
    if (pos != text.size()) return std::nullopt;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // Catches what counting digits cannot, such as 30 February or hour 24; a leap second written
    // as 60 is refused too.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // The clock counts nanoseconds in 64 bits (about 1678..2262); beyond that a year would wrap.
    if (year < MIN_YEAR || year > MAX_YEAR) return std::nullopt;
    auto localTime = local_days(ymd).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second) + fraction;
    if (offset) {
        return LocalDateTime{system_clock::time_point(localTime - *offset), *offset};
    }
    // No offset: local time of this machine. Take the offset at the naive instant, then refine once.
    auto guess = system_clock::time_point(localTime);
    // Say the offset goes from +60 to +120 at 01:00 UTC. Local 01:30 that day first looks up 01:30
    // UTC and gets +120, then 23:30 UTC of the day before and gets +60, so the instant is 00:30
    // UTC.
    minutes local = SystemOffsetAt(guess - SystemOffsetAt(guess));
    return LocalDateTime{system_clock::time_point(localTime - local), local};
}

}  // namespace engine
