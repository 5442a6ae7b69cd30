/*
 * Builds the validators that CLI11 runs on option values, plus two checks that can be called
 * directly. Each validator answers with empty text to accept a value and with a message to refuse
 * it. Numbers must use up their whole text, so a valid start followed by other characters is
 * refused. The folder validator also has an effect: it creates the folder it accepts if that is
 * absent.
 */
#include "app/OptionChecks.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/WallClock.h"

namespace app {
namespace {

// The whole of `text` as a double, or nothing.
std::optional<double> Number(const std::string& text) {
    // from_chars ignores the locale and skips no leading space. It stops at the first character it
    // cannot use, so the end pointer has to be compared: "12s" reads 12 but stops before the "s".
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

CLI::Validator OptionChecks::Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const auto value = Number(text);
            // from_chars accepts "nan" and "inf". The finite test is needed for NaN, because both
            // range comparisons are false for it.
            if (!value || !std::isfinite(*value) || *value < 0 || *value > MAX_SECONDS) {
                // The cast makes the message say 2592000 rather than 2592000.000000.
                return "seconds must be a finite number from 0 to " + std::to_string(static_cast<long long>(MAX_SECONDS)) +
                       ", not " + text;
            }
            return {};
        },
        "SECONDS");
}

CLI::Validator OptionChecks::Frames() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long long value = 0;
            const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
            // A number too large for long long sets an error code and is refused before the range
            // matters; "1.5" is refused because reading stops at the point.
            if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size() || value < 0 ||
                value > MAX_FRAMES) {
                return "frames must be a whole number from 0 to " + std::to_string(MAX_FRAMES) + ", not " + text;
            }
            return {};
        },
        "FRAMES");
}

CLI::Validator OptionChecks::IsoDateTime() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (engine::WallClock::ParseIso(text)) return {};
            return "not an ISO date-time from year " + std::to_string(engine::WallClock::MIN_YEAR) + " to " +
                   std::to_string(engine::WallClock::MAX_YEAR) +
                   " with an offset of at most 18:00 (e.g. 2026-12-22T10:00:00+01:00): " + text;
        },
        "DATE-TIME");
}

// Splits at the first lower-case "x": "1080x1920" gives 1080 and 1920. In "10x20x30" the second
// part is "20x30", which is not read to its end and is refused.
std::optional<std::pair<int, int>> OptionChecks::ParseWindowSize(const std::string& text) {
    const auto cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    int sides[2] = {};
    const std::string parts[2] = {text.substr(0, cross), text.substr(cross + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string& part = parts[i];
        const auto result = std::from_chars(part.data(), part.data() + part.size(), sides[i]);
        if (part.empty() || result.ec != std::errc{} || result.ptr != part.data() + part.size()) return std::nullopt;
        if (sides[i] < MIN_WINDOW_SIDE || sides[i] > MAX_WINDOW_SIDE) return std::nullopt;
    }
    return std::pair{sides[0], sides[1]};
}

CLI::Validator OptionChecks::WindowSize() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (ParseWindowSize(text)) return {};
            return "a window size is WIDTHxHEIGHT, each from " + std::to_string(MIN_WINDOW_SIDE) + " to " +
                   std::to_string(MAX_WINDOW_SIDE) + " pixels (e.g. 1080x1920), not " + text;
        },
        "WxH");
}

CLI::Validator OptionChecks::DataFolder() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (text.empty()) return "the data folder is empty text";
            std::error_code error;
            const std::filesystem::path folder(text);
            // An existing file is caught first, so that it gets a clearer message than a failed
            // creation would give.
            if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
                return text + " is not a folder";
            }
            // The return value is false for a folder that already exists, so success is judged by
            // the error code and a fresh look at the path.
            std::filesystem::create_directories(folder, error);
            if (error || !std::filesystem::is_directory(folder, error)) {
                return text + " cannot be made: " + (error ? error.message() : "not a folder");
            }
            return {};
        },
        "FOLDER");
}

// One .json file directly in `patterns` is enough; its content is not read. The error-code
// overloads turn an absent or unreadable folder into the message below instead of an exception.
bool OptionChecks::HoldsGameAssets(const std::filesystem::path& root, std::string& why) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        why = root.string() + " is not a folder";
        return false;
    }
    const auto patterns = root / "patterns";
    std::filesystem::directory_iterator entries(patterns, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->path().extension() == ".json") return true;
    }
    why = root.string() + " does not hold the game's assets (no patterns/*.json)";
    return false;
}

}  // namespace app
