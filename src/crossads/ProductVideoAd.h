#pragma once

#include <string>

namespace CrossAds {

// One promoted app with a video, as the scene sets it up.
struct ProductVideoAd {
    // Resource path of the promotional clip (an animated GIF, "crossads/video/paperplanes").
    std::string VideoClip;
    // The app's package identifier.
    std::string BundleId;
    // Weight in the random choice when no weight list is configured.
    int Rate = 0;
    // The app may be chosen.
    bool Enable = true;

    bool operator==(const ProductVideoAd&) const = default;
};

}  // namespace CrossAds
