#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace app {

// Checks for the game's command-line values: a value that would make the run misbehave (never
// stop, count days wrongly, write nowhere) is refused before anything starts, with a message
// that says why, and the game exits with 2.
class OptionChecks {
public:
    // Limits on how long one run may be asked to last: 30 days of game time.
    static constexpr double MAX_SECONDS = 30.0 * 24 * 3600;
    static constexpr long long MAX_FRAMES = 1'000'000'000;

    // Finite, from 0 to MAX_SECONDS ("nan", "inf", "-1", "1e308" are refused).
    static CLI::Validator Seconds();
    // From 0 to MAX_FRAMES.
    static CLI::Validator Frames();
    // A date-time the wall clock can take: ISO 8601, years 1900..2200, offsets up to +-18:00.
    static CLI::Validator IsoDateTime();
    // A window size "WxH", each side from MIN_WINDOW_SIDE to MAX_WINDOW_SIDE pixels.
    static CLI::Validator WindowSize();
    static std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);
    static constexpr int MIN_WINDOW_SIDE = 16;
    static constexpr int MAX_WINDOW_SIDE = 4096;
    // A folder that exists or can be made (not empty text, not a file).
    static CLI::Validator DataFolder();

    // True when `root` holds the game's assets (its pattern library at least); otherwise `why`.
    static bool HoldsGameAssets(const std::filesystem::path& root, std::string& why);
};

}  // namespace app
