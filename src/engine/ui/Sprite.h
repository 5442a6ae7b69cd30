#pragma once

#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/ui/SvgDocument.h"

namespace engine {

class Texture;

// A picture for images: vector art (SVG), rasterised at the size it is drawn and cached per
// size, or a bitmap (PNG and the other formats SDL2_image reads), or an existing texture.
class Sprite {
public:
    // The sprite of an asset: `path` is a resource path ("Art/Gem"), tried as given and with
    // ".svg" and ".png". The same asset is shared while anyone holds it. Null (logged) when the
    // path is refused, absent or unreadable.
    static std::shared_ptr<Sprite> Load(std::string_view path);
    static std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file);
    // Vector art given as SVG text; null (logged) when it is refused by the picture budget.
    static std::shared_ptr<Sprite> FromSvg(std::string svg, std::string name = "svg");
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = "texture");

    const std::string& Name() const { return _name; }
    bool IsVector() const { return _svg.has_value(); }
    // The SVG document of vector art (recoloured, for a recoloured sprite); empty for bitmaps.
    const std::string& SvgText() const;
    // The picture's own size in pixels (an SVG's declared size).
    Vector2 NativeSize() const { return _nativeSize; }

    // Edges, in the picture's own pixels, that a sliced image keeps unstretched (rounded
    // corners of a panel): left, bottom, right, top.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
        bool operator==(const Border&) const = default;
    };
    const Border& border() const { return _border; }
    void SetBorder(Border border) { _border = border; }

    // How closely a raster matches the size asked for: exactly (a picture at rest), or loosely
    // so that a size that changes every frame reuses a few rasters: a raster already made of up
    // to twice the size or down to four fifths of it, else one rounded up to a coarse step.
    enum class RasterFit { Exact, Coarse };
    // A texture to draw at `width` × `height` pixels. Vector art is rasterised at that size
    // (fitted to its proportions, within the picture budget); bitmaps return their one texture.
    // Null when rasterising fails (logged once).
    Texture* TextureFor(int width, int height, RasterFit fit = RasterFit::Exact);
    // The same, for a holder that keeps the raster beyond this frame.
    std::shared_ptr<Texture> SharedTextureFor(int width, int height, RasterFit fit = RasterFit::Exact);
    // How many rasters a vector sprite keeps at most.
    static constexpr std::size_t MAX_RASTERS = 6;
    // How far a raster is scaled up while its size changes.
    static constexpr float MAX_UPSCALE = 1.25f;
    std::size_t RasterCount() const { return _rasters.size(); }

private:
    Sprite() = default;
    static int Quantise(int pixels);
    // A raster already made that can be drawn at `width` × `height` by scaling it a little.
    std::shared_ptr<Texture> NearRaster(int width, int height);

    struct Raster {
        int width;
        int height;
        std::shared_ptr<Texture> texture;
    };

    std::string _name;
    std::optional<SvgDocument> _svg;
    bool _failed = false;
    std::shared_ptr<Texture> _bitmap;
    std::list<Raster> _rasters;  // most recently used first
    Vector2 _nativeSize;
    Border _border;
};

}  // namespace engine
