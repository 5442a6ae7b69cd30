#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Matrix4x4.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class DrawList;
class Texture;

// What a graphic draws with: the world matrix of the graphic's node, the alpha inherited from
// canvas groups and the clip of the enclosing rectangular masks. The renderer sets the state for
// each graphic; the graphic hands it meshes in its local space, which the pass records, in
// screen pixels, into the frame's draw list. A mesh that cannot change a pixel (wholly
// transparent, outside the screen or its clip) is left out. World space is screen pixels with
// y up; SDL's y goes down, the pass flips it once here.
class RenderPass {
public:
    RenderPass(DrawList& list, int screenWidth, int screenHeight);

    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }

    // --- the graphic being drawn ----------------------------------------------------------------
    const Matrix4x4& LocalToWorld() const { return _localToWorld; }
    // Screen pixels per local unit along the node's x and y axes (how large to rasterise).
    Vector2 PixelScale() const;
    float Alpha() const { return _alpha; }

    // Draws triangles given in the node's local space. `texture` may be null (plain colour);
    // every vertex colour is multiplied by `tint` and by the inherited alpha.
    void DrawMesh(const std::vector<UIVertex>& vertices, const std::vector<int>& indices, Texture* texture,
                  Color tint = Color::White());
    void DrawMesh(const VertexHelper& mesh, Texture* texture, Color tint = Color::White());
    // A textured rectangle in local space; `uv` selects the part of the texture (y up).
    void DrawQuad(const Rect& local, Texture* texture, Color color, Rect uv = Rect{0, 0, 1, 1});

    // --- set by the renderer --------------------------------------------------------------------
    void SetNode(const Matrix4x4& localToWorld, float alpha) {
        _localToWorld = localToWorld;
        _alpha = alpha;
    }
    // The clip for the next meshes, in world space, or none.
    void SetClip(std::optional<Rect> worldClip);

private:
    // The clip in whole screen pixels from the top; `empty` when it holds no pixel.
    struct PixelClip {
        int x0, y0, x1, y1;
        bool empty;
    };

    DrawList& _list;
    int _screenWidth;
    int _screenHeight;
    Matrix4x4 _localToWorld;
    float _alpha = 1;
    std::optional<PixelClip> _clip;
    std::vector<float> _xy;
    std::vector<std::uint32_t> _colors;
    std::vector<float> _uv;
    VertexHelper _quad;
};

}  // namespace engine
