/*
 * Checks how a product is chosen by weight. ChooseFor maps a given value from 0 to 100 to an index
 * without any randomness, so a table can test every value. LoadAd draws such a value and returns
 * the product chosen for it, which is tested with fixed seeds for repeatability and for the
 * resulting shares.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "crossads/CrossVideoAdController.h"
#include "engine/Log.h"

namespace {

using CrossAds::CrossVideoAdController;
using CrossAds::ProductVideoAd;

// A run of drawn values that must all lead to the same index in the product list.
struct Range {
    int from;
    int to;  // inclusive
    std::size_t chosen;
};

// An empty weight list means that the products' own rates apply. Otherwise the list is used and
// the own rates are ignored.
struct ChoiceCase {
    const char* name;
    std::vector<ProductVideoAd> products;
    std::vector<int> rates;
    std::vector<Range> expected;  // every value 0..100 exactly once
};

ProductVideoAd Product(int rate, bool enable = true) { return {"crossads/video/x", "com.example.x", rate, enable}; }

// The components are only used for their choice here: nothing wakes them.
TEST(WeightedChoiceTest, EveryDrawnValueChoosesTheProductItsRunningSumCovers) {
    // A value chooses the first enabled product whose running sum is above it. Weights 50, 30 and
    // 20 give the sums 50, 80 and 100, so 49 goes to index 0, 50 to index 1 and 80 to index 2. The
    // value 100 is below no sum and falls back to index 0. With 30, 30, 30 and the middle one
    // disabled, 30 to 59 pass on to index 2, whose sum is 90.
    const std::vector<ChoiceCase> cases = {
        {"weights 50 30 20", {Product(0), Product(0), Product(0)}, {50, 30, 20}, {{0, 49, 0}, {50, 79, 1}, {80, 99, 2}, {100, 100, 0}}},
        {"own rates without a weight list", {Product(20), Product(80)}, {}, {{0, 19, 0}, {20, 99, 1}, {100, 100, 0}}},
        {"all weights zero", {Product(0), Product(0), Product(0)}, {0, 0, 0}, {{0, 100, 0}}},
        {"all own rates zero", {Product(0), Product(0)}, {}, {{0, 100, 0}}},
        {"short weight list gives the rest zero", {Product(90), Product(90), Product(90)}, {10, 60},
         {{0, 9, 0}, {10, 69, 1}, {70, 100, 0}}},
        {"disabled first, 50 50", {Product(0, false), Product(0)}, {50, 50}, {{0, 99, 1}, {100, 100, 0}}},
        {"a disabled middle passes its share on", {Product(0), Product(0, false), Product(0)}, {30, 30, 30},
         {{0, 29, 0}, {30, 89, 2}, {90, 100, 0}}},
        {"single product, disabled and weightless", {Product(0, false)}, {0}, {{0, 100, 0}}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller for each case, so no weights are left over from the one before.
        CrossVideoAdController video;
        video.ListProductVideoAds = c.products;
        video.SetRateDefault(c.rates);
        for (const Range& range : c.expected) {
            for (int r = range.from; r <= range.to; ++r) {
                ASSERT_EQ(video.ChooseFor(r), range.chosen) << "r = " << r;
            }
        }
    }
}

TEST(WeightedChoiceTest, NoProductsMeansNoChoice) {
    CrossVideoAdController video;
    // An empty list has no first product to fall back on, so the result is empty and not index 0.
    EXPECT_EQ(video.ChooseFor(0), std::nullopt);
    EXPECT_EQ(video.LoadAd(), std::nullopt);
}

// Seeded draws repeat, cover 0..100 with both ends, log each value and its running sums, and
// split in the proportions of the weights.
TEST(WeightedChoiceTest, SeededDrawsRepeatAndFollowTheWeights) {
    // The draws below number in the thousands and each one logs, so the echo is switched off.
    engine::Log::SetEchoToStderr(false);
    // Each call builds its own controller and seeds it, so equal seeds start from equal state.
    auto draws = [](unsigned seed, int count) {
        CrossVideoAdController video;
        video.ListProductVideoAds = {{"a", "com.example.a", 0, true}, {"b", "com.example.b", 0, true}, {"c", "com.example.c", 0, true}};
        video.SetRateDefault({50, 30, 20});
        video.SeedRandom(seed);
        std::vector<std::string> chosen;
        for (int i = 0; i < count; ++i) chosen.push_back(video.LoadAd()->BundleId);
        return chosen;
    };
    engine::Log::ClearRecent();
    draws(7, 1);
    EXPECT_TRUE(engine::Log::RecentContains("Rand Val: "));
    EXPECT_TRUE(engine::Log::RecentContains("Check Rate: 50 50"));
    const auto first = draws(42, 4000);
    // Compares the whole sequence and not just the totals, so the order of the draws must repeat
    // as well.
    EXPECT_EQ(draws(42, 4000), first);

    std::map<std::string, int> counts;
    for (const auto& id : first) ++counts[id];
    // Expected shares of the 101 values: 51 (with the fallback of 100), 30 and 20.
    EXPECT_NEAR(counts["com.example.a"] / 4000.0, 51.0 / 101, 0.03);
    // For 4000 draws a share strays by a standard deviation of less than 0.01, so a tolerance of
    // 0.03 allows for chance but would still show swapped weights.
    EXPECT_NEAR(counts["com.example.b"] / 4000.0, 30.0 / 101, 0.03);
    EXPECT_NEAR(counts["com.example.c"] / 4000.0, 20.0 / 101, 0.03);
}

}  // namespace
