#include "engine/ui/LayerCache.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }
}  // namespace

void LayerCache::ClearTarget(SDL_Renderer* renderer, Color color) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer);
}

void LayerCache::Release() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    _texture = nullptr;
    _textureRenderer = nullptr;
    _held.Clear();
}

bool LayerCache::Fill(SDL_Renderer* renderer, const DrawList& frame, std::size_t count, Color clear, int width,
                      int height, Uint32 format) {
    if (_texture == nullptr || _textureRenderer != renderer || _width != width || _height != height || _format != format) {
        Release();
        // The screen's own format: drawing into the cache blends exactly as drawing on the screen
        // does, and copying the cache is a plain copy of pixels.
        _texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        if (_texture == nullptr) {
            Log::Error(std::string("LayerCache: no ") + std::to_string(width) + "x" + std::to_string(height) +
                       " target texture (" + SDL_GetError() + "); frames are drawn in full");
            _unsupported = true;
            return false;
        }
        _textureRenderer = renderer;
        _width = width;
        _height = height;
        _format = format;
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
    SDL_SetRenderTarget(renderer, nullptr);
    _held.AppendPrefix(frame, count);
    _heldClear = clear;
    return true;
}

int LayerCache::Draw(SDL_Renderer* renderer, const DrawList& frame, std::size_t stable, Color clear, int width,
                     int height, Uint32 format) {
    if (_unsupported || !SDL_RenderTargetSupported(renderer)) return -1;
    if (format == 0) format = Texture::NativeFormat(renderer);
    const bool holdsPrefix = _texture != nullptr && _textureRenderer == renderer && _width == width &&
                             _height == height && _format == format && _held.Size() > 0 && clear == _heldClear &&
                             frame.CommonPrefix(_held) == _held.Size();
    // What stopped changing grew past what is held (a tween ended): hold the larger part.
    const bool refill = !holdsPrefix || stable > _held.Size();
    if (refill) {
        if (stable < MIN_MESHES) {
            _held.Clear();
            return -1;
        }
        if (!Fill(renderer, frame, stable, clear, width, height, format)) return -1;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // The copy replaces every pixel of the screen: no clear is needed.
    SDL_RenderCopy(renderer, _texture, nullptr, nullptr);
    return 1 + frame.Draw(renderer, _held.Size(), frame.Size());
}

}  // namespace engine
