/*
 * Turns a picture address into an RGBA surface, using an optional disk cache and a small pool of
 * threads. LoadInto checks the address and posts Load, which tries the cached file first and then
 * the network. Each way out of Load calls Deliver once, with a null surface for failure, and the
 * wrapped callback carries the answer to the frame loop.
 */
#include "platform/CachedImageDownloader.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <mutex>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/ui/PictureBudget.h"
#include "platform/AnswerOn.h"
#include "platform/Sha256.h"
#include "platform/UrlCheck.h"

namespace platform {
namespace {

constexpr std::size_t DOWNLOAD_THREADS = 2;
constexpr std::uintmax_t MAX_PICTURE_BYTES = 32 * 1024 * 1024;

void Deliver(ImageLoadCallback& callback, SurfacePtr surface) {
    // Tested in its own statement because the order of evaluating arguments is unspecified: the
    // move could empty `surface` before the test.
    const bool success = surface != nullptr;
    callback(success, std::move(surface));
}

}  // namespace

CachedImageDownloader::CachedImageDownloader(IHttpClient& http, std::filesystem::path cacheDir)
    : _http(http), _cacheDir(std::move(cacheDir)), _pool(DOWNLOAD_THREADS, "Image download") {}

// Posted jobs capture `this`, so the pool is stopped while the other members still exist.
CachedImageDownloader::~CachedImageDownloader() { _pool.Stop(); }

std::filesystem::path CachedImageDownloader::CachePathFor(const std::string& url) const {
    // Hashing gives a file name of fixed length, whatever characters the address holds.
    return _cacheDir / "images" / (Sha256Hex(url) + ".img");
}

void CachedImageDownloader::LoadInto(const std::string& url, bool useCache, FrameThread frameThread,
                                     ImageLoadCallback callback) {
    // Called from the download threads, it answers on the frame loop of the world that asked.
    callback = AnswerOn(std::move(frameThread), std::move(callback), "Image download");
    if (!IsHttpUrl(url)) {
        engine::Log::Error("Image download refused, not an http(s) address: " + PrintableForLog(url));
        Deliver(callback, nullptr);
        return;
    }
    // The job owns a copy of the address, as the caller's string may be gone by the time a pool
    // thread runs it.
    _pool.Post([this, url, useCache, callback = std::move(callback)]() mutable { Load(url, useCache, callback); });
}

void CachedImageDownloader::Load(const std::string& url, bool useCache, ImageLoadCallback& callback) {
    const std::filesystem::path cachePath = CachePathFor(url);
    if (useCache) {
        if (const auto cached = ReadCached(cachePath)) {
            if (SurfacePtr surface = Decode(*cached)) {
                Deliver(callback, std::move(surface));
                return;
            }
            // A damaged cache entry is replaced by a fresh download.
            std::error_code ignored;
            // Failing to delete the entry changes nothing here: the download goes ahead either
            // way.
            std::filesystem::remove(cachePath, ignored);
        }
    }
    const HttpResponse response = _http.Get(url, DOWNLOAD_TIMEOUT);
    if (!response.IsSuccess()) {
        const std::string why = response.Completed() ? "status " + std::to_string(response.status) : response.error;
        engine::Log::Error("Image download failed (" + why + "): " + url);
        Deliver(callback, nullptr);
        return;
    }
    if (response.body.size() > MAX_PICTURE_BYTES) {
        engine::Log::Error("Image download too large: " + url);
        Deliver(callback, nullptr);
        return;
    }
    SurfacePtr surface = Decode(response.body);
    if (!surface) {
        engine::Log::Error("Image download is not a picture: " + url);
        Deliver(callback, nullptr);
        return;
    }
    // The cache gets the bytes as they arrived, and only after Decode accepted them. A later hit
    // therefore goes through the same pixel check and conversion.
    if (useCache) {
        std::error_code error;
        std::filesystem::create_directories(cachePath.parent_path(), error);
        engine::WriteFileAtomically(cachePath, response.body);
    }
    Deliver(callback, std::move(surface));
}

std::optional<std::string> CachedImageDownloader::ReadCached(const std::filesystem::path& path) const {
    std::error_code error;
    // A missing file sets `error`, so an ordinary cache miss leaves by the same check as an
    // oversized file.
    const auto size = std::filesystem::file_size(path, error);
    // Larger files are not pictures we stored; they would not fit the decoder's int size either.
    if (error || size > MAX_PICTURE_BYTES) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

SurfacePtr CachedImageDownloader::Decode(const std::string& bytes) {
    if (bytes.empty()) return nullptr;
    // A picture that declares more pixels than any texture may hold is not decoded at all.
    if (auto violation = engine::PictureBudget::BitmapViolation(bytes)) {
        engine::Log::Error("Image download: picture refused: " + *violation);
        return nullptr;
    }
    // SDL_image initialises its decoders lazily through unguarded globals: one decode at a time.
    static std::mutex decodeMutex;
    std::lock_guard lock(decodeMutex);
    // The stream reads from `bytes` without copying, so `bytes` must outlive the decode. Load's
    // two sources are capped at 32 MiB, which fits the int.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // The 1 makes SDL_image close the stream, on failure as well.
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) return nullptr;
    // Conversion creates a second surface, so the decoded one is freed right after it, whether or
    // not it succeeded.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return nullptr;
    return SurfacePtr(rgba, SDL_FreeSurface);
}

}  // namespace platform
