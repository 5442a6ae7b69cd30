/*
 * Captures the built-in value of the tunable fields at program start and can write them all back
 * later. Fields gives a tuple of references, Copy turns it into a tuple of values kept in
 * DEFAULTS, and RestoreDefaults assigns those values back through fresh references.
 */
#include "core/ConfigGame.h"

#include <tuple>

#include "core/CONST.h"

namespace {

// Every field once, so that the defaults are captured and restored from one list.
auto Fields() {
    // A field left out of this list keeps its changed value after RestoreDefaults.
    return std::tie(ConfigGame::EnableAnalytics, ConfigGame::EnableAds, ConfigGame::EnableRemoteConfig,
                    ConfigGame::EnableServices, ConfigGame::EnableAnalyticSocial, ConfigGame::LastestVersionCode,
                    ConfigGame::ScoreDetectorDraw, ConfigGame::PercentPosDraw, ConfigGame::PercentSizeDraw,
                    ConfigGame::HasRemoteDifficultyControl,
                    ConfigGame::GemGiftFirstOpen, ConfigGame::GemWinLevel, ConfigGame::GemSpendForHint,
                    ConfigGame::MultipleGetGemAfterWatchVideoAd, ConfigGame::GemByWatchAd,
                    ConfigGame::WaitTimeBetweenShowInterAd, ConfigGame::WaitTimeAfterShowVideoAd,
                    ConfigGame::LevelStartForShowInterAd, ConfigGame::RateShowRewardInter,
                    ConfigGame::FirstLevelShowRate, ConfigGame::NumberLevelBetweenShowRate,
                    ConfigGame::LevelForTutorial, ConfigGame::LevelStartShowButtonClaim, ConfigGame::EnableStartStory,
                    ConfigGame::EnableGDPR, ConfigGame::EnableMoneyInGame, ConfigGame::NumDrawForSuggestHint,
                    ConfigGame::EnableCrossAdVideo, ConfigGame::CrossAdVideoRateProduct,
                    ConfigGame::NumberLevelForStartShowCrossAdVideo, ConfigGame::EnableCrossAdScroll,
                    ConfigGame::ListItemCrossAdScroll, ConfigGame::LevelOrderList, ConfigGame::LevelSpecialDic,
                    ConfigGame::LevelDifficultDic);
}

// T is deduced without the reference, so the returned tuple owns its strings, vectors and maps;
// later changes to the fields do not reach it.
template <class... T>
std::tuple<T...> Copy(const std::tuple<T&...>& fields) {
    return fields;
}

// Taken during static initialisation, after the fields' own initialisers in this unit.
const auto DEFAULTS = Copy(Fields());

}  // namespace

// Index and level number differ by one: index 0 holds "Level1", index 429 "Level430" and index 430
// "LevelComingSoon", 431 entries in all, hence the + 1 in the reserve.
std::vector<std::string> ConfigGame::DefaultLevelOrder() {
    std::vector<std::string> order;
    order.reserve(CONST::MAX_LEVEL + 1);
    for (int level = 1; level <= CONST::MAX_LEVEL; ++level) order.push_back("Level" + std::to_string(level));
    order.emplace_back("LevelComingSoon");
    return order;
}

void ConfigGame::RestoreDefaults() { Fields() = DEFAULTS; }
