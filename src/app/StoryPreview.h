#pragma once

#include <string>

namespace engine {
class World;
}

namespace app {

// Name of the scene that plays one story form over a plain backdrop, without the rest of the game.
inline constexpr const char* STORY_PREVIEW_SCENE = "StoryPreview";

// True for the forms the preview plays: "manga", "film" and "cover".
bool IsStoryForm(const std::string& form);

// Registers the preview scene for `form` ("manga", "film", or "cover" for the start-up cover
// alone) with `world`; false for anything else.
bool RegisterStoryPreview(engine::World& world, const std::string& form);

}  // namespace app
