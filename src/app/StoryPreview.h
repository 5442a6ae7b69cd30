#pragma once

#include <string>

namespace app {

// Name of the scene that plays one story form over a plain backdrop, without the rest of the game.
inline constexpr const char* STORY_PREVIEW_SCENE = "StoryPreview";

// Registers the preview scene for `form` ("manga" or "film"); false for any other form.
bool RegisterStoryPreview(const std::string& form);

}  // namespace app
