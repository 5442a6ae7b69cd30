#pragma once

#include <string_view>

class StoriesController;

namespace engine {
class Scene;
}

// Builds the story layer from its layout file (assets/stories/layout.json): a canvas above the
// game with the start-up cover, the comic page and the short film, and the controller wired to
// them. A layout that cannot be read or has any fault (StoryLayout) is logged and leaves only a
// plain cover; the controller then skips the story and the game goes on.
class StoriesScreen {
public:
    static constexpr std::string_view LAYOUT = "stories/layout";
    // Above the HUD and the popups, below nothing.
    static constexpr int SORTING_ORDER = 100;

    static StoriesController& Build(engine::Scene& scene, std::string_view layout = LAYOUT);
};
