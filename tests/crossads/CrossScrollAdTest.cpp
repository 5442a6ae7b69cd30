/*
 * Takes the icon list through its whole path: a remote configuration file names the apps, a local
 * HTTP server hands out their icons, the list downloads and shows them, and taps end in the
 * recording link opener and in analytics. The fixture starts the server before a test asks it for
 * icon addresses. StartWithList then launches the game, waits for the configuration and builds the
 * list from it. Further tests cover rebuilding the list by hand and the check on package ids.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CrossAdsFixture.h"
#include "core/ConfigGame.h"
#include "crossads/CrossAdsScreen.h"
#include "crossads/CrossScrollAdController.h"
#include "crossads/ItemScroll.h"
#include "engine/Node.h"
#include "engine/ui/RawImage.h"
#include "platform/LocalHttpServer.h"

namespace {

using CrossAds::CrossAdsScreen;
using CrossAds::CrossScrollAdController;
using CrossAds::ItemScroll;

class CrossScrollAdTest : public test::CrossAdsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it points the asset root at the shipped assets, from
        // which the icons below are read.
        CrossAdsFixture::SetUp();
        // One worker answers the icons in turn: the server library is not built for the thread
        // checker, which cannot see how its pooled workers hand data to each other.
        server.Http().new_task_queue = [] { return new httplib::ThreadPool(1); };
        // Only these three paths get a route. A request for another icon is answered with 404,
        // which the first test uses for its failing download.
        for (const char* app : {"paperplanes", "bubblegarden", "tinytower"}) {
            std::ifstream in(engine::Paths::AssetRoot() / "crossads" / "icons" / (std::string(app) + ".svg"));
            const std::string body(std::istreambuf_iterator<char>(in), {});
            // The handler holds its own copy of the body, since it runs on the server's thread
            // long after this loop has ended.
            server.Http().Get("/icons/" + std::string(app) + ".svg", [body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "image/svg+xml");
            });
        }
        // Started only after the routes are in place, so the worker does not read the table while
        // it is being filled.
        server.Start();
    }

    // A remote configuration that switches the list on and names these apps.
    platform::PlatformOptions RemoteList(const std::vector<std::pair<std::string, std::string>>& apps) {
        // The list travels as JSON text inside a JSON string: the array is dumped first and the
        // result stored as one value. The switch is likewise the string "true" and not a boolean.
        nlohmann::json items = nlohmann::json::array();
        for (const auto& [package, icon] : apps) items.push_back({{"package_name", package}, {"icon_url", server.Url(icon)}});
        const auto file = dir.Path() / "remote.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the launch reads it.
        std::ofstream(file) << nlohmann::json{{"enable_cross_ad_scroll", "true"}, {"cross_ad_scroll_list_item", items.dump()}}.dump();
        platform::PlatformOptions options;
        options.remoteConfigSource = file.string();
        return options;
    }

    // Starts the game and builds the list from the configured items, as the settings popup does.
    CrossScrollAdController& StartWithList(const platform::PlatformOptions& options) {
        // StartGame returns only once the remote configuration is loaded, so the ConfigGame values
        // used below are already the configured ones.
        engine::Node& canvas = StartGame(options);
        CrossScrollAdController& list = CrossAdsScreen::BuildIconList(canvas);
        list.ClickIconCallback.AddListener([this](const std::string& id) { Analytics().LogCrossScrollClick(id); });
        // With the switch off Show is not called and the list stays empty, which the rebuild test
        // starts from.
        if (ConfigGame::EnableCrossAdScroll) list.Show(ConfigGame::ListItemCrossAdScroll);
        world->StepFrames(1);
        return list;
    }

    static std::vector<ItemScroll*> Items(const CrossScrollAdController& list) {
        return list.ContentObj->GetComponentsInChildren<ItemScroll>(true);
    }
    // A texture alone is not enough: the icon must also be fully opaque. An icon that failed to
    // load has no texture and an alpha of 0.
    static bool Shown(const ItemScroll* item) {
        return item->IconImage->texture() != nullptr && item->IconImage->color().a == 1.0f;
    }

    // As a member it is destroyed after TearDown, so it is still there while the world and the
    // services go down.
    test::LocalHttpServer server;
};

TEST_F(CrossScrollAdTest, IconsFromRemoteConfigurationDownloadOnceAndComeFromTheCacheNextStart) {
    const auto options = RemoteList({{"com.sketchfill.paperplanes", "/icons/paperplanes.svg"},
                                     {"com.sketchfill.bubblegarden", "/icons/bubblegarden.svg"},
                                     {"com.sketchfill.tinytower", "/icons/tinytower.svg"},
                                     {"com.sketchfill.gone", "/icons/gone.svg"}});
    {
        CrossScrollAdController& list = StartWithList(options);
        ASSERT_EQ(ConfigGame::ListItemCrossAdScroll.size(), 4u);
        auto items = Items(list);
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[0]->Info().package_name, "com.sketchfill.paperplanes");
        // The fourth icon is left out of the condition, as waiting for it would run into the time
        // limit.
        ASSERT_TRUE(StepUntil([&] { return Shown(items[0]) && Shown(items[1]) && Shown(items[2]); }));
        EXPECT_EQ(items[3]->IconImage->texture(), nullptr);  // could not be downloaded: stays empty
        EXPECT_EQ(items[3]->IconImage->color().a, 0.0f);

        Tap(items[1]->GetNode());
        Tap(items[3]->GetNode());  // the item still works
        // An item takes its target from the package id and not from the icon, so the one without a
        // picture opens its page too.
        EXPECT_EQ(opened, (std::vector<std::string>{"store:com.sketchfill.bubblegarden", "store:com.sketchfill.gone"}));
        auto analytics = OutletLines("analytics.jsonl");
        EXPECT_TRUE(AnyContains(analytics, "\"cross_icon_click\""));
        EXPECT_TRUE(AnyContains(analytics, "\"cross_icon_package\":\"com.sketchfill.bubblegarden\""));
        EXPECT_TRUE(AnyContains(analytics, "\"cross_icon_position\":\"popup_setting\""));
    }

    // Second start with the icon server gone: the three icons come from the cache.
    server.Stop();
    opened.clear();
    // This launch destroys the first world with its list and items, which is why the references to
    // them are confined to the block above. The options are reused so that the icon addresses are
    // the same as those cached.
    CrossScrollAdController& list = StartWithList(options);
    auto items = Items(list);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(StepUntil([&] { return Shown(items[0]) && Shown(items[1]) && Shown(items[2]); }));
}

TEST_F(CrossScrollAdTest, ShowRebuildsTheIconsAndSetDefaultValueOnlyRemembers) {
    // Default options name no configuration source, so the switch keeps its default of off.
    CrossScrollAdController& list = StartWithList({});
    EXPECT_FALSE(ConfigGame::EnableCrossAdScroll);
    EXPECT_TRUE(Items(list).empty());
    list.Show(std::vector<ItemScrollEntity>{{"com.sketchfill.paperplanes", server.Url("/icons/paperplanes.svg")}});
    // The item exists as soon as Show returns, without a frame in between.
    EXPECT_EQ(Items(list).size(), 1u);
    // Remembers an empty list but leaves the icon on screen, even after a frame.
    list.SetDefaultValue(std::vector<ItemScrollEntity>{});
    world->StepFrames(1);
    EXPECT_EQ(Items(list).size(), 1u);
    // Without a list of its own Show uses the remembered one, which is empty now, so the count
    // goes from 1 to 0.
    list.Show(std::nullopt);
    world->StepFrames(1);
    EXPECT_TRUE(Items(list).empty());
}

// Package ids come from remote configuration: only a well-formed one may reach the link opener.
TEST_F(CrossScrollAdTest, OnlyAWellFormedPackageIdReachesTheLinkOpener) {
    CrossScrollAdController& list = StartWithList(RemoteList({{"", "/icons/paperplanes.svg"},
                                                              {"com.evil;reboot", "/icons/paperplanes.svg"},
                                                              {"market://details?id=com.x", "/icons/paperplanes.svg"},
                                                              {"com.sketchfill.tinytower", "/icons/tinytower.svg"}}));
    auto items = Items(list);
    // Malformed ids still get an item. They are turned away at the tap, not when the list is
    // built.
    ASSERT_EQ(items.size(), 4u);
    for (ItemScroll* item : items) Tap(item->GetNode());
    EXPECT_EQ(opened, (std::vector<std::string>{"store:com.sketchfill.tinytower"}));
    EXPECT_TRUE(engine::Log::RecentContains("\"com.evil;reboot\" is not a package identifier"));

    // These go straight to the opening call, past the list: a single segment, an empty segment, a
    // path, a space, a trailing newline and a web address.
    for (const char* id : {"com", "com..x", "com.x/../y", "com.x y", "com.x\n", "http://example.com"}) {
        CrossAds::CrossAdController::OpenOtherApp(id);
    }
    // The one entry is the valid tap from above, so none of the six ids added another.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
