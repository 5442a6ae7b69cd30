#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>

// The player's state. Every setter stores the value and then calls `OnValueChanged`, which the
// data manager attaches to save the record at once (setting an unchanged value saves again).
class UserData {
public:
    // Never serialised.
    std::function<void()> OnValueChanged;

    std::int32_t CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(std::int32_t value) { Store(_currentLevel, value); }
    std::int32_t Gem() const { return _gem; }
    void SetGem(std::int32_t value) { Store(_gem, value); }
    bool IsFirstOpen() const { return _isFirstOpen; }
    void SetIsFirstOpen(bool value) { Store(_isFirstOpen, value); }
    bool IsAcceptGDPR() const { return _isAcceptGDPR; }
    void SetIsAcceptGDPR(bool value) { Store(_isAcceptGDPR, value); }

private:
    friend void to_json(nlohmann::ordered_json& json, const UserData& data);
    friend void from_json(const nlohmann::ordered_json& json, UserData& data);

    template <class T>
    void Store(T& field, T value) {
        field = value;
        if (OnValueChanged) OnValueChanged();
    }

    std::int32_t _currentLevel = 0;
    std::int32_t _gem = 0;
    bool _isFirstOpen = true;
    bool _isAcceptGDPR = false;
};

void to_json(nlohmann::ordered_json& json, const UserData& data);
void from_json(const nlohmann::ordered_json& json, UserData& data);
