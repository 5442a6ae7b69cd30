#pragma once

namespace engine {
class Scene;
}

namespace app {

// Name of the scene that shows every UI widget once, for a person to look at.
inline constexpr const char* UI_GALLERY_SCENE = "UiGallery";

// Fills `scene` with a letterboxed reference canvas showing images (plain, translucent, vector,
// raw texture, mirrored), rich text, buttons, toggles, a slider, text inputs, a row layout, a
// state-animated spinner, a masked scroll view, a mesh graphic and a faded canvas group.
void BuildUiGallery(engine::Scene& scene);

}  // namespace app
