#pragma once

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/AdCreative.h"

namespace engine {
class Button;
class Node;
class Text;
class World;
}  // namespace engine

namespace platform {

class AdCountdownRing;

// A full-screen ad of the simulated network, drawn over the game (and swallowing its touches)
// on a canvas of its own. An interstitial shows its close button after a short wait, counted
// down in a ring; a rewarded ad counts its video down in a ring, grants the reward when the
// count reaches zero and can be closed at any time (closing early grants nothing). In headless
// runs the ad closes itself a moment after it could be closed with everything it gives.
// Everything here runs on the frame thread; the callbacks tell the ad object, which raises the
// SDK's events from the network's threads.
class FullScreenAdOverlay : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 31000;

    struct Spec {
        bool isRewarded = false;
        // The headline over a rewarded interstitial, which the player did not ask for.
        bool isRewardedInterstitial = false;
        AdCreative creative;
        // Interstitial: the wait before the close button.
        double closeAfterSeconds = 5;
        // Rewarded: the video's length.
        double rewardSeconds = 15;
        std::optional<double> autoCloseAfterSeconds;
    };

    // Builds the overlay as a root of `world`'s persistent scene.
    static FullScreenAdOverlay& Present(engine::World& world, const Spec& spec, std::function<void()> onRewardEarned,
                                        std::function<void()> onClosed);

    // What the close button does; nothing before the button shows.
    void Close();
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    bool IsCloseShown() const;
    bool HasGrantedReward() const { return _rewardGranted; }
    double Elapsed() const { return _elapsed; }
    const Spec& GetSpec() const { return _spec; }

protected:
    void Update() override;

private:
    void Build();
    void Refresh();

    Spec _spec;
    std::function<void()> _onRewardEarned;
    std::function<void()> _onClosed;
    double _elapsed = 0;
    bool _rewardGranted = false;
    bool _closed = false;
    engine::Ref<engine::Node> _art;
    engine::Ref<engine::Node> _closeNode;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Node> _ringNode;
    engine::Ref<AdCountdownRing> _ring;
    engine::Ref<engine::Text> _ringLabel;
    engine::Ref<engine::Node> _rewardCheck;
    engine::Ref<engine::Text> _status;
    engine::Ref<engine::Node> _progressFill;
};

}  // namespace platform
