#pragma once

#include "core/BaseController.h"
#include "engine/Object.h"

namespace engine {
class Toggle;
}

// A settings switch for music, sound or vibration. A switched-on toggle means the feature is
// off (the switch reads "mute"); the child "Background" is opaque while the feature is on and
// transparent while it is off.
class ToggleSetting : public BaseController {
public:
    enum class SettingEnum { MUSIC = 0, SOUND = 1, VIBRATION = 2 };

    SettingEnum SettingType = SettingEnum::MUSIC;

    // Shows the stored setting without raising the toggle's event.
    void SetDefault();
    // The toggle's value-changed handler: stores the new setting and logs it.
    void SetOnOff(bool flag);

protected:
    void Awake() override;
    void Start() override;

private:
    void ColorBackground(bool toggleOn);

    engine::Ref<engine::Toggle> _toggle;
};
