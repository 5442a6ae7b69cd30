/*
 * Builds shared sprites from resource files, SVG text or existing textures, and hands out a
 * texture for the size a caller draws at. Load looks in a process-wide table, then goes through
 * FromFile, which sends vector text to FromSvg and decoded bitmaps to FromTexture. A bitmap sprite
 * answers with its one texture; a vector sprite searches its rasters and makes a new one only when
 * none will do. The rasters stay in order of use, on which eviction and the fallback after a
 * failure depend.
 */
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/PictureBudget.h"
#include "engine/ui/SvgDocument.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {

// Weak entries let a sprite die with its last holder. The dead entry stays until the next
// successful Load of that path overwrites it.
std::map<std::string, std::weak_ptr<Sprite>, std::less<>>& LoadedSprites() {
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> loaded;
    return loaded;
}

// Finds an SVG under another extension, even behind an XML prologue, without scanning a large
// bitmap to its end.
bool LooksLikeSvg(const std::string& bytes) {
    const auto head = bytes.substr(0, std::min<std::size_t>(bytes.size(), 512));
    return head.find("<svg") != std::string::npos;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto& loaded = LoadedSprites();
    if (auto it = loaded.find(path); it != loaded.end()) {
        if (auto sprite = it->second.lock()) return sprite;
    }
    auto file = Resources::Find(path, {".svg", ".png"});
    if (!file) return nullptr;
    auto sprite = FromFile(*file);
    if (sprite) {
        sprite->_name = std::string(path);
        loaded[std::string(path)] = sprite;
    }
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::filesystem::path& file) {
    // Never more than the budget is read, whatever the file claims to be.
    std::string error;
    // The kind of picture isn't known before reading, so the larger of the two limits applies here
    // and the checks for each kind follow.
    auto bytes = JsonLimits::ReadFile(file, error, std::max(PictureBudget::SVG_BYTES, PictureBudget::BITMAP_FILE_BYTES));
    if (!bytes) {
        Log::Error("Sprite: cannot read " + error);
        return nullptr;
    }
    if (file.extension() == ".svg" || LooksLikeSvg(*bytes)) return FromSvg(std::move(*bytes), file.stem().string());
    if (auto violation = PictureBudget::BitmapViolation(*bytes)) {
        Log::Error("Sprite: picture " + file.string() + " refused: " + *violation);
        return nullptr;
    }
    // The stream reads from the buffer without copying it, so decoding has to finish while the
    // buffer lives. The 1 makes IMG_Load_RW close the stream, even on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = source != nullptr ? IMG_Load_RW(source, 1) : nullptr;
    if (surface == nullptr) {
        Log::Error("Sprite: cannot decode " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return FromTexture(Texture::FromSurface(surface), file.stem().string());
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string name) {
    std::string error;
    std::string warning;
    auto document = SvgDocument::Read(std::move(svg), error, warning);
    if (!document) {
        Log::Error("Sprite: SVG " + name + " refused: " + error);
        return nullptr;
    }
    if (!warning.empty()) Log::Error("Sprite: SVG " + name + " " + warning);
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_nativeSize = document->DeclaredSize();
    sprite->_svg = std::move(document);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_nativeSize = Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->_bitmap = std::move(texture);
    return sprite;
}

const std::string& Sprite::SvgText() const {
    static const std::string none;
    return _svg ? _svg->Text() : none;
}

// Steps widen with size: 100 becomes 104 (step 8), 300 becomes 320 (step 32) and 600 becomes 640
// (step 128), as far as RASTER_SIDE allows.
int Sprite::Quantise(int pixels) {
    pixels = std::clamp(pixels, 1, PictureBudget::RASTER_SIDE);
    const int step = pixels <= 128 ? 8 : pixels <= 512 ? 32 : 128;
    return std::min(PictureBudget::RASTER_SIDE, (pixels + step - 1) / step * step);
}

std::shared_ptr<Texture> Sprite::NearRaster(int width, int height) {
    // A size that changes every frame (a tween) is drawn scaled from a raster already made, such
    // as the one of the picture at rest, rather than rasterised anew: scaled down from at most
    // twice the size asked for (the smallest such), else scaled up by at most a quarter (the
    // largest such), which a popup's punch or a mark's swing past its size at rest stays within.
    auto best = _rasters.end();
    for (auto it = _rasters.begin(); it != _rasters.end(); ++it) {
        // For 100x100, rasters of 104x104 and 200x200 both pass and 104 wins; 201 is too large.
        const bool fits = it->width >= width && it->height >= height && it->width <= 2 * width && it->height <= 2 * height;
        if (fits && (best == _rasters.end() || it->width < best->width)) best = it;
    }
    if (best == _rasters.end()) {
        for (auto it = _rasters.begin(); it != _rasters.end(); ++it) {
            // For 100x100, an 80x80 raster just passes (80 * 1.25 = 100) and a 79x79 one does not.
            const bool near = static_cast<float>(it->width) * MAX_UPSCALE >= static_cast<float>(width) &&
                              static_cast<float>(it->height) * MAX_UPSCALE >= static_cast<float>(height) &&
                              it->width <= width && it->height <= height;
            if (near && (best == _rasters.end() || it->width > best->width)) best = it;
        }
    }
    if (best == _rasters.end()) return nullptr;
    // Moving the node marks the raster as just used, which keeps a tween's raster from being the
    // next one evicted.
    _rasters.splice(_rasters.begin(), _rasters, best);
    return _rasters.front().texture;
}

// The raw pointer holds no share: a later request may evict the raster, so a caller that keeps it
// longer needs SharedTextureFor.
Texture* Sprite::TextureFor(int width, int height, RasterFit fit) { return SharedTextureFor(width, height, fit).get(); }

std::shared_ptr<Texture> Sprite::SharedTextureFor(int width, int height, RasterFit fit) {
    if (_bitmap) return _bitmap;
    if (!_svg) return nullptr;
    if (fit == RasterFit::Coarse) {
        if (auto near = NearRaster(width, height)) return near;
    }
    int w = fit == RasterFit::Coarse ? Quantise(width) : width;
    int h = fit == RasterFit::Coarse ? Quantise(height) : height;
    // Fitted before the search, because rasters are filed under their fitted sizes; an oversized
    // request would otherwise miss its own raster every time.
    SvgDocument::FitRaster(w, h);
    for (auto it = _rasters.begin(); it != _rasters.end(); ++it) {
        if (it->width == w && it->height == h) {
            _rasters.splice(_rasters.begin(), _rasters, it);
            return _rasters.front().texture;
        }
    }
    // One failure sets _failed for good, so the drawing isn't parsed and logged again each frame.
    // Rasters already made are still served, the latest used standing in for the missing size.
    auto texture = _failed ? nullptr : Texture::FromSurface(_svg->Rasterise(w, h));
    if (!texture) {
        if (!_failed) Log::Error("Sprite: SVG " + _name + " cannot be drawn: " + IMG_GetError());
        _failed = true;
        return _rasters.empty() ? nullptr : _rasters.front().texture;
    }
    _rasters.push_front(Raster{w, h, std::move(texture)});
    if (_rasters.size() > MAX_RASTERS) _rasters.pop_back();
    return _rasters.front().texture;
}

}  // namespace engine
