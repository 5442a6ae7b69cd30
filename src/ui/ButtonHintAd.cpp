/*
 * Drives the button through its loading cycle with one flag, the animator and the button's
 * interactable state. SetLoading raises the flag and locks the button; SetLoadDone starts a
 * routine that, after a delay, unlocks it and lowers the flag. Enabling the component puts it back
 * to the idle look.
 */
#include "ui/ButtonHintAd.h"

#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

namespace {

constexpr float LOAD_DONE_DELAY = 0.25f;

std::string TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void ButtonHintAd::Awake() {
    _animator = GetComponent<engine::Animator>();
    _button = GetComponent<engine::Button>();
}

void ButtonHintAd::OnEnable() {
    if (engine::Animator* animator = _animator.Get()) animator->Play("Normal");
    SetInteractable(true);
    _isLoading = false;
}

bool ButtonHintAd::Interactable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->interactable();
}

void ButtonHintAd::SetInteractable(bool interactable) {
    if (engine::Button* button = _button.Get()) button->SetInteractable(interactable);
}

void ButtonHintAd::SetLoading() {
    engine::Log::Debug("Set Loading: " + TrueFalse(_isLoading) + " " + TrueFalse(Interactable()));
    engine::Log::Debug("Play Loading");
    if (engine::Animator* animator = _animator.Get()) animator->Play("Loading");
    _isLoading = true;
    SetInteractable(false);
}

void ButtonHintAd::SetLoadDone() { StartRoutine(LoadDoneAfterDelay()); }

engine::Routine ButtonHintAd::LoadDoneAfterDelay() {
    co_await engine::Seconds{LOAD_DONE_DELAY};
    LoadDone();
}

void ButtonHintAd::LoadDone() {
    engine::Log::Debug("Set Load Done: " + TrueFalse(_isLoading) + " " + TrueFalse(Interactable()));
    // Enabling the component during the delay clears the flag, so the late call changes nothing;
    // the same goes for a SetLoadDone with no loading before it.
    if (!_isLoading) return;
    engine::Animator* animator = _animator.Get();
    // The transition from LoadDone back to Normal depends on this parameter being false, so it is
    // cleared before the state plays.
    if (animator != nullptr) animator->SetBool("Loading", false);
    engine::Log::Debug("Play LoadDone");
    if (animator != nullptr) animator->Play("LoadDone");
    SetInteractable(true);
    _isLoading = false;
}
