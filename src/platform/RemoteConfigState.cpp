/*
 * Stores the remote configuration state as a JSON file and restores it. Saving turns times into
 * milliseconds and enums into words, and loading reverses this with range checks. The helpers used
 * by loading throw on bad input, and one handler in Load turns any such exception into a default
 * state, so a damaged file is dropped as a whole.
 */
#include "platform/RemoteConfigState.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

// Fractions of a millisecond are dropped, so a time that was saved and loaded can differ slightly
// from the original.
std::int64_t ToMs(system_clock::time_point time) {
    return std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
}

// The clock counts nanoseconds in 64 bits (about 1678..2262); a stored time beyond +-8e12 ms
// (about 1716..2223) would overflow on conversion or in the throttle arithmetic.
constexpr std::int64_t MAX_STORED_MS = 8'000'000'000'000;
// Ten years of 366 days, 316,224,000 seconds. Added to the latest stored time, about 2223, it
// still stays below the clock's end.
constexpr std::int64_t MAX_INTERVAL_SECONDS = 10LL * 366 * 24 * 3600;

system_clock::time_point FromMs(std::int64_t ms) {
    // The raw number is tested before the conversion, since the conversion itself is what could
    // overflow.
    if (ms < -MAX_STORED_MS || ms > MAX_STORED_MS) throw std::out_of_range("a stored time is out of range");
    return system_clock::time_point(milliseconds(ms));
}

// A missing key throws from at(), and a value that does not convert to a 64-bit integer throws
// here. Both end in Load's handler.
std::int64_t Int64At(const Json& json, const char* key) {
    const auto number = engine::JsonNumbers::ToInteger<std::int64_t>(json.at(key));
    if (!number) throw std::out_of_range(std::string("\"") + key + "\" is not a 64-bit integer");
    return *number;
}

std::chrono::seconds IntervalFrom(std::int64_t seconds) {
    if (seconds < 0 || seconds > MAX_INTERVAL_SECONDS) throw std::out_of_range("the minimum fetch interval is out of range");
    return std::chrono::seconds(seconds);
}

// A pending fetch is saved as "none", because it cannot continue after a restart. Loading then
// gives NoFetchYet.
const char* StatusText(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "success";
        case LastFetchStatus::Failure: return "failure";
        case LastFetchStatus::NoFetchYet:
        case LastFetchStatus::Pending: break;
    }
    return "none";
}

// Unknown text does not reject the file; it counts as no fetch yet. The words must match those of
// StatusText, or saved results would be lost on loading.
LastFetchStatus StatusFromText(const std::string& text) {
    if (text == "success") return LastFetchStatus::Success;
    if (text == "failure") return LastFetchStatus::Failure;
    return LastFetchStatus::NoFetchYet;
}

const char* ReasonText(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Throttled: return "throttled";
        case FetchFailureReason::Error: return "error";
        case FetchFailureReason::None: break;
    }
    return "none";
}

// Pairs with ReasonText in the same way, with unknown text read as None.
FetchFailureReason ReasonFromText(const std::string& text) {
    if (text == "throttled") return FetchFailureReason::Throttled;
    if (text == "error") return FetchFailureReason::Error;
    return FetchFailureReason::None;
}

// No values at all become null, while an empty map becomes an empty object, so the two stay
// distinct across a save and load.
Json ValuesToJson(const std::optional<ConfigValues>& values) {
    if (!values) return nullptr;
    Json object = Json::object();
    for (const auto& [key, value] : *values) object[key] = value;
    return object;
}

std::optional<ConfigValues> ValuesFromJson(const Json& json) {
    if (json.is_null()) return std::nullopt;
    // Throws if the JSON is not an object or a member is not a string, which rejects the whole
    // file.
    return json.get<ConfigValues>();
}

}  // namespace

RemoteConfigState RemoteConfigState::Load(const std::filesystem::path& path) {
    engine::RemoveStaleTemporaries(path);
    std::error_code missing;
    // A missing file is the normal first start and gives the defaults without a log entry. A
    // failed lookup also ends here, since the error code overload returns false instead of
    // throwing.
    if (!std::filesystem::exists(path, missing)) return {};
    std::string refused;
    auto text = engine::JsonLimits::ReadFile(path, refused, MAX_FILE_BYTES);
    // The limits are checked before parsing, so an oversized or too deeply nested file never
    // reaches the parser.
    if (!text || !engine::JsonLimits::Accept(*text, path.string(), refused, {MAX_FILE_BYTES, engine::JsonLimits::MAX_DEPTH})) {
        engine::Log::Error("Remote config state refused, starting afresh: " + refused);
        return {};
    }
    try {
        const Json json = Json::parse(*text);
        // Filled locally and returned only once every field has been read, so a failure halfway
        // leaves no mixture of stored and default values.
        RemoteConfigState state;
        state.minimumFetchInterval = IntervalFrom(Int64At(json, "minimumFetchIntervalSeconds"));
        state.info.status = StatusFromText(json.at("lastFetchStatus").get<std::string>());
        state.info.failureReason = ReasonFromText(json.at("failureReason").get<std::string>());
        state.info.failureMessage = json.at("failureMessage").get<std::string>();
        state.info.fetchTime = FromMs(Int64At(json, "fetchTimeMs"));
        state.info.throttledEndTime = FromMs(Int64At(json, "throttledEndTimeMs"));
        state.lastSourceRead = FromMs(Int64At(json, "lastSourceReadMs"));
        state.fetched = ValuesFromJson(json.at("fetched"));
        state.active = ValuesFromJson(json.at("active"));
        state.fetchedActivated = json.at("fetchedActivated").get<bool>();
        return state;
    } catch (const std::exception& error) {
        engine::Log::Error("Remote config state " + path.string() + " is damaged, starting afresh: " + error.what());
        return {};
    }
}

// Each key written here is required by Load. Adding one to Load without a fallback makes existing
// files count as damaged.
bool RemoteConfigState::Save(const std::filesystem::path& path) const {
    Json json = Json::object();
    json["minimumFetchIntervalSeconds"] = minimumFetchInterval.count();
    json["lastFetchStatus"] = StatusText(info.status);
    json["failureReason"] = ReasonText(info.failureReason);
    json["failureMessage"] = info.failureMessage;
    json["fetchTimeMs"] = ToMs(info.fetchTime);
    json["throttledEndTimeMs"] = ToMs(info.throttledEndTime);
    json["lastSourceReadMs"] = ToMs(lastSourceRead);
    json["fetched"] = ValuesToJson(fetched);
    json["active"] = ValuesToJson(active);
    json["fetchedActivated"] = fetchedActivated;
    std::error_code ignored;
    // An error here is ignored because the write below decides the returned result.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Invalid UTF-8 in a value or message is written as the replacement character; the default
    // handler would throw instead.
    return engine::WriteFileAtomically(path, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace platform
