#pragma once

#include <SDL.h>

#include <cstddef>

#include "engine/Math.h"
#include "engine/ui/DrawList.h"

namespace engine {

// The lower part of a frame that has stopped changing (the background and the scenery under
// the moving characters), kept drawn in a texture of the screen's size. A frame whose first
// meshes are the ones the texture holds is drawn as one copy of it plus the meshes above, which
// is most of a level's frame: full-screen pictures cost the most to draw and change the least.
// A texture target keeps its pixels whatever the backend does with the window's back buffer.
// Release it (or destroy it) before the SDL renderer it was made with goes away.
class LayerCache {
public:
    LayerCache() = default;
    ~LayerCache() { Release(); }
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // The fewest meshes worth holding: below this the copy costs about what drawing them does.
    static constexpr std::size_t MIN_MESHES = 2;

    // Frames the held part must have served before a change to it is taken for a one-off swap.
    static constexpr int SETTLED_FRAMES = 2;

    // Brings the cache up to `frame` (of `width` × `height`, cleared to `clear`) and returns how
    // many of its first meshes it holds, or -1 when it cannot serve this frame and the caller
    // draws it directly. `stable` is how many of its first meshes the frame shares with the one
    // before: when that is enough, those meshes are drawn once into the cache and copied from
    // there in later frames. When more of the bottom holds still than is held, the meshes above
    // what is held are drawn into the cache over it. When the held part changes after it had
    // held still (a picture swapped for another), the frame's bottom is held again at once, as
    // many meshes as were held, on the bet that the new bottom holds still as the old one did.
    // `format` is the screen's pixel format (0: the renderer's preferred one).
    int Hold(SDL_Renderer* renderer, const DrawList& frame, std::size_t stable, Color clear, int width, int height,
             Uint32 format = 0);
    // Draws `frame`, which Hold has just served, on the renderer's screen (the current target
    // must be the screen): the cache's copy, then the meshes above what it holds. With
    // `within`, only that rectangle of the screen (the rest already shows this frame). Returns
    // how many meshes were drawn, the copy counting as one.
    int DrawOver(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect* within = nullptr) const;
    // Forgets what is held (a window repaint: a backend may have lost its textures).
    void Invalidate() { _held.Clear(); }
    void Release();
    // Clears the whole of the current target to `color`, or only `within` of it.
    static void ClearTarget(SDL_Renderer* renderer, Color color, const SDL_Rect* within = nullptr);
    // How many meshes the cache holds (0 when it holds none).
    std::size_t HeldMeshes() const { return _held.Size(); }

private:
    bool Fill(SDL_Renderer* renderer, const DrawList& frame, std::size_t count, Color clear, int width, int height,
              Uint32 format);
    // Draws meshes `from` up to `to` of `frame` into the texture over what it holds.
    bool Extend(SDL_Renderer* renderer, const DrawList& frame, std::size_t from, std::size_t to);

    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _textureRenderer = nullptr;
    int _width = 0;
    int _height = 0;
    Uint32 _format = 0;
    bool _unsupported = false;
    Color _heldClear;
    int _servedFrames = 0;  // frames the held part has served since it was drawn
    DrawList _held;  // the meshes the texture holds (compared, never drawn)
};

}  // namespace engine
