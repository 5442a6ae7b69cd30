/*
 * Plays a simulated full-screen ad in which one clock, _elapsed, drives the moving art, the
 * countdown, the progress bar, the reward and the close button. Present stores the spec and
 * callbacks, builds the nodes and refreshes them once, so they are right before the first Update.
 * From then on Update advances the clock, grants a due reward, redraws through Refresh and may
 * close the ad by itself. Close, reached from the button or from Update, takes effect once: it
 * destroys the overlay's node and then calls onClosed.
 */
#include "platform/FullScreenAdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdCountdownRing.h"
#include "platform/AdOverlayParts.h"

namespace platform {
namespace {

using AdOverlayParts::AddImage;
using AdOverlayParts::AddLabel;
using AdOverlayParts::Place;
using AdOverlayParts::Rgb;

constexpr engine::Vector2 TOP_LEFT{0, 1};
constexpr engine::Vector2 TOP_RIGHT{1, 1};
constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
constexpr engine::Vector2 BOTTOM{0.5f, 0};
constexpr engine::Color INK = Rgb(0x3b2f2a);
constexpr engine::Color SOFT_INK = Rgb(0x6e5d52);
constexpr float ART_Y = 170;
constexpr float PROGRESS_HEIGHT = 14;

// Rounds up, so the countdown reaches 0 only when the time is over: 4.2 gives "5", 0.1 gives "1",
// and a negative remainder gives "0".
std::string Seconds(double seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds)))); }

}  // namespace

FullScreenAdOverlay& FullScreenAdOverlay::Present(engine::World& world, const Spec& spec, std::function<void()> onRewardEarned,
                                                  std::function<void()> onClosed) {
    engine::Node& root = AdOverlayParts::CreateRoot(world, spec.isRewarded ? "RewardedAdOverlay" : "InterstitialAdOverlay",
                                                    SORTING_ORDER);
    auto& overlay = root.AddComponent<FullScreenAdOverlay>();
    // Has to be stored before Build, which takes the creative and the rewarded layout from it.
    overlay._spec = spec;
    overlay._onRewardEarned = std::move(onRewardEarned);
    overlay._onClosed = std::move(onClosed);
    overlay.Build();
    overlay.Refresh();
    return overlay;
}

void FullScreenAdOverlay::Build() {
    engine::Node& root = GetNode();
    const AdCreative& c = _spec.creative;

    // The backdrop takes every touch meant for the game underneath.
    engine::Node& backdrop = AdOverlayParts::Stretch(root, "Backdrop");
    AddImage(backdrop, "", c.background).raycastTarget = true;
    engine::Node& glow = Place(root, "Glow", CENTRE, {0, ART_Y}, {1080, 1080});
    AddImage(glow, "art/ads/AdGlow");

    engine::Node& art = Place(root, "Art", CENTRE, {0, ART_Y}, {940, 940});
    AddImage(art, c.artPath);
    _art = &art;

    engine::Node& card = Place(root, "Card", BOTTOM, {0, 300}, {980, 400});
    AddImage(card, "art/ads/AdCard").preserveAspect = false;
    engine::Node& icon = Place(card, "Icon", {0, 0.5f}, {150, 60}, {200, 200});
    AddImage(icon, c.iconPath);
    engine::Node& title = Place(card, "Title", {0, 0.5f}, {580, 125}, {540, 70});
    AddLabel(title, "<b>" + c.title + "</b>", 58, INK, engine::TextAnchor::MiddleLeft);
    engine::Node& tagline = Place(card, "Tagline", {0, 0.5f}, {580, 55}, {540, 76});
    AddLabel(tagline, c.tagline, 32, SOFT_INK, engine::TextAnchor::MiddleLeft);
    engine::Node& stars = Place(card, "Stars", {0, 0.5f}, {415, -5}, {210, 40});
    AddImage(stars, "art/ads/Stars");
    engine::Node& install = Place(card, "Install", {0.5f, 0}, {0, 78}, {560, 104});
    AddImage(install, "art/ads/InstallButton", c.accent).preserveAspect = false;
    engine::Node& installLabel = AdOverlayParts::Stretch(install, "Label");
    AddLabel(installLabel, "<b>Play free</b>", 48, engine::Color::White());

    engine::Node& badge = Place(root, "Badge", TOP_LEFT, {90, -80}, {120, 64});
    AddImage(badge, "art/ads/AdBadge").preserveAspect = false;
    AddLabel(AdOverlayParts::Stretch(badge, "Label"), "<b>Ad</b>", 36, engine::Color::White());

    engine::Node& status = Place(root, "Status", TOP_LEFT, {630, -80}, {580, 70});
    _status = &AddLabel(status, "", 38, INK, engine::TextAnchor::MiddleLeft);

    // The ring counts down to the close button (interstitial) or to the reward (rewarded).
    engine::Node& ringNode = Place(root, "Countdown", _spec.isRewarded ? TOP_LEFT : TOP_RIGHT,
                                   _spec.isRewarded ? engine::Vector2{250, -80} : engine::Vector2{-90, -80}, {110, 110});
    AddImage(ringNode, "art/ads/RingDisc");
    engine::Node& ringArc = AdOverlayParts::Stretch(ringNode, "Arc");
    auto& ring = ringArc.AddComponent<AdCountdownRing>();
    ring.SetColor(c.accent);
    ring.trackColor = Rgb(0xffffff, 0.9f);
    ring.raycastTarget = false;
    _ring = &ring;
    _ringNode = &ringNode;
    _ringLabel = &AddLabel(AdOverlayParts::Stretch(ringNode, "Seconds"), "", 44, INK);
    engine::Node& check = Place(ringNode, "Check", CENTRE, {0, 0}, {70, 70});
    AddImage(check, "art/ads/RewardCheck");
    // Hidden until Refresh sees that the reward has been granted.
    check.SetActive(false);
    _rewardCheck = &check;

    // An interstitial's ring has the same place and size, so Refresh shows either the ring or this
    // button. A rewarded ad has its ring at the top left, because its close button is there from
    // the start.
    engine::Node& closeNode = Place(root, "CloseButton", TOP_RIGHT, {-90, -80}, {110, 110});
    auto& closeImage = AddImage(closeNode, "art/ads/CloseButton");
    closeImage.raycastTarget = true;
    auto& close = closeNode.AddComponent<engine::Button>();
    close.targetGraphic = &closeImage;
    // Capturing `this` relies on the button sitting under the overlay's own root, so that both go
    // together.
    close.onClick.AddListener([this] { Close(); });
    _closeButton = &close;
    _closeNode = &closeNode;

    engine::Node& track = Place(root, "Progress", BOTTOM, {0, PROGRESS_HEIGHT / 2}, {1080, PROGRESS_HEIGHT});
    AddImage(track, "", Rgb(0xffffff, 0.6f)).preserveAspect = false;
    engine::Node& fill = track.CreateChild("Fill");
    // Anchored to the track's left edge and stretched over its height, so Refresh only has to set
    // a width, from 0 to 1080.
    fill.Transform().anchorMin = {0, 0};
    fill.Transform().anchorMax = {0, 1};
    fill.Transform().pivot = {0, 0.5f};
    fill.Transform().sizeDelta = {0, 0};
    AddImage(fill, "", c.accent).preserveAspect = false;
    _progressFill = &fill;
}

// A rewarded ad can be closed at any time, even before its reward is due. An interstitial can be
// closed from the moment closeAfterSeconds is reached.
bool FullScreenAdOverlay::IsCloseShown() const { return _spec.isRewarded || _elapsed >= _spec.closeAfterSeconds; }

void FullScreenAdOverlay::Update() {
    // The node can still be updated after Close has asked for its destruction; this keeps the
    // clock and the reward from moving on.
    if (_closed) return;
    if (engine::World* world = GetWorld()) _elapsed += world->DeltaTime();
    if (_spec.isRewarded && !_rewardGranted && _elapsed >= _spec.rewardSeconds) {
        // Set before the callback, so the reward is granted once even if the callback leads back
        // here.
        _rewardGranted = true;
        if (_onRewardEarned) _onRewardEarned();
    }
    // Comes after the grant, so the check mark appears in the frame that earned the reward.
    Refresh();
    if (_spec.autoCloseAfterSeconds) {
        // The automatic close counts from the end of the countdown, not from the start of the ad.
        // With rewardSeconds at 10 and autoCloseAfterSeconds at 2 the ad closes at 12 seconds,
        // after the reward was granted.
        double closable = _spec.isRewarded ? _spec.rewardSeconds : _spec.closeAfterSeconds;
        if (_elapsed >= closable + *_spec.autoCloseAfterSeconds) Close();
    }
}

void FullScreenAdOverlay::Refresh() {
    const double length = _spec.isRewarded ? _spec.rewardSeconds : _spec.closeAfterSeconds;
    // A length of zero counts as finished, which also avoids dividing by it. Otherwise 3 of 12
    // seconds gives 0.25, and the cap keeps the bar full once the time is over.
    const double share = length > 0 ? std::min(1.0, _elapsed / length) : 1.0;
    if (_art) {
        // The "video": the art breathes and bobs while it plays.
        auto& t = _art->Transform();
        // Moves 14 units either way around ART_Y, so between 156 and 184, about once every 2.9
        // seconds.
        t.anchoredPosition = {0, ART_Y + static_cast<float>(std::sin(_elapsed * 2.2) * 14)};
        // Scales between 0.985 and 1.015 at a different pace from the bobbing, so the two do not
        // move in step.
        const float s = 1 + static_cast<float>(std::sin(_elapsed * 3.1) * 0.015);
        t.localScale = {s, s, 1};
    }
    // A share of 0.25 makes the fill 270 units wide.
    if (_progressFill) _progressFill->Transform().sizeDelta = {static_cast<float>(1080 * share), 0};
    if (_ring) _ring->SetProgress(static_cast<float>(share));
    if (_closeNode) _closeNode->SetActive(IsCloseShown());
    if (_spec.isRewarded) {
        // The number is cleared once the reward is granted, as the check mark takes its place in
        // the ring.
        if (_ringLabel) _ringLabel->SetText(_rewardGranted ? "" : Seconds(_spec.rewardSeconds - _elapsed));
        if (_rewardCheck) _rewardCheck->SetActive(_rewardGranted);
        if (_status) {
            std::string waiting = _spec.isRewardedInterstitial ? "<b>Reward ad</b>  -  reward in " : "Reward in ";
            _status->SetText(_rewardGranted ? "<b>Reward granted!</b>"
                                            : waiting + Seconds(_spec.rewardSeconds - _elapsed) + " s");
        }
    } else {
        // The ring gives way to the close button in the same refresh, since both follow
        // IsCloseShown.
        if (_ringNode) _ringNode->SetActive(!IsCloseShown());
        if (_ringLabel) _ringLabel->SetText(Seconds(_spec.closeAfterSeconds - _elapsed));
        if (_status) _status->SetText("");
    }
}

void FullScreenAdOverlay::Close() {
    // An interstitial still counting down ignores the call, and so does an ad that has already
    // closed.
    if (_closed || !IsCloseShown()) return;
    _closed = true;
    // Moved into a local so that the callback outlives the overlay's members.
    auto onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    // Closing a rewarded ad early gives up the reward, as its callback is dropped here.
    _onRewardEarned = nullptr;
    engine::Destroy(&GetNode());
    // Runs last, when no member is needed any more, so the callback may present another ad
    // straight away.
    if (onClosed) onClosed();
}

}  // namespace platform
