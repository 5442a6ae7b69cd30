#pragma once

#include <functional>

#include "platform/ILinkOpener.h"

namespace platform {

// Validates links and hands the accepted ones to the OS through SDL_OpenURL (or through the
// launcher given to the constructor, which tests use to see what would have been opened).
class SdlLinkOpener : public ILinkOpener {
public:
    using Launcher = std::function<bool(const std::string& url)>;

    SdlLinkOpener();
    explicit SdlLinkOpener(Launcher launcher);

    bool OpenUrl(const std::string& url) override;
    bool OpenStorePage(const std::string& packageId) override;

    // http(s) with a host, or exactly "market://details?id=<valid package id>".
    static bool IsAllowedLink(const std::string& url);

private:
    Launcher _launcher;
};

}  // namespace platform
