/*
 * Checks links and passes the accepted ones to a launcher, which is SDL_OpenURL by default.
 * OpenStorePage only builds a market link and goes through OpenUrl, so a package id meets the same
 * check as a complete link.
 */
#include "platform/SdlLinkOpener.h"

#include <SDL.h>

#include <string_view>

#include "engine/Log.h"
#include "platform/UrlCheck.h"

namespace platform {
namespace {

constexpr std::string_view STORE_LINK_PREFIX = "market://details?id=";

bool OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Error("Could not open link " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace

SdlLinkOpener::SdlLinkOpener() : _launcher(OpenWithSdl) {}

SdlLinkOpener::SdlLinkOpener(Launcher launcher) : _launcher(std::move(launcher)) {}

bool SdlLinkOpener::IsAllowedLink(const std::string& url) {
    if (IsHttpUrl(url)) return true;
    const std::string_view link(url);
    // substr shortens its count to what is there, so a short link simply compares unequal. The
    // second substr runs only after the prefix matched, which keeps its start within the text.
    return link.substr(0, STORE_LINK_PREFIX.size()) == STORE_LINK_PREFIX &&
           IsValidPackageId(link.substr(STORE_LINK_PREFIX.size()));
}

bool SdlLinkOpener::OpenUrl(const std::string& url) {
    if (!IsAllowedLink(url)) {
        engine::Log::Error("Refused to open link: " + PrintableForLog(url));
        return false;
    }
    engine::Log::Info("Opening link " + url);
    return _launcher && _launcher(url);
}

bool SdlLinkOpener::OpenStorePage(const std::string& packageId) {
    return OpenUrl(std::string(STORE_LINK_PREFIX) + packageId);
}

}  // namespace platform
