#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/ANALYTIC_EVENT.h"
#include "core/BaseController.h"
#include "platform/EventParam.h"

// The single door for analytics events: each event goes to the analytics service (once the
// services' dependency check has passed) and to the social SDK's event logger (when switched on
// and initialised), then a coloured debug line is printed. Errors never reach the caller.
class AnalyticController : public BaseController {
public:
    // Text parameters in the order they are sent.
    using TextParams = std::vector<std::pair<std::string, std::string>>;

    // Where the current rewarded ad was requested: "AddGem", "ClaimMore" or "Hint".
    std::string AdVideoPositionName;
    // The rewarded ad being shown is a rewarded interstitial.
    bool IsRewardUseInterAd = false;

    // --- generic -----------------------------------------------------------------------------
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, double paramValue);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void LogEvent(const std::string& eventName, const TextParams& parameters);
    // The social SDK step of the plain and one-parameter forms.
    void SocialLogEvent(const std::string& eventName, const std::optional<platform::EventParam>& param = std::nullopt);

    // --- specific ----------------------------------------------------------------------------
    void LogLevelStart(int level);
    void LogLevelEnd(int level, std::int64_t drawTimes);
    void LogShowVideoAd();
    void LogShowRewardInterAd();
    void LogWatchVideoAd(const std::string& rewardType, const std::string& positionName);
    void LogVideoAdLoad(bool isSuccess);
    void LogRewardInterAdLoad(bool isSuccess);
    void LogAdInterLoad(const std::string& posName, bool rs);
    void LogEconomySpend(const std::string& posName, const std::string& type, std::int64_t val);
    void LogEconomyEarn(const std::string& posName, const std::string& type, std::int64_t val);
    void LogGeneralUserActive(int day, int session);
    // `campaignName` is complete (prefix and count); "day" and "session" are added.
    void LogCampaignEvent(const std::string& campaignName);
    void LogCrossAdVideoShow(const std::string& id);
    void LogCrossAdVideoClick(const std::string& id);
    void LogCrossScrollClick(const std::string& id);

    // Campaign counts are reported at 5, 10, … 50.
    static bool IsCampaignMilestone(int count) { return count > 0 && count % 5 == 0 && count <= 50; }

    // --- debug output ------------------------------------------------------------------------
    void LogDic(const std::string& eventName, const std::optional<platform::EventParams>& dic = std::nullopt);
    void LogString(const std::string& eventName, const std::string& desc);
    // "{name : value; …}" as LogDic prints it.
    static std::string Describe(const platform::EventParams& dic);

protected:
    void Start() override;

private:
    // Both outlets and the debug line, for the forms that carry a parameter list.
    void Send(const std::string& eventName, const platform::EventParams& params);
    // The plain and one-parameter forms: the analytics service, then SocialLogEvent.
    void LogSingle(const std::string& eventName, const std::optional<platform::EventParam>& param);
    void LogToAnalyticsService(const std::string& eventName, const platform::EventParams& params);
    platform::EventParams WithDayAndSession(platform::EventParams params) const;
    static platform::EventParams FromText(const TextParams& parameters);
};
