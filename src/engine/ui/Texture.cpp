#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
// Live textures, so that a renderer going away can detach its GPU copies. Frame thread only.
Texture* g_firstLive = nullptr;
}  // namespace

Texture::Texture(SDL_Surface* surface) : _surface(surface) {
    _nextLive = g_firstLive;
    if (g_firstLive != nullptr) g_firstLive->_prevLive = this;
    g_firstLive = this;
}

Texture::~Texture() {
    ReleaseGpuCopy();
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_prevLive != nullptr) _prevLive->_nextLive = _nextLive;
    else g_firstLive = _nextLive;
    if (_nextLive != nullptr) _nextLive->_prevLive = _prevLive;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (rgba == nullptr) {
            Log::Error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
            return nullptr;
        }
    }
    return std::shared_ptr<Texture>(new Texture(rgba));
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        Log::Error("Texture: cannot load " + file + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

int Texture::Width() const { return _surface->w; }
int Texture::Height() const { return _surface->h; }

void Texture::SetPixels(const SDL_Surface* frame) {
    if (frame == nullptr) return;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(frame), SDL_PIXELFORMAT_RGBA32, 0);
    if (copy == nullptr) return;
    if (copy->w != _surface->w || copy->h != _surface->h) ReleaseGpuCopy();
    SDL_FreeSurface(_surface);
    _surface = copy;
    ++_version;
}

void Texture::ReleaseGpuCopy() {
    if (_gpu != nullptr) SDL_DestroyTexture(_gpu);
    _gpu = nullptr;
    _gpuRenderer = nullptr;
    _uploadedVersion = 0;
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (renderer == nullptr) return nullptr;
    if (_gpuRenderer != renderer) ReleaseGpuCopy();
    if (_gpu == nullptr) {
        if (_refusedVersion == _version) return nullptr;
        _gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _surface->w, _surface->h);
        if (_gpu == nullptr) {
            _refusedVersion = _version;
            Log::Error("Texture: cannot create a " + std::to_string(_surface->w) + "x" + std::to_string(_surface->h) +
                       " GPU texture: " + SDL_GetError());
            return nullptr;
        }
        _gpuRenderer = renderer;
        SDL_SetTextureBlendMode(_gpu, SDL_BLENDMODE_BLEND);
    }
    if (_uploadedVersion != _version) {
        SDL_SetTextureScaleMode(_gpu, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        SDL_UpdateTexture(_gpu, nullptr, _surface->pixels, _surface->pitch);
        _uploadedVersion = _version;
    }
    return _gpu;
}

void Texture::ReleaseRenderer(SDL_Renderer* renderer) {
    for (Texture* t = g_firstLive; t != nullptr; t = t->_nextLive) {
        if (t->_gpuRenderer == renderer) t->ReleaseGpuCopy();
    }
}

}  // namespace engine
