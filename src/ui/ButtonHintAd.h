#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

// The loading look of the hint-for-ad button: while a rewarded ad loads the button shows its
// "Loading" state and cannot be pressed; a quarter second after the load ends it plays
// "LoadDone" and can be pressed again. The states live in the animator on the same node
// (ButtonHintAdAnimation builds them).
class ButtonHintAd : public engine::Component {
public:
    void SetLoading();
    void SetLoadDone();

    bool IsLoading() const { return _isLoading; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine LoadDoneAfterDelay();
    void LoadDone();
    bool Interactable() const;
    void SetInteractable(bool interactable);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _button;
    bool _isLoading = false;
};
