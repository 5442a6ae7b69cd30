#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../core/StartupFixture.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/ui/EventSystem.h"
#include "platform/SdlLinkOpener.h"

namespace test {

// The real game started up past its "Game" scene (on the first level) with the shipped assets, an event system to tap
// through, and a link opener that records what it was asked to open instead of launching it.
class GameUiFixture : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
    }
    void TearDown() override {
        events.reset();
        StartupFixture::TearDown();
    }

    void StartGame(platform::PlatformOptions options = {}) {
        events.reset();
        Launch(options);
        events = std::make_unique<engine::EventSystem>(*world);
        platform::Platform::Services().linkOpener = std::make_unique<platform::SdlLinkOpener>([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ASSERT_TRUE(StepUntil([&] { return StartedUp() && !InScene("Boot") && !InScene("Loading"); }));
        // The HUD's start steps and the first level's load.
        world->StepSeconds(1.0);
    }

    // The middle of a node's rectangle on the screen.
    static engine::Vector2 Centre(const engine::Node& node) {
        const auto& t = node.Transform();
        const engine::Rect r = t.rect();
        const engine::Vector3 p = t.TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        return {p.x, p.y};
    }
    // Presses and releases the pointer over a node, one frame each.
    void Tap(const engine::Node& node) {
        const engine::Vector2 at = Centre(node);
        events->InjectPointerDown(at);
        world->StepFrames(1);
        events->InjectPointerUp(at);
        world->StepFrames(1);
    }

    std::vector<std::string> Analytics() const { return OutletLines("analytics.jsonl"); }
    int CountEvents(const std::string& name) const {
        int count = 0;
        for (const auto& line : Analytics()) count += line.find("\"event\":\"" + name + "\"") != std::string::npos ? 1 : 0;
        return count;
    }
    // The last analytics line of an event, or "".
    std::string LastEvent(const std::string& name) const {
        std::string found;
        for (const auto& line : Analytics()) {
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) found = line;
        }
        return found;
    }

    std::unique_ptr<engine::EventSystem> events;
    std::vector<std::string> opened;
};

}  // namespace test
