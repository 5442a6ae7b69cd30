/*
 * Holds pictures as RGBA surfaces in CPU memory and mirrors each to a GPU texture when it is
 * drawn. The creation paths all end in `Admit`, which checks the shared byte total before it
 * constructs the object. The constructor and destructor keep the list of live textures and that
 * total in step. Changing pixels only raises a version number; the next `Upload` sees the
 * difference and sends them. The list and the counters have no lock, so calls must stay on one
 * thread.
 */
#include "engine/ui/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/ui/PictureBudget.h"

namespace engine {

namespace {
// Live textures, so that a renderer going away can detach its GPU copies. Frame thread only.
Texture* g_firstLive = nullptr;
// Sum of `BytesOf` over the surfaces of live textures; every swap of a surface has to adjust it by
// the old and the new size.
std::size_t g_liveBytes = 0;
std::uint64_t g_nextId = 1;

}  // namespace

Uint32 Texture::NativeFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // The fallback equals the surfaces' own format, so `UploadPixels` then needs no conversion.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
    const Uint32 format = info.texture_formats[0];
    // Only plain 32-bit formats with alpha: the conversion must keep every pixel as it is.
    const bool plain = SDL_BITSPERPIXEL(format) == 32 && SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_FOURCC(format);
    // ARGB8888 is kept, for example, while RGB565 has too few bits and no alpha and becomes
    // RGBA32.
    return plain ? format : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32);
}

namespace {

// Expects RGBA32, whose fourth byte in memory is alpha on either byte order. Rows are stepped by
// pitch, since SDL may pad them.
bool AllOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 255) return false;
        }
    }
    return true;
}
}  // namespace

// Counts by pitch so that row padding is included: 480 rows with a pitch of 2560 give 1,228,800
// bytes.
std::size_t Texture::BytesOf(const SDL_Surface* surface) {
    return static_cast<std::size_t>(surface->h) * static_cast<std::size_t>(surface->pitch);
}

std::size_t Texture::LiveBytes() { return g_liveBytes; }

// Owns `surface` from here on, whether it is accepted or refused, so callers must not free it. It
// must not be null.
std::shared_ptr<Texture> Texture::Admit(SDL_Surface* surface) {
    const std::size_t bytes = BytesOf(surface);
    if (g_liveBytes + bytes > PictureBudget::TEXTURE_BYTES) {
        Log::Error("Texture: a " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
                   " picture would pass the texture memory budget (" + std::to_string(g_liveBytes >> 20) + " of " +
                   std::to_string(PictureBudget::TEXTURE_BYTES >> 20) + " MiB in use); refused");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The constructor is private, which `std::make_shared` could not reach.
    return std::shared_ptr<Texture>(new Texture(surface));
}

// Links the new texture in at the head of the list. Its `_prevLive` stays null, which is how the
// destructor recognises the head.
Texture::Texture(SDL_Surface* surface) : _surface(surface), _id(g_nextId++) {
    g_liveBytes += BytesOf(surface);
    _nextLive = g_firstLive;
    if (g_firstLive != nullptr) g_firstLive->_prevLive = this;
    g_firstLive = this;
}

Texture::~Texture() {
    ReleaseGpuCopy();
    // Must come before the surface is freed, because the size is read from it.
    g_liveBytes -= BytesOf(_surface);
    SDL_FreeSurface(_surface);
    if (_prevLive != nullptr) _prevLive->_nextLive = _nextLive;
    else g_firstLive = _nextLive;
    if (_nextLive != nullptr) _nextLive->_prevLive = _prevLive;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* rgba = surface;
    // A surface already in RGBA32 is adopted without a copy. Otherwise the source is freed even if
    // the conversion fails, as ownership has already passed here.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (rgba == nullptr) {
            Log::Error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
            return nullptr;
        }
    }
    return Admit(rgba);
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Tested before allocating, so an oversized request costs no memory; `Admit` then tests the
    // running total. The sides are widened first: 30000 x 30000 x 4 is 3,600,000,000, which would
    // overflow an int.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 > PictureBudget::TEXTURE_BYTES) {
        Log::Error("Texture: a " + std::to_string(width) + "x" + std::to_string(height) + " texture is past the budget; refused");
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    return Admit(surface);
}

std::shared_ptr<Texture> Texture::Load(const std::string& file) {
    std::string error;
    const auto bytes = JsonLimits::ReadFile(file, error, PictureBudget::BITMAP_FILE_BYTES);
    if (!bytes) {
        Log::Error("Texture: cannot load " + error);
        return nullptr;
    }
    // Checked on the raw file bytes, before SDL_image allocates anything for the decoded picture.
    if (auto violation = PictureBudget::BitmapViolation(*bytes)) {
        Log::Error("Texture: " + file + " refused: " + *violation);
        return nullptr;
    }
    // SDL reads straight from `bytes`, which therefore has to outlive the decoding. The 1 passed
    // to `IMG_Load_RW` closes `source` on success and failure alike.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = source != nullptr ? IMG_Load_RW(source, 1) : nullptr;
    if (surface == nullptr) {
        Log::Error("Texture: cannot load " + file + ": " + IMG_GetError());
        return nullptr;
    }
    return FromSurface(surface);
}

int Texture::Width() const { return _surface->w; }
int Texture::Height() const { return _surface->h; }

// `frame` stays the caller's. If the conversion fails, the old pixels and version remain.
void Texture::SetPixels(const SDL_Surface* frame) {
    if (frame == nullptr) return;
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(frame), SDL_PIXELFORMAT_RGBA32, 0);
    if (copy == nullptr) return;
    // A GPU texture cannot change size, so only a different size drops it; frames of equal size
    // reuse it.
    if (copy->w != _surface->w || copy->h != _surface->h) ReleaseGpuCopy();
    g_liveBytes -= BytesOf(_surface);
    SDL_FreeSurface(_surface);
    _surface = copy;
    g_liveBytes += BytesOf(_surface);
    ++_version;
}

void Texture::ReleaseGpuCopy() {
    if (_gpu != nullptr) SDL_DestroyTexture(_gpu);
    _gpu = nullptr;
    _gpuRenderer = nullptr;
    // Versions start at 1, so 0 makes the next `Upload` send the pixels again.
    _uploadedVersion = 0;
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (renderer == nullptr) return nullptr;
    // There is one GPU copy at a time: drawing with a second renderer discards the first one's
    // copy.
    if (_gpuRenderer != renderer) ReleaseGpuCopy();
    if (_gpu == nullptr) {
        // After a refusal, a new attempt waits until the version changes.
        if (_refusedVersion == _version) return nullptr;
        _gpu = SDL_CreateTexture(renderer, NativeFormat(renderer), SDL_TEXTUREACCESS_STATIC, _surface->w, _surface->h);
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
        // The scale mode is applied only along with new pixels, which is why `SetSmooth` raises
        // the version too.
        SDL_SetTextureScaleMode(_gpu, _smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // On failure `_uploadedVersion` keeps its old value, so the next call tries again.
        if (!UploadPixels()) return nullptr;
        _uploadedVersion = _version;
        _opaque = AllOpaque(_surface);
        _opaqueVersion = _version;
    }
    return _gpu;
}

bool Texture::UploadPixels() {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(_gpu, &format, nullptr, nullptr, nullptr);
    if (format == SDL_PIXELFORMAT_RGBA32) return SDL_UpdateTexture(_gpu, nullptr, _surface->pixels, _surface->pitch) == 0;
    // A static texture cannot be locked: convert into a scratch buffer, then update.
    const int pitch = _surface->w * 4;
    // `NativeFormat` only yields 32-bit formats, hence 4 bytes per pixel: 100 x 50 needs a pitch
    // of 400 and 20,000 bytes.
    std::vector<Uint8> converted(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(_surface->h));
    if (SDL_ConvertPixels(_surface->w, _surface->h, SDL_PIXELFORMAT_RGBA32, _surface->pixels, _surface->pitch, format,
                          converted.data(), pitch) != 0) {
        return false;
    }
    return SDL_UpdateTexture(_gpu, nullptr, converted.data(), pitch) == 0;
}

void Texture::ReleaseRenderer(SDL_Renderer* renderer) {
    // `ReleaseGpuCopy` leaves the list links alone, so the walk can continue past each texture.
    for (Texture* t = g_firstLive; t != nullptr; t = t->_nextLive) {
        if (t->_gpuRenderer == renderer) t->ReleaseGpuCopy();
    }
}

}  // namespace engine
