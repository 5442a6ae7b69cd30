#pragma once

#include "engine/Math.h"

namespace engine {

// One vertex of a UI mesh, in the local space of the graphic's node. Texture coordinates have
// (0, 0) at the texture's lower-left and (1, 1) at its upper-right, like every other y-up space
// of the UI; the renderer flips v for SDL.
struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv0;

    static constexpr UIVertex Make(Vector3 position, Color color, Vector2 uv) { return UIVertex{position, color, uv}; }
};

}  // namespace engine
