/*
 * Gathers the path strings of resources, grouped by kind and without file extensions. Values that
 * end in a slash are prefixes to which a name is appended; the others are complete paths. A path
 * must match its resource exactly, spelling included.
 */
#pragma once

// Resource paths; a resource is loaded by its path string.
struct DATA_RESOURCES {
    struct AUDIO {
        static constexpr const char* BASE = "Audios/";
        static constexpr const char* MUSIC_BACKGROUND = "Audios/BG";
        static constexpr const char* CLICK = "Audios/Click";
        static constexpr const char* WIN = "Audios/Win";
        static constexpr const char* FAIL_ANSWER = "Audios/FalseAnswer";
        static constexpr const char* TRUE_ANSWER = "Audios/TrueAnser1";
    };
    struct PREFABS {
        static constexpr const char* BASE = "Prefabs/";
        static constexpr const char* ICON_GEM = "Prefabs/IconGem";
        static constexpr const char* LEVEL_PUZZLE = "Prefabs/LevelPuzzle/Levels/";
    };
    struct DATA {
        static constexpr const char* BASE = "Data/";
    };
    struct IMAGES {
        static constexpr const char* BASE = "Images/";
    };
};
