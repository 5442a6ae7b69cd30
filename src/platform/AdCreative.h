#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace platform {

// One of the simulated network's sample ads: an imaginary game of ours with its art, icon and
// words. The art lives under assets/art/ads/.
struct AdCreative {
    std::string name;
    std::string artPath;
    std::string iconPath;
    std::string title;
    std::string tagline;
    engine::Color background;
    engine::Color accent;

    static const std::vector<AdCreative>& Samples();
};

}  // namespace platform
