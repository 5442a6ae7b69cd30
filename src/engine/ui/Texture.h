#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture the UI can draw: CPU pixels (RGBA, 8 bits per channel) plus the GPU copy for the
// renderer that last drew it, refreshed when the pixels change. Video frames and downloaded
// pictures are textures; sprites hand out textures rasterised at the size they are drawn.
// Frame thread only: a worker that decodes a picture hands the surface over to be wrapped here.
// The GPU copy is kept in the renderer's own pixel format, so that drawing it needs no
// conversion, and a copy whose pixels are all opaque is drawn without blending.
// All live textures together hold at most `PictureBudget::TEXTURE_BYTES` of pixels: one that
// would pass it is refused (null, with a log line).
class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Takes ownership of `surface` (any format; it is converted). Null for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
    // A transparent texture of the given size (at least 1 × 1); null (logged) past the budget.
    static std::shared_ptr<Texture> Create(int width, int height);
    // A PNG (or any format SDL2_image reads) from a file; null, with a log line, on failure.
    static std::shared_ptr<Texture> Load(const std::string& file);

    int Width() const;
    int Height() const;
    // The pixels, SDL_PIXELFORMAT_RGBA32. Call MarkChanged() after writing them.
    SDL_Surface* Pixels() const { return _surface; }
    void MarkChanged() { ++_version; }
    // Changes whenever the pixels or their sampling change: what was drawn with version N
    // looks the same while the version stays N.
    unsigned Version() const { return _version; }
    // Unique for the life of the process (an address may be reused by a later texture).
    std::uint64_t Id() const { return _id; }
    // True when every pixel of the current version is opaque (checked when uploaded).
    bool IsOpaque() const { return _opaqueVersion == _version && _opaque; }
    // Copies `frame` (any format, any size) in as the new pixels.
    void SetPixels(const SDL_Surface* frame);
    // Smooth (linear) or nearest-neighbour sampling when drawn at another size.
    void SetSmooth(bool smooth) { _smooth = smooth; ++_version; }

    // The GPU copy for `renderer`, created or refreshed as needed; null if SDL refuses.
    SDL_Texture* Upload(SDL_Renderer* renderer);
    // Destroys every GPU copy made for `renderer`; called while it still exists, before it
    // goes away, so that no texture is later freed against a dead renderer.
    static void ReleaseRenderer(SDL_Renderer* renderer);
    // The pixel format `renderer` draws fastest from: its first (preferred) texture format, which
    // is the software renderer's target format and a window's native one (plain 32-bit formats
    // with alpha only; RGBA otherwise).
    static std::uint32_t NativeFormat(SDL_Renderer* renderer);
    // Bytes of pixels all live textures hold.
    static std::size_t LiveBytes();

private:
    explicit Texture(SDL_Surface* surface);
    void ReleaseGpuCopy();
    bool UploadPixels();
    static std::size_t BytesOf(const SDL_Surface* surface);
    // Takes `surface` when it fits the budget; frees it and logs otherwise.
    static std::shared_ptr<Texture> Admit(SDL_Surface* surface);

    SDL_Surface* _surface = nullptr;
    SDL_Texture* _gpu = nullptr;
    SDL_Renderer* _gpuRenderer = nullptr;
    unsigned _version = 1;
    unsigned _uploadedVersion = 0;
    unsigned _refusedVersion = 0;  // SDL refused these pixels (too large); do not retry every frame
    unsigned _opaqueVersion = 0;
    bool _opaque = false;
    bool _smooth = true;
    std::uint64_t _id = 0;
    Texture* _prevLive = nullptr;
    Texture* _nextLive = nullptr;
};

}  // namespace engine
