#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingLinkOpener.h"
#include "analytics/AnalyticController.h"
#include "core/StartupFixture.h"
#include "engine/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Image.h"
#include "stories/StoriesController.h"

namespace test {

// The real start-up up to the game scene, with the shipped assets, an event system for taps, a
// canvas for the promotion widgets and a link opener that records instead of opening.
class CrossAdsFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
        engine::Paths::SetCacheDir(dir.Path() / "cache");
        // The consent popup would open over the widgets half a second into the game.
        ConfigGame::EnableGDPR = false;
    }
    void TearDown() override {
        events.reset();
        StartupFixture::TearDown();
    }

    // Starts the game and waits for its game scene; returns the canvas to build on.
    engine::Node& StartGame(platform::PlatformOptions options = {}) {
        events.reset();
        options.remoteConfigMinimumFetchInterval = std::chrono::seconds(0);
        Launch(options);
        EXPECT_TRUE(StepUntil([&] { return StartedUp() && InScene("Game"); }));
        // The start-up cover of the story layer is gone once the HUD has started.
        EXPECT_TRUE(StepUntil([&] { return !Hub()->Story || !Hub()->Story->PanelCover->GetNode().ActiveSelf(); }));
        platform::Platform::Services().linkOpener = std::make_unique<RecordingLinkOpener>(opened);
        events = std::make_unique<engine::EventSystem>(*world);
        engine::Node& canvas = world->ActiveScene().CreateRoot("PromotionCanvas");
        canvas.AddComponent<engine::CanvasScaler>();
        canvas.AddComponent<engine::Canvas>().sortingOrder = 10;
        return canvas;
    }

    // A finger tap on the centre of `node` where the player sees it (after the layout pass).
    void Tap(const engine::Node& node) {
        engine::LayoutRebuilder::RebuildDirty(*world);
        const engine::Vector3 p = node.Transform().position();
        events->InjectPointerDown({p.x, p.y});
        events->InjectPointerUp({p.x, p.y});
        events->InjectPointerLeave();
        world->StepFrames(1);
    }

    AnalyticController& Analytics() const { return *Hub()->AnalyticController; }

    std::vector<std::string> opened;
    std::unique_ptr<engine::EventSystem> events;
};

}  // namespace test
