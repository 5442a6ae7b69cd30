#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Texture.h"

namespace engine {

namespace {

std::map<std::string, std::weak_ptr<Sprite>, std::less<>>& LoadedSprites() {
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> loaded;
    return loaded;
}

// Width and height 0: the declared size.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (source == nullptr) return nullptr;
    SDL_Surface* surface = width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(source, width, height) : IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    return surface;
}

// A number of user units as an attribute of the root element gives it: plain or in "px".
std::optional<float> UserUnits(const std::string& tag, const std::string& name) {
    const std::string key = " " + name + "=\"";
    auto at = tag.find(key);
    if (at == std::string::npos) return std::nullopt;
    const char* start = tag.c_str() + at + key.size();
    char* end = nullptr;
    float value = std::strtof(start, &end);
    if (end == start || !(value > 0) || !std::isfinite(value)) return std::nullopt;
    std::string unit(end, std::min<std::size_t>(2, std::strlen(end)));
    if (unit != "px" && unit.front() != '"') return std::nullopt;
    return value;
}

// The size the document declares on its root element: width and height, else those of its view
// box. None when it says neither in plain numbers (percentages, physical units).
std::optional<Vector2> DeclaredSize(const std::string& svg) {
    auto open = svg.find("<svg");
    auto close = open == std::string::npos ? std::string::npos : svg.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string tag = svg.substr(open, close - open);
    auto width = UserUnits(tag, "width");
    auto height = UserUnits(tag, "height");
    if (width && height) return Vector2{std::ceil(*width), std::ceil(*height)};
    const std::string key = " viewBox=\"";
    auto box = tag.find(key);
    if (box == std::string::npos) return std::nullopt;
    float values[4] = {};
    const char* cursor = tag.c_str() + box + key.size();
    for (float& value : values) {
        char* end = nullptr;
        value = std::strtof(cursor, &end);
        if (end == cursor) return std::nullopt;
        cursor = end;
        while (*cursor == ' ' || *cursor == ',') ++cursor;
    }
    if (!(values[2] > 0 && values[3] > 0)) return std::nullopt;
    return Vector2{std::ceil(values[2]), std::ceil(values[3])};
}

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
    auto bytes = ReadFileText(file);
    if (!bytes) {
        Log::Error("Sprite: cannot read " + file.string());
        return nullptr;
    }
    if (file.extension() == ".svg" || LooksLikeSvg(*bytes)) return FromSvg(std::move(*bytes), file.stem().string());
    SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = source != nullptr ? IMG_Load_RW(source, 1) : nullptr;
    if (surface == nullptr) {
        Log::Error("Sprite: cannot decode " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    return FromTexture(Texture::FromSurface(surface), file.stem().string());
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string name) {
    // Truncated or foreign text never reaches the rasteriser, which leaks on some malformed input.
    if (svg.find("<svg") == std::string::npos || svg.find("</svg>") == std::string::npos) {
        Log::Error("Sprite: not an SVG document: " + name);
        return nullptr;
    }
    // A thumbnail checks that the art parses; the declared size is the native size. Rasterising
    // at the declared size (a whole-screen backdrop) would be wasted: pictures are drawn at the
    // size they take on screen, rasterised then.
    constexpr int PROBE_PIXELS = 16;
    const std::optional<Vector2> declared = DeclaredSize(svg);
    SDL_Surface* native = declared ? RasteriseSvg(svg, PROBE_PIXELS, PROBE_PIXELS) : RasteriseSvg(svg, 0, 0);
    if (native != nullptr && (native->w <= 0 || native->h <= 0)) {
        SDL_FreeSurface(native);
        native = nullptr;
    }
    if (native == nullptr) {
        Log::Error("Sprite: cannot parse SVG " + name + ": " + IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite(new Sprite());
    sprite->_name = std::move(name);
    sprite->_svg = std::move(svg);
    if (declared) {
        sprite->_nativeSize = *declared;
        SDL_FreeSurface(native);
        return sprite;
    }
    sprite->_nativeSize = Vector2{static_cast<float>(native->w), static_cast<float>(native->h)};
    const int w = native->w;
    const int h = native->h;
    if (auto texture = Texture::FromSurface(native)) sprite->_rasters.push_front(Raster{w, h, std::move(texture)});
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

int Sprite::Quantise(int pixels) {
    pixels = std::clamp(pixels, 1, 4096);
    const int step = pixels <= 128 ? 8 : pixels <= 512 ? 32 : 128;
    return std::min(4096, (pixels + step - 1) / step * step);
}

Texture* Sprite::TextureFor(int width, int height) {
    if (_bitmap) return _bitmap.get();
    const int w = Quantise(width);
    const int h = Quantise(height);
    for (auto it = _rasters.begin(); it != _rasters.end(); ++it) {
        if (it->width == w && it->height == h) {
            _rasters.splice(_rasters.begin(), _rasters, it);
            return _rasters.front().texture.get();
        }
    }
    SDL_Surface* surface = RasteriseSvg(_svg, w, h);
    auto texture = Texture::FromSurface(surface);
    if (!texture) return _rasters.empty() ? nullptr : _rasters.front().texture.get();
    _rasters.push_front(Raster{w, h, std::move(texture)});
    if (_rasters.size() > MAX_RASTERS) _rasters.pop_back();
    return _rasters.front().texture.get();
}

}  // namespace engine
