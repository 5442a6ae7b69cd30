#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "crossads/CrossAdController.h"
#include "crossads/ProductVideoAd.h"
#include "engine/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class Node;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

namespace CrossAds {

// The promotion video panel of the win screen: one app of `ListProductVideoAds`, chosen by
// weighted random choice, plays its clip; tapping the panel or the play button opens that app.
class CrossVideoAdController : public CrossAdController {
public:
    // Set in the scene.
    engine::Ref<engine::Node> MainObj;  // carries the panel's button
    engine::Ref<engine::VideoPlayer> VideoAdPlayer;
    engine::Ref<engine::RawImage> VideoTexture;
    engine::Ref<engine::Button> BtnPlay;
    bool IsHideWhileLoading = false;  // not read
    bool IsLoop = true;
    std::vector<ProductVideoAd> ListProductVideoAds;

    // Raised with the chosen app's package id when the panel or play button is tapped, and when
    // its video starts playing.
    engine::UiEvent<const std::string&> ClickActionCallback{this, "ClickActionCallback"};
    engine::UiEvent<const std::string&> ShowActionCallback{this, "ShowActionCallback"};

    // Weights by position in ListProductVideoAds; used when not empty. The HUD replaces it.
    std::vector<int> ListProductRate;

    // r is drawn from 0..100, both ends included.
    static constexpr int RANDOM_MAX = 100;

    // Chooses an app and starts preparing its video.
    void InitAds();
    // The weighted random choice; empty when there are no products.
    std::optional<ProductVideoAd> LoadAd();
    // The choice for a drawn value `r` (0..100): the position chosen, empty without products.
    std::optional<std::size_t> ChooseFor(int r) const;
    void Show();
    void Hide();
    void SetRateDefault(std::vector<int> list) { ListProductRate = std::move(list); }
    // "Play" on green while the video is not playing, else "Pause" on red.
    void SetTextBtnPlay();

    const std::optional<ProductVideoAd>& ChosenProduct() const { return _productVideoAd; }
    // Makes the random draws repeatable.
    void SeedRandom(unsigned seed) { _random.seed(seed); }

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleClick();

    engine::Ref<engine::Button> _buttonPanel;
    engine::Ref<engine::Text> _textBtnPlay;
    std::optional<ProductVideoAd> _productVideoAd;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace CrossAds
