/*
 * Turns the JSON text of a settings file into a settings value, or into one error message. Loading
 * reads the file and hands its text to the parser, which checks limits, syntax and member names
 * before it reads values over the defaults. The helpers share one convention: they return true for
 * an absent member and leave its default alone, and on a bad one they fill `error` and return
 * false, which ends the whole read. No half-read settings reach the caller.
 */
#include "platform/AdNetworkSettings.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/JsonLimits.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// A number member within [low, high]; absent keeps `value`.
bool ReadNumber(const Json& object, const char* key, double low, double high, double& value, std::string& error) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_number()) {
        error = std::string("\"") + key + "\" must be a number";
        return false;
    }
    double read = found->get<double>();
    // Both ends are allowed, so a rate of exactly 0 or 1 passes.
    if (read < low || read > high) {
        error = std::string("\"") + key + "\" must lie between " + std::to_string(low) + " and " + std::to_string(high);
        return false;
    }
    value = read;
    return true;
}

// Upper bounds of two minutes for the millisecond members and ten minutes for those in seconds.
constexpr double MAX_MS = 120000;
constexpr double MAX_SECONDS = 600;

// A member the file names but nothing reads (a misspelt "fil_rate") refuses the file: left alone
// it would quietly keep the default the writer meant to replace.
bool OnlyKnownMembers(const Json& object, std::initializer_list<std::string_view> known, const std::string& where,
                      std::string& error) {
    for (const auto& [key, value] : object.items()) {
        // `where` carries the path so far, so a bad key inside the banner object is reported as
        // "formats.banner.fil_rate"; at the top level it is empty.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = "\"" + where + key + "\" is not a setting";
            return false;
        }
    }
    return true;
}

// Only the rewarded interstitial has a present step that can fail.
bool HasPresentStep(std::string_view format) { return format == "rewarded_interstitial"; }

// Reads one format's object over the defaults already in `format`. The members read before a bad
// one have been written by then, which does no harm because the caller drops its settings on
// failure.
bool ReadFormat(const Json& formats, const char* key, AdFormatSettings& format, std::string& error) {
    auto found = formats.find(key);
    if (found == formats.end()) return true;
    const std::string where = std::string("formats.") + key;
    if (!found->is_object()) {
        error = "\"" + where + "\" must be an object";
        return false;
    }
    // Must come before the member check below, whose list accepts this key for all formats and
    // would let it through for a banner.
    if (!HasPresentStep(key) && found->contains("present_failure_rate")) {
        error = "\"" + where + ".present_failure_rate\": only the rewarded interstitial has a present step that can fail";
        return false;
    }
    if (!OnlyKnownMembers(*found, {"fill_rate", "latency_ms", "jitter_ms", "failure_rate", "present_failure_rate"},
                          where + ".", error)) {
        return false;
    }
    // The chain stops at the first bad member, so `error` describes that one and is not
    // overwritten by a later one.
    return ReadNumber(*found, "fill_rate", 0, 1, format.fillRate, error) &&
           ReadNumber(*found, "latency_ms", 0, MAX_MS, format.latencyMs, error) &&
           ReadNumber(*found, "jitter_ms", 0, MAX_MS, format.jitterMs, error) &&
           ReadNumber(*found, "failure_rate", 0, 1, format.failureRate, error) &&
           ReadNumber(*found, "present_failure_rate", 0, 1, format.presentFailureRate, error);
}

}  // namespace

const AdFormatSettings& AdNetworkSettings::For(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner: return banner;
        case AdFormat::Interstitial: return interstitial;
        case AdFormat::Rewarded: return rewarded;
        case AdFormat::RewardedInterstitial: return rewardedInterstitial;
    }
    // Reached only by a value that is none of the named formats; it also gives every path a
    // return.
    return banner;
}

std::optional<AdNetworkSettings> AdNetworkSettings::FromJsonText(const std::string& text, std::string& error) {
    // Runs on the raw text, so input that breaks the limits is turned away before the parser
    // builds anything from it.
    if (auto violation = engine::JsonLimits::Violation(text)) {
        error = *violation;
        return std::nullopt;
    }
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    if (!OnlyKnownMembers(json,
                          {"seed", "initialization_ms", "interstitial_close_after_seconds", "rewarded_seconds",
                           "auto_close_after_seconds", "event_delay_ms", "formats"},
                          "", error)) {
        return std::nullopt;
    }
    AdNetworkSettings settings;
    if (auto seed = json.find("seed"); seed != json.end()) {
        // The library marks only non-negative integer literals as unsigned, so -1, 1.5 and "7" are
        // all refused.
        if (!seed->is_number_unsigned()) {
            error = "\"seed\" must be a non-negative integer";
            return std::nullopt;
        }
        settings.seed = seed->get<std::uint64_t>();
    }
    // -1 lies outside the accepted 0 to 600 and so marks an absent member. A written 0 is kept as
    // an immediate auto-close, while absence leaves the optional unset.
    double autoClose = -1;
    if (!ReadNumber(json, "initialization_ms", 0, MAX_MS, settings.initializationMs, error) ||
        !ReadNumber(json, "interstitial_close_after_seconds", 0, MAX_SECONDS, settings.interstitialCloseAfterSeconds,
                    error) ||
        !ReadNumber(json, "rewarded_seconds", 0, MAX_SECONDS, settings.rewardedSeconds, error) ||
        !ReadNumber(json, "event_delay_ms", 0, MAX_MS, settings.eventDelayMs, error) ||
        !ReadNumber(json, "auto_close_after_seconds", 0, MAX_SECONDS, autoClose, error)) {
        return std::nullopt;
    }
    if (autoClose >= 0) settings.autoCloseAfterSeconds = autoClose;
    if (auto formats = json.find("formats"); formats != json.end()) {
        if (!formats->is_object()) {
            error = "\"formats\" must be an object";
            return std::nullopt;
        }
        // A misspelt format name is refused here; ReadFormat would take it for an absent format
        // and keep the defaults.
        if (!OnlyKnownMembers(*formats, {"banner", "interstitial", "rewarded", "rewarded_interstitial"}, "formats.",
                              error)) {
            return std::nullopt;
        }
        if (!ReadFormat(*formats, "banner", settings.banner, error) ||
            !ReadFormat(*formats, "interstitial", settings.interstitial, error) ||
            !ReadFormat(*formats, "rewarded", settings.rewarded, error) ||
            !ReadFormat(*formats, "rewarded_interstitial", settings.rewardedInterstitial, error)) {
            return std::nullopt;
        }
    }
    return settings;
}

std::optional<AdNetworkSettings> AdNetworkSettings::Load(const std::filesystem::path& file, std::string& error) {
    // Only a regular file of bounded size: a FIFO or device behind the name must not hang start-up.
    auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text) {
        error = "cannot read " + error;
        return std::nullopt;
    }
    auto settings = FromJsonText(*text, error);
    // Puts the file's path before the parser's reason, since the parser sees only text and cannot
    // name its source.
    if (!settings) error = file.string() + ": " + error;
    return settings;
}

}  // namespace platform
