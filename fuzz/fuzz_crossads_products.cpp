// The cross-promotion product list: any text as crossads/products.json, then the weighted choice
// among what was read. Every draw 0 … 100 picks one of the products (none only when there are none).
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "crossads/CrossAdsScreen.h"
#include "crossads/CrossVideoAdController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    CrossAds::CrossVideoAdController video;
    video.ListProductVideoAds = CrossAds::CrossAdsScreen::ParseProducts(FuzzText(data, size), "fuzz.json");
    for (int r = 0; r <= CrossAds::CrossVideoAdController::RANDOM_MAX; ++r) {
        const auto chosen = video.ChooseFor(r);
        if (chosen.has_value() == video.ListProductVideoAds.empty()) __builtin_trap();
        if (chosen && *chosen >= video.ListProductVideoAds.size()) __builtin_trap();
    }
    return 0;
}
