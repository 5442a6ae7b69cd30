/*
 * Holds a fixed table of sample ads, with colours written as packed hex values.
 */
#include "platform/AdCreative.h"

namespace platform {
namespace {

// Red sits in the highest of the three bytes: 0xf28c38 gives 242, 140 and 56, each divided by 255.
constexpr engine::Color Rgb(int rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

}  // namespace

const std::vector<AdCreative>& AdCreative::Samples() {
    // Built on the first call and shared by later ones, so callers may keep the reference.
    static const std::vector<AdCreative> samples{
        {"PebblePals", "art/ads/PebblePals", "art/ads/PebblePalsIcon", "Pebble Pals",
         "Stack the pebbles, wake the pals!", Rgb(0xfff1d6), Rgb(0xf28c38)},
        {"LanternBay", "art/ads/LanternBay", "art/ads/LanternBayIcon", "Lantern Bay",
         "Fish under a thousand lanterns.", Rgb(0xe3eefc), Rgb(0x3f6fb5)},
        {"CloudBakery", "art/ads/CloudBakery", "art/ads/CloudBakeryIcon", "Cloud Bakery",
         "Bake warm buns for the sky folk.", Rgb(0xfde6ec), Rgb(0xd8587a)},
    };
    return samples;
}

}  // namespace platform
