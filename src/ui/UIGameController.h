#pragma once

#include <string>

#include "core/BaseController.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/CoinFlyPool.h"
#include "ui/GemCounter.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine
class ButtonHintAd;
class HandPointHint;
class PopupController;
class StoriesController;
namespace CrossAds {
class CrossVideoAdController;
}

// The in-game overlay that stays on screen while the game runs: the top bar (settings, gem
// counter, level title), the hint buttons, the win panel (Next, Claim more, the won gems), the
// panel under the bottom banner and two development buttons. It switches between four visual
// states on request of the level flow and the game controller, starts the reward flows when its
// buttons are pressed and applies the gem economy; the gem counter and the flying gems are its
// effects too.
class UIGameController : public BaseController {
public:
    // --- scene references (set by the scene builder; only CrossVideoAd may be absent) ---------
    engine::Ref<engine::Button> BtnSetting;
    engine::Ref<engine::Button> BtnHintAds;
    engine::Ref<engine::Button> BtnHint;
    engine::Ref<engine::Text> HintGemText;
    engine::Ref<engine::Button> BtnNext;
    engine::Ref<engine::Button> BtnClaimMore;
    engine::Ref<engine::Text> GemClaimMoreText;
    engine::Ref<engine::Text> BonusGemText;
    engine::Ref<engine::Text> LevelTitle;
    engine::Ref<engine::Text> DescText;
    engine::Ref<engine::Node> BoxGemWin;
    engine::Ref<engine::Text> BoxGemWinText;
    engine::Ref<engine::Node> PanelBannerAd;
    engine::Ref<::HandPointHint> HandPointHint;
    engine::Ref<engine::Button> BtnGemBox;
    engine::Ref<engine::Text> GemText;
    engine::Ref<engine::Node> IconGemInBoxWin;
    engine::Ref<engine::Node> IconGemInBoxGetGem;
    engine::Ref<engine::Button> BtnReplay;
    engine::Ref<engine::Button> BtnDebug;
    engine::Ref<CrossAds::CrossVideoAdController> CrossVideoAd;

    // --- state switches --------------------------------------------------------------------
    void SetUIOnPlaying();
    void SetLevelTitle(int levelVal);
    void SetUIOnTutorial();
    // The tutorial bubble's words: the level's prompt over how to draw, or (empty prompt) the
    // general line alone. Set by the game controller when a level sets up.
    void SetTutorialPrompt(const std::string& prompt);
    static constexpr const char* TUTORIAL_LINE = "Draw the missing piece\nin one stroke!";
    static constexpr const char* TUTORIAL_PROMPT_FOLLOW = "Draw it in one stroke!";
    void SetUIOnHint();
    void SetUIOnWin();

    // --- gems ------------------------------------------------------------------------------
    void UpdateGemText();
    void UpdateGemText(int valEnd);
    void UpdateGemTween(int val, float delay);
    void TweenNumber(int from, int to, engine::Text* label, float delay);
    // Awards `val` gems (unless `isAddGemSilent`: the caller has added them) and flies their icons
    // from the world position `posStart` to the counter.
    void EffCoinFlying(int val, engine::Vector3 posStart, bool isAddGemSilent);
    void CoinFly(int index, int money, engine::Vector3 posStart);
    engine::Node* GetCoinPool() const { return _coins.GetCoinPool(); }

    // --- rewarded-ad waiting indicator and banner --------------------------------------------
    // The loading popup with the gem economy, otherwise the ad-hint button's own loading look.
    void StartLoadingWatchRewardAd();
    void StopLoadingWatchRewardAd();
    void InitBannerAd();

    // --- reward actions: what a granted rewarded ad pays out --------------------------------
    // Claim more after a win: Next takes the hint button's place, the extra gems fly in.
    void ClaimMoreReward();
    void HandleWhenClaimMore();
    // A hint paid for with a rewarded ad.
    void HintAdReward();

    int CurrentGem() const { return _counter.CurrentGem(); }
    const CoinFlyPool& Coins() const { return _coins; }
    CoinFlyPool& Coins() { return _coins; }
    // Next's laid-out place, in its parent's canvas units.
    engine::Vector3 OriginPosBtnNext() const { return _originPosBtnNext; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void AttachButtons();
    void OnHintPressed();
    void OnHintAdsPressed();
    void OnNextPressed();
    void OnClaimMorePressed();
    void OnReplayPressed();
    void SetUpCrossVideoAd();

    engine::Routine EffWhenStart();
    engine::Routine DelayShowButtonOnUIPlaying();
    engine::Routine HandleAfterSceneLoaded();
    engine::Routine MoneyWinEff();

    engine::Vector3 _originPosBtnNext;
    int _levelWhenStart = 0;
    // The win state is in force (from SetUIOnWin to the next SetUIOnPlaying).
    bool _isWinShown = false;
    // The first rewarded-ad load has been asked for.
    bool _isLoadRewardFirstTime = false;
    engine::Ref<ButtonHintAd> _buttonHintAdLogic;
    GemCounter _counter;
    CoinFlyPool _coins;
};
