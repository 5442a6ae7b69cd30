#pragma once

#include <string>

namespace platform {

// Hands a link to the operating system (browser, store app). Only http://, https:// and store
// links "market://details?id=<package>" with a well-formed package id are passed on; everything
// else is refused with a log line, so that outside text never decides what the OS launches.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    // True when the link was accepted and handed to the OS.
    virtual bool OpenUrl(const std::string& url) = 0;

    // Opens the store page of the app `packageId` ("market://details?id=" + packageId).
    virtual bool OpenStorePage(const std::string& packageId) = 0;
};

}  // namespace platform
