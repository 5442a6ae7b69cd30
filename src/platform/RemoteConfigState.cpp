#include "platform/RemoteConfigState.h"

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::milliseconds;
using std::chrono::system_clock;

std::int64_t ToMs(system_clock::time_point time) {
    return std::chrono::duration_cast<milliseconds>(time.time_since_epoch()).count();
}

system_clock::time_point FromMs(std::int64_t ms) { return system_clock::time_point(milliseconds(ms)); }

const char* StatusText(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "success";
        case LastFetchStatus::Failure: return "failure";
        case LastFetchStatus::NoFetchYet:
        case LastFetchStatus::Pending: break;
    }
    return "none";
}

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

FetchFailureReason ReasonFromText(const std::string& text) {
    if (text == "throttled") return FetchFailureReason::Throttled;
    if (text == "error") return FetchFailureReason::Error;
    return FetchFailureReason::None;
}

Json ValuesToJson(const std::optional<ConfigValues>& values) {
    if (!values) return nullptr;
    Json object = Json::object();
    for (const auto& [key, value] : *values) object[key] = value;
    return object;
}

std::optional<ConfigValues> ValuesFromJson(const Json& json) {
    if (json.is_null()) return std::nullopt;
    return json.get<ConfigValues>();
}

}  // namespace

RemoteConfigState RemoteConfigState::Load(const std::filesystem::path& path) {
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return {};
    std::string refused;
    auto text = engine::JsonLimits::ReadFile(path, refused, MAX_FILE_BYTES);
    if (!text || !engine::JsonLimits::Accept(*text, path.string(), refused, {MAX_FILE_BYTES, engine::JsonLimits::MAX_DEPTH})) {
        engine::Log::Error("Remote config state refused, starting afresh: " + refused);
        return {};
    }
    try {
        const Json json = Json::parse(*text);
        RemoteConfigState state;
        state.minimumFetchInterval = std::chrono::seconds(json.at("minimumFetchIntervalSeconds").get<std::int64_t>());
        state.info.status = StatusFromText(json.at("lastFetchStatus").get<std::string>());
        state.info.failureReason = ReasonFromText(json.at("failureReason").get<std::string>());
        state.info.failureMessage = json.at("failureMessage").get<std::string>();
        state.info.fetchTime = FromMs(json.at("fetchTimeMs").get<std::int64_t>());
        state.info.throttledEndTime = FromMs(json.at("throttledEndTimeMs").get<std::int64_t>());
        state.lastSourceRead = FromMs(json.at("lastSourceReadMs").get<std::int64_t>());
        state.fetched = ValuesFromJson(json.at("fetched"));
        state.active = ValuesFromJson(json.at("active"));
        state.fetchedActivated = json.at("fetchedActivated").get<bool>();
        return state;
    } catch (const std::exception& error) {
        engine::Log::Error("Remote config state " + path.string() + " is damaged, starting afresh: " + error.what());
        return {};
    }
}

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
    std::filesystem::create_directories(path.parent_path(), ignored);
    return engine::WriteFileAtomically(path, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace platform
