#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

class AudioController;

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace InstantPlay {

// The press feel of a button: it shrinks to 90 % while held, with the click sound, and grows
// back on release. A button that is not interactable neither clicks nor shrinks.
class ButtonEffect : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // The audio controller on the same node; when the node has none, the hub's, so that every
    // button of the game clicks. May be absent.
    engine::Ref<::AudioController> AudioController;

    void EffectOnDown();
    void EffectOnExit();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Gives every button under `root` (the root included) that has none a press effect.
    static int AddToEveryButton(engine::Node& root);
    // The same for every root of a scene.
    static int AddToEveryButton(engine::Scene& scene);
    // From now on every scene that goes live in `world` gets the effect on every button. Once
    // per world.
    static void AddToEveryLoadedScene(engine::World& world);

    engine::Vector3 OriginScale() const { return _originScale; }

protected:
    void Awake() override;

private:
    ::AudioController* ClickSource() const;

    engine::Vector3 _originScale{1, 1, 1};
};

}  // namespace InstantPlay
