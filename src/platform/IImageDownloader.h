#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/FrameThread.h"

namespace platform {

// A decoded picture; frees itself with SDL_FreeSurface when the last holder lets go.
using SurfacePtr = std::shared_ptr<SDL_Surface>;

// Called on the frame loop that asked. On failure `success` is false and `surface` is empty.
using ImageLoadCallback = std::function<void(bool success, SurfacePtr surface)>;

// Loads a web picture for a UI image: downloads it off the frame thread, decodes it to an
// RGBA32 surface and keeps the downloaded bytes in an on-disk cache so that the next load of the
// same address needs no network. Only http:// and https:// addresses are loaded.
class IImageDownloader {
public:
    virtual ~IImageDownloader() = default;

    // Starts loading `url`; returns at once. With `useCache` a cached copy is used when present
    // and a fresh download is stored; without it the network is always asked and the cache is
    // left alone. `callback` always runs exactly once, on `frameThread`.
    virtual void LoadInto(const std::string& url, bool useCache, FrameThread frameThread, ImageLoadCallback callback) = 0;
};

}  // namespace platform
