/*
 * Keeps a settings toggle and the stored music, sound or vibration switch in step, with the sense
 * reversed between them: toggle on means stored false. Start first copies the stored value into
 * the toggle silently and only then subscribes SetOnOff, so filling in the initial state neither
 * writes nor logs. After that, a change by the player recolours the background, stores the negated
 * value and, when analytics is present, logs it.
 */
#include "ui/ToggleSetting.h"

#include <optional>

#include "analytics/ANALYTIC_EVENT.h"
#include "analytics/AnalyticController.h"
#include "core/DataManager.h"
#include "core/Hub.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

// The stored value of a setting (true: the feature is on); none for a type outside the list.
std::optional<bool> Read(ToggleSetting::SettingEnum type) {
    const SettingData& settings = DataManager::Instance().SettingData;
    switch (type) {
        case ToggleSetting::SettingEnum::MUSIC: return settings.Music();
        case ToggleSetting::SettingEnum::SOUND: return settings.Sound();
        case ToggleSetting::SettingEnum::VIBRATION: return settings.Vibration();
    }
    // Reached only by a value cast in from outside the enumerators, since the switch covers all
    // three.
    return std::nullopt;
}

// Stores a setting and names its analytics event; null for a type outside the list.
const char* Write(ToggleSetting::SettingEnum type, bool enabled) {
    SettingData& settings = DataManager::Instance().SettingData;
    switch (type) {
        case ToggleSetting::SettingEnum::MUSIC: settings.SetMusic(enabled); return ANALYTIC_EVENT::SETTING_MUSIC;
        case ToggleSetting::SettingEnum::SOUND: settings.SetSound(enabled); return ANALYTIC_EVENT::SETTING_SOUND;
        case ToggleSetting::SettingEnum::VIBRATION:
            settings.SetVibration(enabled);
            return ANALYTIC_EVENT::SETTING_VIBRATE;
    }
    return nullptr;
}

}  // namespace

void ToggleSetting::Awake() {
    BaseController::Awake();
    _toggle = GetComponent<engine::Toggle>();
}

void ToggleSetting::Start() {
    BaseController::Start();
    SetDefault();
    if (engine::Toggle* toggle = _toggle.Get()) {
        toggle->onValueChanged.AddListener([this](bool flag) { SetOnOff(flag); });
    }
}

void ToggleSetting::ColorBackground(bool toggleOn) {
    engine::Node* background = GetNode().Find("Background");
    if (background == nullptr) return;
    // Only alpha varies: toggle on gives 0, off gives 1.
    if (auto* image = background->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, toggleOn ? 0.0f : 1.0f});
}

void ToggleSetting::SetDefault() {
    engine::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    // Stored true becomes toggle off, hence background alpha 1. The silent setter raises no event,
    // so the background has to be coloured separately below.
    if (std::optional<bool> enabled = Read(SettingType)) toggle->SetIsOnWithoutNotify(!*enabled);
    ColorBackground(toggle->isOn());
}

void ToggleSetting::SetOnOff(bool flag) {
    ColorBackground(flag);
    engine::Toggle* toggle = _toggle.Get();
    if (toggle == nullptr) return;
    // Taken from the toggle, not from flag: a toggle switched on gives false, logged as 0.
    const bool enabled = !toggle->isOn();
    const char* eventName = Write(SettingType, enabled);
    if (eventName == nullptr) return;
    if (AnalyticController* analytics = hub::Analytics()) analytics->LogEvent(eventName, "value", enabled ? 1 : 0);
}
