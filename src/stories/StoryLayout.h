#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

// A character acting in a comic panel, placed relative to the panel's centre.
struct StoryCharacter {
    std::string skeleton;
    std::string animation;  // empty: the skeleton's start animation
    engine::Vector2 at{0, 0};
    float scale = 1;
    bool flip = false;
};

struct StoryPanel {
    engine::Vector2 corner{0, 0};  // lower-left, reference-canvas units
    engine::Vector2 size{0, 0};
    std::string skeleton;
    std::string animation;
    std::vector<StoryCharacter> characters;
};

struct StoryManga {
    std::string background;
    std::vector<StoryPanel> panels;
};

struct StoryFilm {
    std::string background;
    std::string skeleton;
    engine::Vector2 size{900, 430};
    std::vector<engine::Vector2> points;
};

// The story layer's layout file (assets/stories/layout.json, docs/stories.md), read and checked
// whole before anything is built: every member's type, numbers finite and in range, resource
// paths safe, lists bounded, no unknown members. A layout with any fault is refused as a whole,
// so a typo can only ever cost the story, never the scene it is built into.
class StoryLayout {
public:
    static constexpr std::size_t MAX_PANELS = 16;
    static constexpr std::size_t MAX_CHARACTERS = 16;
    static constexpr std::size_t MAX_POINTS = 16;
    // Coordinates and sizes on the 1080 x 1920 reference canvas, with room to spare.
    static constexpr float MAX_COORDINATE = 100000;
    static constexpr float MAX_SCALE = 100;

    std::string cover;
    std::optional<StoryManga> manga;
    std::optional<StoryFilm> film;

    // The layout in `text`; nothing when refused, with `error` set to "<JSON pointer>: <reason>".
    static std::optional<StoryLayout> Parse(std::string_view text, std::string& error);
};
