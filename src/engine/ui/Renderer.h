#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/LayerCache.h"

struct SDL_Renderer;

namespace engine {

class World;

// Draws the live canvases of a world with an SDL renderer: an accelerated one in a window, or
// a software one on an offscreen surface when headless. Canvases go bottom first, each in
// hierarchy order (a parent under its children, earlier siblings under later ones).
// Each frame is recorded first; one that would draw exactly what was drawn last is not drawn
// again (the target still shows it), unless a repaint was asked for. The meshes at the bottom of a
// frame that have not changed since the frame before are held drawn in a `LayerCache`. On a
// target that keeps its pixels, only the rectangle in which the frame changed is drawn again.
// Destroy the renderer before the SDL renderer it draws with.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The pixel format of the screen drawn on, for a software renderer on a surface whose format
    // is not the renderer's preferred one (ARGB8888): the layer cache is kept in the screen's
    // format, so that a frame drawn over it has exactly the pixels of one drawn directly.
    void SetScreenFormat(std::uint32_t format) { _screenFormat = format; }

    // Colour of the screen outside the canvases (the letterbox bars).
    Color clearColor = Color::Black();

    // Runs the layout pass and records every canvas; unless the frame is the one drawn last,
    // clears and draws it. The screen size follows the renderer's output size. Does not present.
    void DrawFrame(World& world);
    // Lays out and rasterises what the next frame will show, and hands its textures to the
    // renderer, without drawing: a scene that has just been loaded shows at once. Pictures,
    // text and characters of hidden nodes are rasterised too, so they show at once later.
    void Prepare(World& world);
    // Whether the last DrawFrame drew (false: it was the frame already on the target).
    bool LastFrameDrawn() const { return _lastFrameDrawn; }
    // Shows the drawn frame (a window swaps buffers; an offscreen surface keeps it).
    void Present();
    // Draws the current state again and writes it as a PNG; false (with a log line) on failure.
    bool SavePng(World& world, const std::string& path);

    SDL_Renderer* Sdl() const { return _renderer; }
    int LastDrawCalls() const { return _drawCalls; }
    // How many meshes at the bottom of the last frame drawn came from the layer cache.
    std::size_t LastHeldMeshes() const { return _heldMeshes; }
    // How many screen pixels the last frame drawn drew again (the rest still showed that frame).
    std::int64_t LastChangedPixels() const { return _changedPixels; }
    // Wall time the last DrawFrame took, in milliseconds.
    double LastDrawMilliseconds() const { return _drawMilliseconds; }

private:
    // Lays out and records every canvas into `_frame`; the output size comes back.
    void Record(World& world, int& width, int& height);
    // Rasterises and uploads the pictures of hidden nodes and graphics.
    void PrepareHidden(World& world);

    SDL_Renderer* _renderer;
    DrawList _frame;
    DrawList _shown;  // what the target holds now
    LayerCache _layers;
    bool _hasShown = false;
    int _shownWidth = 0;
    int _shownHeight = 0;
    Color _shownClear;
    bool _lastFrameDrawn = false;
    int _drawCalls = 0;
    std::uint32_t _screenFormat = 0;  // 0: the renderer's preferred format
    std::size_t _heldMeshes = 0;
    bool _keepsPixels = false;  // the target holds the last frame's pixels (a software renderer)
    std::int64_t _changedPixels = 0;
    double _drawMilliseconds = 0;
};

}  // namespace engine
