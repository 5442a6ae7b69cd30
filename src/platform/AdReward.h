#pragma once

#include <string>

namespace platform {

// What a rewarded ad grants when the player has watched it to the end.
struct AdReward {
    std::string type = "Reward";
    double amount = 1;
};

}  // namespace platform
