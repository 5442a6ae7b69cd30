#pragma once

#include <string>

namespace app {

// Name of the scene that plays one story form over a plain backdrop, without the rest of the game.
inline constexpr const char* STORY_PREVIEW_SCENE = "StoryPreview";

// Registers the preview scene for `form` ("manga", "film", or "cover" for the start-up cover
// alone); false for anything else.
bool RegisterStoryPreview(const std::string& form);

}  // namespace app
