#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OffscreenTarget.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"

namespace {

using engine::PointerEventData;

std::vector<std::string> journal;

class Pad : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }

private:
    static void Note(const char* what, const PointerEventData& e) {
        journal.push_back(std::string(what) + "@" + std::to_string(int(e.position.x)) + "," +
                          std::to_string(int(e.position.y)));
    }
};

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct Runtime : ::testing::Test {
    Runtime() : target(200, 100), ui(world, target.renderer, 200, 100) {
        journal.clear();
        engine::Node& canvas = world.ActiveScene().CreateRoot("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::Node& pad = canvas.CreateChild("pad");
        pad.Transform().anchorMin = {0, 0};
        pad.Transform().anchorMax = {1, 1};
        pad.Transform().sizeDelta = {0, 0};
        pad.AddComponent<engine::Graphic>();
        pad.AddComponent<Pad>();
    }
    ~Runtime() override { engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT); }
    engine::World world;
    test::OffscreenTarget target;
    engine::UiRuntime ui;
};

TEST_F(Runtime, MouseInputIsFlippedToYUpOnce) {
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
    // The copies SDL makes of touches are left to the finger events.
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"down@10,80", "up@10,80"}));
}

TEST_F(Runtime, TheFirstFingerDrivesThePointerAndOthersAreIgnored) {
    ui.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    ui.HandleSdlEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    ui.HandleSdlEvent(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    ui.HandleSdlEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"down@100,75", "up@100,75"}));
    EXPECT_FALSE(ui.Events().IsPointerOverGameObject()) << "a lifted finger hovers over nothing";
}

TEST_F(Runtime, DrawsEveryFrameAndResizesTheScreen) {
    world.StepFrames(1);
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_GT(ui.GetRenderer().LastDrawCalls(), 0);
    ui.Resize(300, 150);
    EXPECT_EQ(engine::Screen::Height(), 150);
}

}  // namespace
