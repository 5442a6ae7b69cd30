#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment as the player's device sees it: the instant plus the local UTC offset in force then.
struct LocalDateTime {
    std::chrono::system_clock::time_point instant{};
    std::chrono::minutes utcOffset{0};

    // The local civil time (instant shifted by the offset).
    std::chrono::local_time<std::chrono::system_clock::duration> Local() const {
        return std::chrono::local_time<std::chrono::system_clock::duration>(instant.time_since_epoch() + utcOffset);
    }
    // Local midnight of the same day, with the same offset.
    LocalDateTime Date() const;
};

// The injectable wall clock: real local time by default, a fixed or shifted clock in tests and
// under `--now`.
class WallClock {
public:
    static LocalDateTime Now();
    // Replaces the source of `Now` (tests); an empty function restores the system clock.
    static void SetSource(std::function<LocalDateTime()> source);
    // Makes the clock start at `start` and advance with the run's clock from there (`--now`, and
    // every simulated run): in real time, or with the game clock when the run is simulated.
    static void StartAt(LocalDateTime start);

    // The local offset the system applies at `instant` (from the TZ database via localtime_r).
    static std::chrono::minutes SystemOffsetAt(std::chrono::system_clock::time_point instant);

    // The years and UTC offsets ParseIso accepts: well inside what the clock can hold, and the
    // offsets real time zones use.
    static constexpr int MIN_YEAR = 1900;
    static constexpr int MAX_YEAR = 2200;
    static constexpr int MAX_OFFSET_MINUTES = 18 * 60;

    // Parses "2026-12-22T10:30:00", with optional fraction and "Z"/"+hh:mm"/"-hh:mm"; without an
    // offset the time is read as local time of this machine. Nothing outside the years and
    // offsets above.
    static std::optional<LocalDateTime> ParseIso(std::string_view text);
};

}  // namespace engine
