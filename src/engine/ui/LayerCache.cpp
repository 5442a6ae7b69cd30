/*
 * Keeps the bottom meshes of a frame drawn in a target texture, beside a list of those meshes.
 * Hold compares the new frame with that list, then serves it as it is, extends it with more meshes
 * or fills the texture afresh. After Hold succeeds, DrawOver copies the texture to the screen and
 * draws the remaining meshes. The list must always match the texture's pixels, so it is emptied
 * before a refill and appended to after drawing.
 */
#include "engine/ui/LayerCache.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
}  // namespace

void LayerCache::ClearTarget(SDL_Renderer* renderer, Color color, const SDL_Rect* within) {
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    if (within == nullptr) {
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
        return;
    }
    // A clear takes the whole target whatever the clip: a part is filled, replacing what is there.
    SDL_RenderSetClipRect(renderer, within);
    // Without blending, a translucent colour replaces the old pixels instead of mixing with them.
    // Blending is switched back on afterwards.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, within);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer, nullptr);
}

void LayerCache::Release() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _textureRenderer = nullptr;
    _held.Clear();
}

bool LayerCache::Fill(SDL_Renderer* renderer, const DrawList& frame, std::size_t count, Color clear, int width,
                      int height, Uint32 format) {
    // A texture belongs to the renderer that made it, so a new renderer needs a new one just as a
    // new size or format does.
    if (_texture == nullptr || _textureRenderer != renderer || _width != width || _height != height || _format != format) {
        Release();
        // The screen's own format: drawing into the cache blends exactly as drawing on the screen
        // does, and copying the cache is a plain copy of pixels.
        _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (_texture == nullptr) {
            Log::Error(std::string("LayerCache: no ") + std::to_string(width) + "x" + std::to_string(height) +
                       " target texture (" + SDL_GetError() + "); frames are drawn in full");
            // Stays set for the life of the cache: Hold then returns -1 at once, so the failure is
            // not retried or logged every frame.
            _unsupported = true;
            return false;
        }
        _textureRenderer = renderer;
        _width = width;
        _height = height;
        _format = format;
        // Makes the later copy overwrite the screen's pixels, alpha included, which is why
        // DrawOver needs no clear.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeNearest);
    }
    _held.Clear();
    if (SDL_SetRenderTarget(renderer, _texture) != 0) {
        Log::Error(std::string("LayerCache: cannot draw into the cache (") + SDL_GetError() + "); frames are drawn in full");
        _unsupported = true;
        Release();
        return false;
    }
    ClearTarget(renderer, clear);
    frame.Draw(renderer, 0, count);
    // Null selects the renderer's default target, so drawing goes back to the screen.
    SDL_SetRenderTarget(renderer, nullptr);
    // Recorded for the comparison in Hold, together with the clear colour, since a different
    // background spoils the texture just as a different mesh does.
    _held.AppendPrefix(frame, count);
    _heldClear = clear;
    return true;
}

bool LayerCache::Extend(SDL_Renderer* renderer, const DrawList& frame, std::size_t from, std::size_t to) {
    if (SDL_SetRenderTarget(renderer, _texture) != 0) {
        Log::Error(std::string("LayerCache: cannot draw into the cache (") + SDL_GetError() + "); frames are drawn in full");
        _unsupported = true;
        Release();
        return false;
    }
    frame.Draw(renderer, from, to);
    SDL_SetRenderTarget(renderer, nullptr);
    // Appended after what was held, so the list stays a prefix of this frame in drawing order.
    _held.AppendRange(frame, from, to);
    return true;
}

int LayerCache::Hold(SDL_Renderer* renderer, const DrawList& frame, std::size_t stable, Color clear, int width,
                     int height, Uint32 format) {
    if (_unsupported || !SDL_RenderTargetSupported(renderer)) return -1;
    if (format == 0) format = Texture::NativeFormat(renderer);
    const std::size_t held = _held.Size();
    // Every held mesh must still open the frame. With 5 held and 4 in common the texture already
    // contains a wrong mesh, and as its pixels cannot be taken back out, it has to be refilled.
    const bool holdsPrefix = _texture != nullptr && _textureRenderer == renderer && _width == width &&
                             _height == height && _format == format && held > 0 && clear == _heldClear &&
                             frame.CommonPrefix(_held) == held;
    if (holdsPrefix) {
        ++_servedFrames;
        // What stopped changing grew past what is held (a tween ended): hold the larger part.
        if (stable > held && !Extend(renderer, frame, held, stable)) return -1;
    } else {
        std::size_t count = stable;
        // Say 5 meshes were held and served 3 frames, then one was swapped so that 2 are stable: 5
        // are held again, or the whole frame if it is shorter. Had they served just 1 frame, the
        // count would stay at 2, so a part that keeps changing is not redrawn into the cache each
        // time.
        if (_servedFrames >= SETTLED_FRAMES && held > count) count = std::min(held, frame.Size());
        _servedFrames = 0;
        if (count < MIN_MESHES) {
            // Forgets the meshes but keeps the texture, which a later fill of the same size and
            // format can reuse.
            _held.Clear();
            return -1;
        }
        if (!Fill(renderer, frame, count, clear, width, height, format)) return -1;
    }
    return static_cast<int>(_held.Size());
}

int LayerCache::DrawOver(SDL_Renderer* renderer, const DrawList& frame, const SDL_Rect* within) const {
    // An empty rectangle means nothing on the screen changed, so nothing is drawn.
    if (within != nullptr && (within->w <= 0 || within->h <= 0)) return 0;
    SDL_RenderSetClipRect(renderer, within);
    // The copy replaces every pixel it covers: no clear is needed.
    SDL_RenderCopy(renderer, _texture, within, within);
    // Starts at the first mesh the texture does not hold, since the copy has already drawn those
    // below it.
    return 1 + frame.Draw(renderer, _held.Size(), frame.Size(), within);
}

}  // namespace engine
