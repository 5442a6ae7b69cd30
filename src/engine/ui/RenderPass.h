#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Matrix4x4.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// What a graphic draws with: the SDL renderer, the world matrix of the graphic's node, the
// alpha inherited from canvas groups and the clip of the enclosing rectangular masks. The
// renderer sets the state for each graphic; the graphic hands it meshes in its local space.
// World space is screen pixels with y up; SDL's y goes down, the pass flips it once here.
class RenderPass {
public:
    RenderPass(SDL_Renderer* renderer, int screenWidth, int screenHeight);

    SDL_Renderer* Sdl() const { return _renderer; }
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
    void ResetClip();
    int DrawCalls() const { return _drawCalls; }

private:
    void ApplyClip();
    bool DrawAsRectangles(SDL_Texture* gpu, std::size_t count, const std::vector<int>& indices);

    SDL_Renderer* _renderer;
    int _screenWidth;
    int _screenHeight;
    Matrix4x4 _localToWorld;
    float _alpha = 1;
    std::optional<Rect> _clip;
    bool _clipApplied = false;
    std::optional<Rect> _appliedClip;
    int _drawCalls = 0;
    bool _software = false;
    std::vector<float> _xy;
    std::vector<std::uint32_t> _colors;
    std::vector<float> _uv;
    VertexHelper _quad;
};

}  // namespace engine
