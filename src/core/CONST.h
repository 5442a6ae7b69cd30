#pragma once

#include <cstdint>
#include <string>

// Fixed constants of the build, and the logical screen size computed at start.
class CONST {
public:
    static constexpr std::int32_t CANVAS_WIDTH = 1080;
    static constexpr std::int32_t CANVAS_HEIGHT = 1920;
    // Set by the main controller when it is created.
    static inline std::int32_t SCREEN_WIDTH = 0;
    static inline std::int32_t SCREEN_HEIGHT = 0;

    static inline const std::string PLAYER_PREF_SAVE_GAME_DATA = "SaveGameData";
    static inline const std::string PLAYER_PREF_SETTING_DATA = "SettingData";
    static inline const std::string PLAYER_PREF_USER_DATA = "UserData";

    static inline const std::string VERSION_NAME = "1.0";
    static constexpr std::int32_t VERSION_CODE = 10;
    static constexpr std::int32_t MAX_LEVEL = 430;
};
