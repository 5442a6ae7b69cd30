#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/AdCreative.h"

namespace engine {
class Image;
class Node;
class Text;
class World;
}  // namespace engine

namespace platform {

class AdLoadState;

// The simulated banner on screen: a strip along the bottom of the canvas, above the game and
// below full-screen ads. It shows the banner's ad once one has loaded (and nothing before) and
// reports the first frame each loaded ad is seen, which the banner turns into its opening event.
// Frame thread only; it reads the load state that the network's threads write.
class BannerAdOverlay : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 30000;

    // Builds the banner as a root of `world`'s persistent scene.
    static BannerAdOverlay& Create(engine::World& world, float height, std::shared_ptr<const AdLoadState> state,
                                   std::function<void()> onImpression);

    void SetCreative(const AdCreative& creative);
    void SetVisible(bool visible);
    bool IsVisible() const { return _visible; }
    // An ad is on screen now.
    bool IsShowingAd() const;
    const AdCreative& Creative() const { return _creative; }

protected:
    void Update() override;

private:
    void Build(float height);

    std::shared_ptr<const AdLoadState> _state;
    std::function<void()> _onImpression;
    AdCreative _creative;
    bool _visible = false;
    std::uint64_t _reportedGeneration = 0;
    engine::Ref<engine::Node> _strip;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _tagline;
    engine::Ref<engine::Image> _play;
};

}  // namespace platform
