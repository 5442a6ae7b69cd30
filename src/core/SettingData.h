/*
 * Holds the player's on/off choices in memory and announces changes to one listener. Public
 * setters go through a single private step, while the JSON functions are friends that reach the
 * fields without it, so loading notifies nobody.
 */
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>

// The player's settings; setters store and then call `OnValueChanged`, as in UserData.
class SettingData {
public:
    // Never serialised.
    std::function<void()> OnValueChanged;

    bool HasRate() const { return _hasRate; }
    void SetHasRate(bool value) { Store(_hasRate, value); }
    bool Sound() const { return _sound; }
    void SetSound(bool value) { Store(_sound, value); }
    bool Music() const { return _music; }
    void SetMusic(bool value) { Store(_music, value); }
    bool Notification() const { return _notification; }
    void SetNotification(bool value) { Store(_notification, value); }
    bool Vibration() const { return _vibration; }
    void SetVibration(bool value) { Store(_vibration, value); }

private:
    friend void to_json(nlohmann::ordered_json& json, const SettingData& data);
    friend void from_json(const nlohmann::ordered_json& json, SettingData& data);

    // The field is written before the call, so a listener that reads or saves the object sees the
    // new value. Old and new aren't compared: setting a true `_sound` to true notifies again. An
    // empty std::function would throw if called, hence the test.
    void Store(bool& field, bool value) {
        field = value;
        if (OnValueChanged) OnValueChanged();
    }

    bool _hasRate = false;
    bool _sound = true;
    bool _music = true;
    bool _notification = true;
    bool _vibration = false;
};

void to_json(nlohmann::ordered_json& json, const SettingData& data);
void from_json(const nlohmann::ordered_json& json, SettingData& data);
