/*
 * Drives a promotion panel from the choice of a product to the tap that opens its app. InitAds
 * picks a product through LoadAd and ChooseFor, stores it in `_productVideoAd` and starts
 * preparing its clip. Show plays that clip once the player reports it prepared, so InitAds has to
 * run some time earlier. The stored product then supplies the package id for both callbacks and
 * for HandleClick.
 */
#include "crossads/CrossVideoAdController.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace CrossAds {
namespace {

constexpr engine::Color PLAY_GREEN{0.36f, 0.72f, 0.36f, 1};
constexpr engine::Color PAUSE_RED{0.88f, 0.33f, 0.30f, 1};

}  // namespace

void CrossVideoAdController::Awake() {
    CrossAdController::Awake();
    _buttonPanel = MainObj ? MainObj->GetComponent<engine::Button>() : nullptr;
    _textBtnPlay = BtnPlay ? BtnPlay->GetNode().GetComponentInChildren<engine::Text>(true) : nullptr;
}

void CrossVideoAdController::Start() {
    CrossAdController::Start();
    engine::Ref<CrossVideoAdController> self(this);
    // The reference is tested when the click arrives, so a click after the controller is gone does
    // nothing.
    auto click = [self] {
        if (self) self->HandleClick();
    };
    if (_buttonPanel) _buttonPanel->onClick.AddListener(click);
    if (BtnPlay) BtnPlay->onClick.AddListener(click);
    SetTextBtnPlay();
}

// Walks the running sum of the weights and takes the first enabled entry whose sum exceeds `r`.
// With weights 30 and 70, r = 29 gives position 0 and r = 30 gives position 1. A disabled entry
// still adds its weight, so its share falls to the next enabled one. When no entry matches,
// position 0 is returned.
std::optional<std::size_t> CrossVideoAdController::ChooseFor(int r) const {
    if (ListProductVideoAds.empty()) return std::nullopt;
    if (ListProductVideoAds.size() < 2) return 0;
    int sum = 0;
    for (std::size_t i = 0; i < ListProductVideoAds.size(); ++i) {
        int weight = ListProductVideoAds[i].Rate;
        // A configured list replaces every Rate, and positions beyond its end weigh 0.
        if (!ListProductRate.empty()) weight = i < ListProductRate.size() ? ListProductRate[i] : 0;
        sum += weight;
        engine::Log::Debug("Check Rate: " + std::to_string(sum) + " " + std::to_string(weight));
        if (ListProductVideoAds[i].Enable && r < sum) return i;
    }
    return 0;
}

std::optional<ProductVideoAd> CrossVideoAdController::LoadAd() {
    if (ListProductVideoAds.empty()) return std::nullopt;
    if (ListProductVideoAds.size() < 2) return ListProductVideoAds.front();
    const int r = std::uniform_int_distribution<int>(0, RANDOM_MAX)(_random);
    engine::Log::Debug("Rand Val: " + std::to_string(r));
    // The dereference holds because ChooseFor is empty just for an empty list, which has returned
    // above.
    return ListProductVideoAds[*ChooseFor(r)];
}

void CrossVideoAdController::InitAds() {
    if (!VideoAdPlayer) return;
    engine::VideoPlayer& player = *VideoAdPlayer;
    // With a single product the choice cannot change, so a clip that is already prepared is kept.
    if (ListProductVideoAds.size() == 1 && !player.Clip().empty() && player.IsPrepared()) return;
    player.SetClip("");
    if (std::optional<ProductVideoAd> choice = LoadAd()) {
        _productVideoAd = std::move(choice);
        player.SetClip(_productVideoAd->VideoClip);
        engine::Log::Debug("Set New Clip: " + _productVideoAd->VideoClip);
    }
    player.SetDirectAudioMute(0, true);
    player.playOnAwake = false;
    player.isLooping = IsLoop;
    if (!player.Clip().empty()) player.Prepare();
}

void CrossVideoAdController::Show() {
    const bool prepared = VideoAdPlayer && VideoAdPlayer->IsPrepared();
    engine::Log::Debug(std::string("Show Video Ad ") + (prepared ? "True" : "False"));
    if (!prepared) {
        engine::Log::Debug("Video Player Not Load");
        return;
    }
    engine::Log::Debug("Video Player Is Loaded");
    if (MainObj) MainObj->SetActive(true);
    if (VideoTexture) VideoTexture->GetNode().SetActive(true);
    if (MainObj) engine::Tweens::PunchScale(*MainObj, {0.1f, 0.1f, 1}, 0.3f, 5, 1.0f)->SetEase(engine::Ease::OutBounce);
    VideoAdPlayer->SetTime(0);
    VideoAdPlayer->Play();
    if (_productVideoAd) ShowActionCallback.Invoke(_productVideoAd->BundleId);
}

void CrossVideoAdController::Hide() {
    if (MainObj) {
        // The punch started by Show may still be running, so it is ended before the node is
        // hidden.
        engine::Tweens::Kill(*MainObj);
        MainObj->SetActive(false);
    }
    if (VideoTexture) VideoTexture->GetNode().SetActive(false);
}

void CrossVideoAdController::SetTextBtnPlay() {
    const bool playing = VideoAdPlayer && VideoAdPlayer->IsPlaying();
    if (_textBtnPlay) _textBtnPlay->SetText(playing ? "Pause" : "Play");
    if (BtnPlay) {
        if (auto* background = BtnPlay->GetNode().GetComponent<engine::Image>()) {
            background->SetColor(playing ? PAUSE_RED : PLAY_GREEN);
        }
    }
}

void CrossVideoAdController::HandleClick() {
    if (!_productVideoAd) return;
    // A copy, because a listener or the call below could lead to InitAds replacing
    // `_productVideoAd` while the id is still in use.
    const std::string bundleId = _productVideoAd->BundleId;
    OpenOtherApp(bundleId);
    ClickActionCallback.Invoke(bundleId);
}

}  // namespace CrossAds
