/*
 * Answers a pointer press with a click sound and a shrink, and the release with a tween back to
 * the scale the node had at Awake. Neither happens while a Button on the node is not interactable.
 * The static helpers attach the effect in bulk: the one for a world registers a listener that runs
 * the scene version, which passes the scene's roots to the node version.
 */
#include "ui/ButtonEffect.h"

#include "audio/AudioController.h"
#include "core/DATA_RESOURCES.h"
#include "core/Hub.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace InstantPlay {

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float DURATION = 0.2f;

}  // namespace

void ButtonEffect::Awake() {
    _originScale = Transform().localScale;
    AudioController = GetComponent<::AudioController>();
}

::AudioController* ButtonEffect::ClickSource() const {
    if (::AudioController* own = AudioController.Get()) return own;
    return hub::Audio();
}

void ButtonEffect::EffectOnDown() {
    auto* button = GetComponent<engine::Button>();
    if (button != nullptr && !button->IsInteractable()) return;
    if (::AudioController* audio = ClickSource()) audio->PlayOneShot(DATA_RESOURCES::AUDIO::CLICK, 1.0f);
    // Worked from the stored scale, not the current one, so pressing again in mid-tween does not
    // shrink the node further: a scale of 1 aims for 0.9 either way.
    engine::Tweens::Scale(GetNode(), _originScale * PRESSED_SCALE, DURATION);
}

void ButtonEffect::EffectOnExit() {
    auto* button = GetComponent<engine::Button>();
    if (button != nullptr && !button->IsInteractable()) return;
    engine::Tweens::Scale(GetNode(), _originScale, DURATION);
}

void ButtonEffect::OnPointerDown(engine::PointerEventData& /*eventData*/) { EffectOnDown(); }

void ButtonEffect::OnPointerUp(engine::PointerEventData& /*eventData*/) { EffectOnExit(); }

int ButtonEffect::AddToEveryButton(engine::Node& root) {
    int added = 0;
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        engine::Node& node = button->GetNode();
        // Nodes that already have the effect are passed over and not counted, so a second run over
        // the same tree adds nothing.
        if (node.GetComponent<ButtonEffect>() != nullptr) continue;
        node.AddComponent<ButtonEffect>();
        ++added;
    }
    return added;
}

int ButtonEffect::AddToEveryButton(engine::Scene& scene) {
    int added = 0;
    for (const auto& root : scene.Roots()) added += AddToEveryButton(*root);
    return added;
}

void ButtonEffect::AddToEveryLoadedScene(engine::World& world) {
    world.Scenes().AddLoadedListener([](engine::Scene& scene) { AddToEveryButton(scene); });
}

}  // namespace InstantPlay
