/*
 * Builds the banner strip once, hidden, and then decides in Update whether it shows: it has to be
 * wanted through SetVisible and loaded according to the shared AdLoadState. Create stores the
 * state and the impression callback before Build makes the nodes. SetCreative only swaps the icon,
 * texts and button tint, so it neither shows the strip nor reports anything. Update reports an
 * impression when a showing ad's load generation differs from the last one reported.
 */
#include "platform/BannerAdOverlay.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "platform/AdLoadState.h"
#include "platform/AdOverlayParts.h"

namespace platform {
namespace {

using AdOverlayParts::AddImage;
using AdOverlayParts::AddLabel;
using AdOverlayParts::Place;
using AdOverlayParts::Rgb;

constexpr engine::Color INK = Rgb(0x3b2f2a);
constexpr engine::Color SOFT_INK = Rgb(0x6e5d52);

}  // namespace

BannerAdOverlay& BannerAdOverlay::Create(engine::World& world, float height, std::shared_ptr<const AdLoadState> state,
                                         std::function<void()> onImpression) {
    engine::Node& root = AdOverlayParts::CreateRoot(world, "BannerAdOverlay", SORTING_ORDER);
    auto& overlay = root.AddComponent<BannerAdOverlay>();
    overlay._state = std::move(state);
    overlay._onImpression = std::move(onImpression);
    overlay.Build(height);
    return overlay;
}

void BannerAdOverlay::Build(float height) {
    engine::Node& strip = GetNode().CreateChild("Banner");
    auto& t = strip.Transform();
    // Anchored to both bottom corners with no extra width, the strip spans its parent and grows
    // upward from the bottom edge.
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 0};
    t.sizeDelta = {0, height};
    t.anchoredPosition = {0, 0};
    // A banner takes the touches that land on it.
    AddImage(strip, "art/ads/BannerFrame").preserveAspect = false;
    strip.GetComponent<engine::Image>()->raycastTarget = true;
    const float middle = height / 2;
    // A height of 160 gives an icon 120 square, placed at x = 84 + 60 = 144.
    const float iconSize = height - 40;
    _icon = &AddImage(Place(strip, "Icon", {0, 0}, {84 + iconSize / 2, middle}, {iconSize, iconSize}), "");
    _title = &AddLabel(Place(strip, "Title", {0, 0}, {520, middle + 24}, {560, 56}), "", 40, INK,
                       engine::TextAnchor::MiddleLeft);
    _tagline = &AddLabel(Place(strip, "Tagline", {0, 0}, {520, middle - 28}, {560, 48}), "", 28, SOFT_INK,
                         engine::TextAnchor::MiddleLeft);
    engine::Node& play = Place(strip, "Play", {1, 0}, {-150, middle}, {220, 86});
    _play = &AddImage(play, "art/ads/InstallButton");
    _play->preserveAspect = false;
    AddLabel(AdOverlayParts::Stretch(play, "Label"), "<b>Play</b>", 38, engine::Color::White());
    engine::Node& badge = Place(strip, "Badge", {0, 1}, {42, -30}, {60, 34});
    AddImage(badge, "art/ads/AdBadge").preserveAspect = false;
    AddLabel(AdOverlayParts::Stretch(badge, "Label"), "<b>Ad</b>", 22, engine::Color::White());
    _strip = &strip;
    strip.SetActive(false);
}

void BannerAdOverlay::SetCreative(const AdCreative& creative) {
    _creative = creative;
    if (_icon) _icon->SetSprite(engine::Sprite::Load(creative.iconPath));
    if (_title) _title->SetText("<b>" + creative.title + "</b>");
    if (_tagline) _tagline->SetText(creative.tagline);
    if (_play) _play->SetColor(creative.accent);
}

void BannerAdOverlay::SetVisible(bool visible) {
    _visible = visible;
    // Applies the change at once, so the impression callback can run inside this call.
    Update();
}

bool BannerAdOverlay::IsShowingAd() const { return _strip && _strip->ActiveSelf(); }

void BannerAdOverlay::Update() {
    const bool loaded = _state && _state->IsLoaded();
    const bool showing = _visible && loaded;
    if (_strip && _strip->ActiveSelf() != showing) _strip->SetActive(showing);
    if (!showing) return;
    // Hiding and reshowing the same ad reports nothing new, since its generation is unchanged. The
    // number is stored before the callback runs, so a callback that calls SetVisible does not
    // report the ad twice.
    const std::uint64_t generation = _state->Generation();
    if (generation != _reportedGeneration) {
        _reportedGeneration = generation;
        if (_onImpression) _onImpression();
    }
}

}  // namespace platform
