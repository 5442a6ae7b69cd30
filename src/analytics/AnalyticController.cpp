/*
 * Turns the game's calls into named events with parameters and hands them to two outlets, the
 * analytics service and the social SDK. Calls with a parameter list go through Send, which runs
 * both outlets and the debug line under one guard; the plain and one-parameter forms go through
 * LogSingle, which guards the two outlets separately. The specific forms only choose an event name
 * and its parameters. Some of them read AdVideoPositionName and IsRewardUseInterAd, shared public
 * state that callers must set before the ad events are logged.
 */
#include "analytics/AnalyticController.h"

#include <charconv>
#include <variant>

#include "core/ConfigGame.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/CallbackGuard.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"

namespace {

// Asked anew for each event, so logging starts by itself once the flag turns true. A missing main
// controller counts as not initialised.
bool ServicesInitialized() {
    const MainController* main = hub::Main();
    return main != nullptr && main->IsServicesInitialized;
}

// The social outlet when it is switched on and initialised.
platform::ISocialSdk* ActiveSocialSdk() {
    // The switch comes first, so the SDK isn't even asked for its state while social analytics is
    // off.
    if (!ConfigGame::EnableAnalyticSocial) return nullptr;
    platform::ISocialSdk* social = platform::Platform::Services().socialSdk.get();
    return social != nullptr && social->IsInitialized() ? social : nullptr;
}

// Renders a parameter value for the debug line only; the outlets receive the typed value.
std::string ValueText(const platform::EventParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else {
                // 32 characters hold the longest 64-bit integer (20) and the longest shortest-form
                // double (24), which is why the error code of to_chars isn't looked at. The text
                // isn't null-terminated, so the string is built from the end pointer.
                char text[32];
                auto end = std::to_chars(text, text + sizeof text, v).ptr;
                return std::string(text, end);
            }
        },
        value);
}

}  // namespace

void AnalyticController::Start() {
    BaseController::Start();
    // Prints a debug line only; no event reaches an outlet.
    LogString("Test analytics", "");
}

// --- outlets ---------------------------------------------------------------------------------

void AnalyticController::LogToAnalyticsService(const std::string& eventName, const platform::EventParams& params) {
    // An event that comes too early is dropped for this outlet, not queued. The social outlet
    // doesn't depend on this check and may still get it.
    if (!ServicesInitialized()) return;
    platform::IAnalyticsService* analytics = platform::Platform::Services().analytics.get();
    if (analytics != nullptr) analytics->LogEvent(eventName, params);
}

void AnalyticController::Send(const std::string& eventName, const platform::EventParams& params) {
    if (!ConfigGame::EnableAnalytics) return;
    // Analytics never disturbs the game: a lost event (with its log line) is better than a failed
    // caller.
    engine::CallbackGuard::Run("Analytics event", eventName, [&] {
        // The order matters on failure: the steps share one guard, so an exception in the service
        // also costs the social event and the log line.
        LogToAnalyticsService(eventName, params);
        if (platform::ISocialSdk* social = ActiveSocialSdk()) social->LogAppEvent(eventName, 1.0, params);
        LogDic(eventName, params);
    });
}

// Reaches the social SDK alone when called directly. The debug line for the plain and
// one-parameter forms is printed here, after the SDK has been given the event.
void AnalyticController::SocialLogEvent(const std::string& eventName, const std::optional<platform::EventParam>& param) {
    if (!ConfigGame::EnableAnalytics) return;
    engine::CallbackGuard::Run("Social event", eventName, [&] {
        platform::ISocialSdk* social = ActiveSocialSdk();
        if (social == nullptr) return;
        std::optional<platform::EventParams> params;
        // A parameter with an empty name counts as none, and the SDK then gets no list at all
        // rather than an empty one.
        if (param && !param->name.empty()) params = platform::EventParams{*param};
        social->LogAppEvent(eventName, 1.0, params);
        LogDic(eventName, params);
    });
}

// --- generic forms ---------------------------------------------------------------------------

void AnalyticController::LogSingle(const std::string& eventName, const std::optional<platform::EventParam>& param) {
    if (!ConfigGame::EnableAnalytics) return;
    // The guard covers only the service, so a failure there still lets the social step below run.
    // That step stays outside because it brings its own guard.
    engine::CallbackGuard::Run("Analytics event", eventName, [&] {
        LogToAnalyticsService(eventName, param ? platform::EventParams{*param} : platform::EventParams{});
    });
    SocialLogEvent(eventName, param);
}

void AnalyticController::LogEvent(const std::string& eventName) { LogSingle(eventName, std::nullopt); }

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    // Integers travel as 64-bit values. A caller holding a std::int64_t must cast it, because it
    // converts equally well to int and double and the overload would be ambiguous.
    LogSingle(eventName, platform::EventParam{paramName, static_cast<std::int64_t>(paramValue)});
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName, double paramValue) {
    LogSingle(eventName, platform::EventParam{paramName, paramValue});
}

void AnalyticController::LogEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue) {
    LogSingle(eventName, platform::EventParam{paramName, paramValue});
}

void AnalyticController::LogEvent(const std::string& eventName, const TextParams& parameters) {
    Send(eventName, FromText(parameters));
}

platform::EventParams AnalyticController::FromText(const TextParams& parameters) {
    platform::EventParams params;
    // Order and duplicate names are kept, and values stay text: "5" is sent as a string, not as a
    // number.
    for (const auto& [name, value] : parameters) params.push_back({name, value});
    return params;
}

// Works on its own copy of the list and appends the saved counters last. For level 7 on day 3,
// session 9, the result is level_name "7", day 3, session 9.
platform::EventParams AnalyticController::WithDayAndSession(platform::EventParams params) const {
    const SaveGameData& save = DataManager::Instance().SaveGameData;
    params.push_back({"day", static_cast<std::int64_t>(save.UserActiveDay)});
    params.push_back({"session", static_cast<std::int64_t>(save.UserActiveSession)});
    return params;
}

// --- specific forms --------------------------------------------------------------------------

void AnalyticController::LogLevelStart(int level) {
    // Send checks the switch again; testing it here saves building the list and reading the save
    // data when analytics is off.
    if (!ConfigGame::EnableAnalytics) return;
    Send(ANALYTIC_EVENT::LEVEL_START, WithDayAndSession({{"level_name", std::to_string(level)}}));
}

void AnalyticController::LogLevelEnd(int level, std::int64_t drawTimes) {
    if (!ConfigGame::EnableAnalytics) return;
    // The level goes out as text, as in the start event, while the draw count stays a number.
    Send(ANALYTIC_EVENT::LEVEL_END, WithDayAndSession({{"level_name", std::to_string(level)}, {"draw_times", drawTimes}}));
}

void AnalyticController::LogShowVideoAd() {
    // Takes the position from the shared field, so it must be set before the ad is shown, or the
    // event carries the previous position.
    LogEvent(ANALYTIC_EVENT::AD_VIDEO_SHOW, TextParams{{"ad_video_position", AdVideoPositionName}});
}

void AnalyticController::LogShowRewardInterAd() {
    LogEvent(ANALYTIC_EVENT::AD_REWARD_INTER_SHOW, TextParams{{"ad_inter_reward_position", AdVideoPositionName}});
}

void AnalyticController::LogWatchVideoAd(const std::string& rewardType, const std::string& positionName) {
    // The flag picks both the event name and the parameter keys, so it must still describe the ad
    // just watched. The position comes from the argument here, not from AdVideoPositionName.
    if (IsRewardUseInterAd) {
        LogEvent(ANALYTIC_EVENT::AD_REWARD_INTER_REWARD,
                 TextParams{{"ad_inter_reward_position", positionName}, {"ad_inter_reward_type", rewardType}});
    } else {
        LogEvent(ANALYTIC_EVENT::AD_VIDEO_REWARD,
                 TextParams{{"ad_video_position", positionName}, {"ad_video_rewardType", rewardType}});
    }
}

void AnalyticController::LogVideoAdLoad(bool isSuccess) {
    // The position is the field's value when the result is logged, which may differ from its value
    // when the load began.
    LogEvent(isSuccess ? ANALYTIC_EVENT::AD_VIDEO_LOAD_SUCCESS : ANALYTIC_EVENT::AD_VIDEO_LOAD_FAILED,
             TextParams{{"ad_video_position", AdVideoPositionName}});
}

void AnalyticController::LogRewardInterAdLoad(bool isSuccess) {
    LogEvent(isSuccess ? ANALYTIC_EVENT::AD_REWARD_INTER_LOAD_SUCCESS : ANALYTIC_EVENT::AD_REWARD_INTER_LOAD_FAILED,
             TextParams{{"ad_inter_reward_position", AdVideoPositionName}});
}

void AnalyticController::LogAdInterLoad(const std::string& posName, bool rs) {
    LogEvent(rs ? ANALYTIC_EVENT::AD_INTER_LOAD_SUCCESS : ANALYTIC_EVENT::AD_INTER_LOAD_FAILED,
             TextParams{{"ad_inter_position", posName}});
}

void AnalyticController::LogEconomySpend(const std::string& posName, const std::string& type, std::int64_t val) {
    if (!ConfigGame::EnableAnalytics) return;
    Send(ANALYTIC_EVENT::ECONOMY_SPEND, WithDayAndSession({{"economy_spend_position", posName},
                                                           {"economy_spend_type", type},
                                                           {"economy_spend_value", val}}));
}

void AnalyticController::LogEconomyEarn(const std::string& posName, const std::string& type, std::int64_t val) {
    if (!ConfigGame::EnableAnalytics) return;
    Send(ANALYTIC_EVENT::ECONOMY_EARN, WithDayAndSession({{"economy_earn_position", posName},
                                                          {"economy_earn_type", type},
                                                          {"economy_earn_value", val}}));
}

void AnalyticController::LogGeneralUserActive(int day, int session) {
    // Day and session come from the arguments, not the save data; adding WithDayAndSession here
    // would send both names twice.
    Send(ANALYTIC_EVENT::GENERAL_USER_ACTIVE,
         {{"day", static_cast<std::int64_t>(day)}, {"session", static_cast<std::int64_t>(session)}});
}

void AnalyticController::LogCampaignEvent(const std::string& campaignName) {
    if (!ConfigGame::EnableAnalytics) return;
    // The event has no parameters of its own, so the list holds just day and session.
    Send(campaignName, WithDayAndSession({}));
}

void AnalyticController::LogCrossAdVideoShow(const std::string& id) {
    Send(ANALYTIC_EVENT::CROSS_VIDEO_SHOW, {{"cross_video_package", id}, {"cross_video_position", "WinUI"}});
}

void AnalyticController::LogCrossAdVideoClick(const std::string& id) {
    Send(ANALYTIC_EVENT::CROSS_VIDEO_CLICK, {{"cross_video_package", id}, {"cross_video_position", "WinUI"}});
}

void AnalyticController::LogCrossScrollClick(const std::string& id) {
    Send(ANALYTIC_EVENT::CROSS_SCROLL_CLICK, {{"cross_icon_package", id}, {"cross_icon_position", "popup_setting"}});
}

// --- debug output ----------------------------------------------------------------------------

std::string AnalyticController::Describe(const platform::EventParams& dic) {
    // A level_name of "7" and a day of 3 give "{level_name : 7; day : 3}"; an empty list gives
    // "{}".
    std::string description = "{";
    for (std::size_t i = 0; i < dic.size(); ++i) {
        if (i > 0) description += "; ";
        description += dic[i].name + " : " + ValueText(dic[i].value);
    }
    return description + "}";
}

void AnalyticController::LogDic(const std::string& eventName, const std::optional<platform::EventParams>& dic) {
    if (!ServicesInitialized()) return;
    // No list and an empty list print differently: the first gives the bare event name, the second
    // adds "{}".
    LogString(eventName, dic ? Describe(*dic) : "");
}

void AnalyticController::LogString(const std::string& eventName, const std::string& desc) {
    if (desc.empty()) {
        engine::Log::Debug("[<color=orange>Analytics</color>] <color=yellow>" + eventName + "</color>");
    } else {
        engine::Log::Debug("[<color=orange>Analytics</color>] <color=yellow>" + eventName + " : " + desc + "</color>");
    }
}
