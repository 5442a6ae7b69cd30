#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/IHttpClient.h"
#include "platform/IImageDownloader.h"
#include "platform/WorkerPool.h"

namespace platform {

// Image downloads through an IHttpClient, decoded with SDL_image on the downloader's own threads,
// cached as one file per address in `cacheDir` named by the SHA-256 of the address.
class CachedImageDownloader : public IImageDownloader {
public:
    static constexpr std::chrono::milliseconds DOWNLOAD_TIMEOUT{15000};

    CachedImageDownloader(IHttpClient& http, std::filesystem::path cacheDir);
    ~CachedImageDownloader() override;

    void LoadInto(const std::string& url, bool useCache, FrameThread frameThread, ImageLoadCallback callback) override;

    // Where the cached copy of `url` lives (whether or not it exists).
    std::filesystem::path CachePathFor(const std::string& url) const;

    // Decodes PNG, JPEG, SVG, ... bytes into an RGBA32 surface; empty when they are no picture.
    static SurfacePtr Decode(const std::string& bytes);

private:
    void Load(const std::string& url, bool useCache, ImageLoadCallback& callback);
    std::optional<std::string> ReadCached(const std::filesystem::path& path) const;

    IHttpClient& _http;
    std::filesystem::path _cacheDir;
    WorkerPool _pool;
};

}  // namespace platform
