#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/WallClock.h"

// A local date-time as the player data keeps it. The unset value is the minimum date
// (0001-01-01T00:00:00), which lies outside what the system clock can hold, so it is a state of
// its own rather than an instant.
class DateTime {
public:
    // The minimum value.
    DateTime() = default;
    explicit DateTime(engine::LocalDateTime local) : _local(local), _isSet(true) {}

    static DateTime MinValue() { return DateTime(); }
    // Local now, from the injectable wall clock.
    static DateTime Now() { return DateTime(engine::WallClock::Now()); }
    // Local midnight of today.
    static DateTime Today() { return Now().Date(); }

    bool IsMinValue() const { return !_isSet; }
    const engine::LocalDateTime& Local() const { return _local; }
    // Local midnight of the same day (the minimum value stays the minimum value).
    DateTime Date() const { return _isSet ? DateTime(_local.Date()) : DateTime(); }

    // Seconds from `earlier` to this moment (0 when either is the minimum value).
    double SecondsSince(const DateTime& earlier) const;

    // ISO 8601: "2026-12-22T00:00:00+01:00", fractions of a second only when not zero; the minimum
    // value without an offset.
    std::string ToIso() const;
    // Reads ToIso's form (and "Z" or no offset); a given offset is turned into this machine's local
    // time. Nothing for text that is not a date-time or lies outside the clock's range.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // The general date-time text of log lines: "12/22/2026 00:00:00".
    std::string ToGeneralText() const;

    // Ordered by instant; the minimum value is earlier than every set value.
    std::strong_ordering operator<=>(const DateTime& other) const;
    bool operator==(const DateTime& other) const { return (*this <=> other) == std::strong_ordering::equal; }

private:
    engine::LocalDateTime _local{};
    bool _isSet = false;
};
