#pragma once

#include <string>

#include "core/BaseController.h"

namespace engine {
class RawImage;
}

namespace CrossAds {

// The operations the promotion panels share: opening another app and loading a web picture.
class CrossAdController : public BaseController {
public:
    static constexpr float IMAGE_FADE_SECONDS = 0.25f;
    static constexpr const char* STORE_LINK = "market://details?id=";

    // Opens the app `appId`, which comes from remote configuration or scene content, so it is
    // checked to be a package identifier before anything reaches the OS. The desktop has no
    // package manager to launch an installed app with, so the app's store page is opened.
    // Empty does nothing; anything that is not a package identifier is refused with a log line.
    static void OpenOtherApp(const std::string& appId);

    // Loads the picture at `mediaUrl` into `image` through the platform's image downloader
    // (from its on-disk cache when `isCache`), fading it in. An image that cannot be loaded
    // stays empty; an image destroyed meanwhile is left alone.
    static void DownloadImage(engine::RawImage& image, const std::string& mediaUrl, bool isCache);
};

}  // namespace CrossAds
