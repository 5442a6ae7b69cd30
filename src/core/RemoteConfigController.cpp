/*
 * Runs one remote-configuration round: it registers in-app defaults, fetches, activates, and
 * writes the received values into the static ConfigGame fields. Each step is started from the
 * completion of the one before, delivered through the dispatcher, and asks for the service again
 * because it may have gone in between. A table ties most keys to both their default and their
 * setter, while the three level keys are applied separately afterwards. _isFetchDone tells waiting
 * code that the round is over; a failed fetch raises it too, with the values in force left alone.
 */
#include "core/RemoteConfigController.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/ConfigGame.h"
#include "core/DateTime.h"
#include "core/GameDifficultControl.h"
#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/PlatformServices.h"

namespace {

using platform::ConfigDefault;
using platform::IRemoteConfigService;

// The service's 64-bit reading narrowed to 32 bits by keeping the low 32 bits.
std::int32_t ReadInt32(const IRemoteConfigService& service, const std::string& key) {
    // The cut is made on unsigned values, where masking is well defined, and the sign comes from
    // bit 31 of what is left: 4294967301 becomes 5, and 2147483648 becomes -2147483648.
    auto wide = static_cast<std::uint64_t>(service.GetValue(key).AsInt64());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide & 0xFFFFFFFFu));
}

// The two waiting times are 64-bit fields, but take the same 32-bit narrowing first.
std::int64_t ReadNarrowedInt64(const IRemoteConfigService& service, const std::string& key) {
    // The 32-bit result is sign-extended on return, so 3000000000 arrives in the field as
    // -1294967296.
    return ReadInt32(service, key);
}

bool ReadBool(const IRemoteConfigService& service, const std::string& key) { return service.GetValue(key).AsBool(); }

// One configuration key: how its in-app default is built and how its value is applied.
struct ConfigKey {
    // Also the name written to the log when applying the key throws.
    std::string key;
    // Evaluated when the defaults are built, so a field's value is taken at that moment and not
    // when the table is made.
    std::function<ConfigDefault()> registeredDefault;
    // May throw to refuse a value; ApplyConfigGame catches it and ends its walk there.
    std::function<void(const IRemoteConfigService&)> apply;
};

// Both lambdas keep a reference to the field, so it must outlive the entry. The static ConfigGame
// fields passed in do. The key is copied into the reading lambda because the entry may be moved or
// copied.
ConfigKey IntKey(std::string key, std::int32_t& field) {
    return {key, [&field] { return ConfigDefault(field); },
            [key, &field](const IRemoteConfigService& service) { field = ReadInt32(service, key); }};
}

// The default is registered at full 64-bit width; the narrowing applies to the value read back.
ConfigKey Int64Key(std::string key, std::int64_t& field) {
    return {key, [&field] { return ConfigDefault(field); },
            [key, &field](const IRemoteConfigService& service) { field = ReadNarrowedInt64(service, key); }};
}

ConfigKey BoolKey(std::string key, bool& field) {
    return {key, [&field] { return ConfigDefault(field); },
            [key, &field](const IRemoteConfigService& service) { field = ReadBool(service, key); }};
}

// The registered default is empty text, not the current value written as JSON. The handlers in the
// table return on empty text, so a key that was never configured leaves its field as it is.
ConfigKey JsonKey(std::string key, std::function<void(const std::string& text)> apply) {
    return {key, [] { return ConfigDefault(std::string()); },
            [key, apply](const IRemoteConfigService& service) { apply(service.GetValue(key).AsString()); }};
}

// Remote texts are bounded before the JSON library sees them: it builds, copies and writes values
// recursively, so a deep text would exhaust the stack.
void RequireWithinLimits(const std::string& text) {
    if (auto violation = engine::JsonLimits::Violation(text)) throw std::invalid_argument("refused JSON: " + *violation);
}

// Malformed text throws the library's own parse error here, and a JSON null is handed on to the
// caller's conversion, unlike in ParseCollection.
nlohmann::json ParseJson(const std::string& text) {
    RequireWithinLimits(text);
    return nlohmann::json::parse(text);
}

// The parsed text of a list or map key, or nothing for a JSON null ("no value": the current one
// stays). Callers build the whole new value first and replace the current one only when every
// check passed, so malformed or refused text leaves the value in force (an explicit empty array
// or object still replaces it).
std::optional<nlohmann::json> ParseCollection(const std::string& text) {
    RequireWithinLimits(text);
    // Parsed without exceptions so that the error thrown below can say what happens to the current
    // value.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) throw std::invalid_argument("malformed JSON; the current value stays");
    if (parsed.is_null()) return std::nullopt;
    return parsed;
}

// A short view of a refused value for the log line.
std::string Shown(const nlohmann::json& value) {
    constexpr std::size_t SHOWN = 40;
    // With the library's default handler, dump throws on invalid UTF-8, which would replace the
    // intended error message with another one. Substituting bad bytes lets the message be built.
    // The cut below counts bytes, so a longer text shows 40 bytes and three dots.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text;
}

// An array of 32-bit integers; a number outside that range is refused rather than cast.
std::vector<std::int32_t> Int32List(const nlohmann::json& json, const std::string& what) {
    // An empty array passes and gives an empty list, which callers can use to clear a value.
    if (!json.is_array()) throw std::invalid_argument(what + " is not an array; the current value stays");
    std::vector<std::int32_t> list;
    list.reserve(json.size());
    for (const auto& entry : json) {
        // One bad entry throws away the whole list: [5, "x"] yields an error, not a list holding
        // 5.
        const auto number = engine::JsonNumbers::ToInt32(entry);
        if (!number) {
            throw std::invalid_argument(what + " holds " + Shown(entry) +
                                        ", which is not a 32-bit integer; the current value stays");
        }
        list.push_back(*number);
    }
    return list;
}

// Level ids and variant suffixes become scene and resource names.
void RequireSafeName(const std::string& name, const std::string& key) {
    if (!engine::Resources::IsSafeName(name)) {
        throw std::invalid_argument("\"" + key + "\" names \"" + name +
                                    "\", which is not a level name ([A-Za-z0-9_]); the current value stays");
    }
}

// The order of entries matters, because applying stops at the first one that throws: keys above it
// are already in force and keys below it keep their old values. The table is built afresh on each
// call, and new keys added here are both registered and applied.
std::vector<ConfigKey> ConfigurationKeys() {
    return {
        {"latest_version_code", [] { return ConfigDefault(0); },
         [](const IRemoteConfigService& service) {
             // This entry registers a constant 0 as its default, where the IntKey entries register
             // the field's own value.
             ConfigGame::LastestVersionCode = ReadInt32(service, "latest_version_code");
         }},
        IntKey("rate_show_inter_reward", ConfigGame::RateShowRewardInter),
        IntKey("first_time_show_inter", ConfigGame::LevelStartForShowInterAd),
        Int64Key("inter_frequency", ConfigGame::WaitTimeBetweenShowInterAd),
        Int64Key("inter_video_frequency", ConfigGame::WaitTimeAfterShowVideoAd),
        IntKey("first_level_show_rate", ConfigGame::FirstLevelShowRate),
        IntKey("frequency_level_show_rate", ConfigGame::NumberLevelBetweenShowRate),
        IntKey("gem_gift_first_open", ConfigGame::GemGiftFirstOpen),
        IntKey("gem_win_level", ConfigGame::GemWinLevel),
        IntKey("multiple_gem_watch_ad_level", ConfigGame::MultipleGetGemAfterWatchVideoAd),
        IntKey("gem_by_watch_ad", ConfigGame::GemByWatchAd),
        IntKey("gem_spend_for_hint", ConfigGame::GemSpendForHint),
        IntKey("level_start_show_button_claim", ConfigGame::LevelStartShowButtonClaim),
        BoolKey("enable_start_story", ConfigGame::EnableStartStory),
        BoolKey("enable_gdpr", ConfigGame::EnableGDPR),
        BoolKey("enable_money_in_game", ConfigGame::EnableMoneyInGame),
        IntKey("number_draw_for_suggest_hint", ConfigGame::NumDrawForSuggestHint),
        JsonKey("game_difficulty_control",
                [](const std::string& text) {
                    if (text.empty()) return;
                    // The conversion finishes before the first assignment, so text that fails to
                    // parse or convert changes neither the three values nor the flag.
                    auto control = ParseJson(text).get<GameDifficultControl>();
                    ConfigGame::ScoreDetectorDraw = control.score_detector;
                    ConfigGame::PercentPosDraw = control.score_pos;
                    ConfigGame::PercentSizeDraw = control.score_size;
                    // Raised after the three values are set, and not touched when the text is
                    // empty.
                    ConfigGame::HasRemoteDifficultyControl = true;
                }),
        BoolKey("enable_cross_ad_video", ConfigGame::EnableCrossAdVideo),
        JsonKey("cross_ad_video_rate_product",
                [](const std::string& text) {
                    if (text.empty()) return;
                    auto parsed = ParseCollection(text);
                    if (!parsed) return;
                    // Int32List throws before the assignment happens, so a refused list leaves the
                    // old one whole.
                    ConfigGame::CrossAdVideoRateProduct = Int32List(*parsed, "\"cross_ad_video_rate_product\"");
                }),
        IntKey("number_level_for_start_show_cross_ad_video", ConfigGame::NumberLevelForStartShowCrossAdVideo),
        BoolKey("enable_cross_ad_scroll", ConfigGame::EnableCrossAdScroll),
        JsonKey("cross_ad_scroll_list_item",
                [](const std::string& text) {
                    engine::Log::Debug("list item scroll ad: " + text);
                    if (text.empty()) return;
                    auto parsed = ParseCollection(text);
                    if (!parsed) return;
                    // The vector is built as a temporary first; a value that is not an array, or
                    // an item that does not convert, throws before the current list is replaced.
                    ConfigGame::ListItemCrossAdScroll = parsed->get<std::vector<ItemScrollEntity>>();
                }),
    };
}

void ApplyLevelOrder(const std::string& text) {
    if (text.empty()) return;
    auto parsed = ParseCollection(text);
    if (!parsed) return;
    auto order = parsed->get<std::vector<std::string>>();
    // All ids are checked before the move below, so one bad id refuses the whole order: ["12",
    // "a/b"] leaves the previous list in force, while [] replaces it with an empty one.
    for (const auto& id : order) RequireSafeName(id, "level_order");
    ConfigGame::LevelOrderList = std::move(order);
}

void ApplyLevelSpecial(const std::string& text) {
    if (text.empty()) return;
    auto parsed = ParseCollection(text);
    if (!parsed) return;
    // Throws when the value is not an object or when a suffix is not a string, for example {"12":
    // 3}.
    auto special = parsed->get<std::map<std::string, std::string>>();
    for (const auto& [id, suffix] : special) {
        RequireSafeName(id, "level_special");
        // The suffix is checked like the id because it becomes part of a resource name as well.
        RequireSafeName(suffix, "level_special");
    }
    ConfigGame::LevelSpecialDic = std::move(special);
}

void ApplyLevelDifficult(const std::string& text) {
    if (text.empty()) return;
    auto parsed = ParseCollection(text);
    if (!parsed) return;
    // Needed because items() also walks arrays, using the index as the key: [[1,2,3]] would
    // otherwise be accepted as thresholds for a level called "0".
    if (!parsed->is_object()) throw std::invalid_argument("\"level_difficult\" is not an object; the current value stays");
    std::map<std::string, std::vector<std::int32_t>> difficult;
    for (const auto& [id, entry] : parsed->items()) {
        auto thresholds = Int32List(entry, "\"level_difficult\" for " + id);
        // Each entry is read by position (detector, position, size): fewer than three would be
        // read past its end.
        if (thresholds.size() != 3) {
            throw std::invalid_argument("\"level_difficult\" gives " + id + " " + std::to_string(thresholds.size()) +
                                        " values instead of 3; the current value stays");
        }
        // Keys of a parsed object are unique, so emplace does not meet an id it already holds.
        difficult.emplace(id, std::move(thresholds));
    }
    ConfigGame::LevelDifficultDic = std::move(difficult);
}

void LogMappingError(const std::string& mapping, const std::string& key, const std::exception& error) {
    engine::Log::Error(mapping + " stopped at \"" + key + "\": " + error.what());
}

// Null once the services are shut down, so that a completion arriving after shutdown does not
// bring up a fresh set.
platform::IRemoteConfigService* Service() {
    // The pointer is borrowed from the platform services and may be null. Fetch it again after an
    // asynchronous step instead of keeping it.
    return platform::Platform::IsInstalled() ? platform::Platform::Services().remoteConfig.get() : nullptr;
}

std::string LocalText(std::chrono::system_clock::time_point instant) {
    // The offset is looked up for the instant being shown, not for the present, so a time across a
    // daylight-saving change still reads correctly.
    return DateTime(engine::LocalDateTime{instant, engine::WallClock::SystemOffsetAt(instant)}).ToGeneralText();
}

}  // namespace

void RemoteConfigController::Awake() {
    BaseController::Awake();
    // Only releases the loading scene early; the main controller still starts the sequence.
    if (!ConfigGame::EnableRemoteConfig) _isFetchDone = true;
}

// Numbers and switches are snapshots of ConfigGame at the time of the call. Called after remote
// values have been applied, it would register those as the defaults in place of the built-in ones.
platform::ConfigDefaults RemoteConfigController::BuildDefaults() {
    platform::ConfigDefaults defaults;
    for (const auto& key : ConfigurationKeys()) defaults.emplace(key.key, key.registeredDefault());
    // The level keys are outside the table but still need a default; empty text makes their apply
    // functions return without changing anything.
    for (const char* key : {"level_order", "level_special", "level_difficult"}) defaults.emplace(key, std::string());
    return defaults;
}

void RemoteConfigController::InitializeRemoteConfig() {
    IRemoteConfigService* service = Service();
    if (service == nullptr) {
        engine::Log::Error("No remote-configuration service; built-in values stay");
        // Raised although nothing was fetched, so that code waiting for the fetch is not held up.
        _isFetchDone = true;
        return;
    }
    // The reference is tested inside the callback because the controller may have been destroyed
    // by the time the completion runs.
    engine::Ref<RemoteConfigController> self(this);
    service->SetDefaultsAsync(BuildDefaults(), Dispatcher(), [self] {
        if (!self) return;
        engine::Log::Debug("RemoteConfig configured and ready!");
        self->Fetch();
    });
}

void RemoteConfigController::Fetch() {
    engine::Log::Debug("Fetching data...");
    IRemoteConfigService* service = Service();
    if (service == nullptr) {
        _isFetchDone = true;
        return;
    }
    engine::Ref<RemoteConfigController> self(this);
    service->FetchAsync(std::chrono::seconds(0), Dispatcher(), [self](platform::FetchTaskOutcome outcome) {
        if (self) self->OnFetchCompleted(outcome);
    });
}

// The outcome is used for logging alone. What happens next depends on the status the service
// reports, so a failed or canceled task goes through the same second switch.
void RemoteConfigController::OnFetchCompleted(platform::FetchTaskOutcome outcome) {
    switch (outcome) {
        case platform::FetchTaskOutcome::Canceled: engine::Log::Debug("Fetch canceled."); break;
        case platform::FetchTaskOutcome::Failed: engine::Log::Debug("Fetch encountered an error."); break;
        case platform::FetchTaskOutcome::Completed: engine::Log::Debug("Fetch completed successfully!"); break;
    }
    IRemoteConfigService* service = Service();
    if (service == nullptr) {
        _isFetchDone = true;
        return;
    }
    platform::FetchInfo info = service->Info();
    switch (info.status) {
        case platform::LastFetchStatus::Success: {
            engine::Ref<RemoteConfigController> self(this);
            service->ActivateAsync(Dispatcher(), [self](bool /*activated*/) {
                IRemoteConfigService* active = Service();
                if (active == nullptr) return;
                // Runs even if the controller is gone, since the values go to static fields. The
                // activation result is not consulted: values are applied whether or not it was
                // true.
                ApplyConfigGame(*active);
                // An error in the step before is caught inside it, so the level keys are still
                // applied after a bad general key.
                ApplyLevelConfig(*active);
                // Comes after both apply calls, so code that waits for the flag finds the new
                // values in place.
                if (self) self->_isFetchDone = true;
                engine::Log::Debug("Remote data loaded and ready (last fetch time " + LocalText(active->Info().fetchTime) +
                                   ").");
            });
            // Returns past the assignment at the end of the method, which would raise the flag
            // before activation had completed.
            return;
        }
        case platform::LastFetchStatus::Failure:
            if (info.failureReason == platform::FetchFailureReason::Throttled) {
                engine::Log::Debug("Fetch throttled until " + LocalText(info.throttledEndTime));
            } else if (info.failureReason == platform::FetchFailureReason::Error) {
                engine::Log::Debug("Fetch failed for unknown reason");
            }
            break;
        case platform::LastFetchStatus::Pending: engine::Log::Debug("Latest Fetch call still pending."); break;
        case platform::LastFetchStatus::NoFetchYet: break;
    }
    // Reached for each status other than success: nothing has been applied, and the game goes on
    // with the values it has.
    _isFetchDone = true;
}

void RemoteConfigController::ApplyConfigGame(const IRemoteConfigService& service) {
    for (const auto& key : ConfigurationKeys()) {
        try {
            key.apply(service);
        } catch (const std::exception& error) {
            LogMappingError("Remote configuration", key.key, error);
            // Values applied before the failing key are kept, not rolled back. If
            // game_difficulty_control is malformed, for example, the gem amounts above it are
            // already updated while the cross-ad keys below it stay as they were.
            return;
        }
    }
}

void RemoteConfigController::ApplyLevelConfig(const IRemoteConfigService& service) {
    std::string order = service.GetValue("level_order").AsString();
    std::string special = service.GetValue("level_special").AsString();
    std::string difficult = service.GetValue("level_difficult").AsString();
    engine::Log::Debug("Init Level Manager: " + order);
    engine::Log::Debug("Init Level Manager: " + special);
    engine::Log::Debug("Init Level Manager: " + difficult);
    // The steps capture the local texts by reference, so they must run before this method returns.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"level_order", [&] { ApplyLevelOrder(order); }},
        {"level_special", [&] { ApplyLevelSpecial(special); }},
        {"level_difficult", [&] { ApplyLevelDifficult(difficult); }},
    };
    for (const auto& [key, apply] : steps) {
        try {
            apply();
        } catch (const std::exception& error) {
            LogMappingError("Level configuration", key, error);
            // The levels follow the same rule as the general keys: a refused level_special leaves
            // a new level_order in force and level_difficult unread by its step.
            break;
        }
    }
    // These lines look at the values now in force, not at the received texts, so they also appear
    // when no text came and the field was empty already.
    if (ConfigGame::LevelOrderList.empty()) engine::Log::Debug("No Config Order");
    if (ConfigGame::LevelSpecialDic.empty()) engine::Log::Debug("No Config Special");
    if (ConfigGame::LevelDifficultDic.empty()) engine::Log::Debug("No Config Difficult");
}

void RemoteConfigController::DisplayAllKeys() {
    IRemoteConfigService* service = Service();
    engine::Log::Debug("Current Keys:");
    if (service == nullptr) return;
    // Lists the keys the service reports, which need not match the table above.
    for (const auto& key : service->Keys()) engine::Log::Debug("    " + key);
}
