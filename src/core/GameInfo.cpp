/*
 * Returns the shared hand-over values to their start state.
 */
#include "core/GameInfo.h"

void GameInfo::Reset() {
    CurrentLevelId.clear();
    TimeLoadingStart = DateTime::MinValue();
    IsCampainDayChange = false;
    // Each flag is cleared on its own, so a callback arriving meanwhile can leave one raised.
    for (auto* flag : {&IsBannerShowCallback, &IsInterShowCallback, &IsInterCloseCallback, &IsInterLoadedCallback,
                       &IsInterLoadFailCallback, &IsRewardShowCallback, &IsRewardCloseCallback, &IsRewardLoadedCallback,
                       &IsRewardLoadFailCallback, &IsRewardEarnedCallback}) {
        flag->store(false);
    }
}
