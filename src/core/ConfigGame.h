#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ItemScrollEntity.h"

// Process-wide tunable values with their built-in defaults. Remote configuration overwrites the
// fields that have a remote key once per run; nothing here is ever saved.
class ConfigGame {
public:
    // "Level1" … "Level430", then "LevelComingSoon".
    static std::vector<std::string> DefaultLevelOrder();

    static inline bool EnableAnalytics = true;
    static inline bool EnableAds = true;
    static inline bool EnableRemoteConfig = true;
    static inline bool EnableServices = true;
    static inline bool EnableAnalyticSocial = true;

    static inline std::int32_t LastestVersionCode = 10;

    static inline float ScoreDetectorDraw = 0.7f;
    static inline float PercentPosDraw = 0.65f;
    static inline float PercentSizeDraw = 0.3f;
    // Remote configuration set the three drawing thresholds ("game_difficulty_control"): they
    // then stand for every level, over the thresholds a level file carries.
    static inline bool HasRemoteDifficultyControl = false;

    static inline std::int32_t GemGiftFirstOpen = 250;
    static inline std::int32_t GemWinLevel = 10;
    static inline std::int32_t GemSpendForHint = 250;
    static inline std::int32_t MultipleGetGemAfterWatchVideoAd = 5;
    static inline std::int32_t GemByWatchAd = 50;

    static inline std::int64_t WaitTimeBetweenShowInterAd = 8;
    static inline std::int64_t WaitTimeAfterShowVideoAd = 8;
    static inline std::int32_t LevelStartForShowInterAd = 3;
    static inline std::int32_t RateShowRewardInter = 0;

    static inline std::int32_t FirstLevelShowRate = 20;
    static inline std::int32_t NumberLevelBetweenShowRate = 20;

    static inline std::int32_t LevelForTutorial = 2;
    static inline std::int32_t LevelStartShowButtonClaim = 3;
    static inline bool EnableStartStory = false;
    static inline bool EnableGDPR = true;
    static inline bool EnableMoneyInGame = true;
    static inline std::int32_t NumDrawForSuggestHint = 2;

    static inline bool EnableCrossAdVideo = false;
    static inline std::vector<std::int32_t> CrossAdVideoRateProduct{};
    static inline std::int32_t NumberLevelForStartShowCrossAdVideo = 2;
    static inline bool EnableCrossAdScroll = false;
    static inline std::vector<ItemScrollEntity> ListItemCrossAdScroll{};

    static inline std::vector<std::string> LevelOrderList = DefaultLevelOrder();
    static inline std::map<std::string, std::string> LevelSpecialDic{};
    static inline std::map<std::string, std::vector<std::int32_t>> LevelDifficultDic{};

    // Puts every field back to its built-in default (tests; a new process does this by itself).
    static void RestoreDefaults();
};
