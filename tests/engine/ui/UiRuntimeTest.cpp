/*
 * Feeds hand-made SDL events to the UI runtime and checks what its handlers, screen size, camera
 * and layouts make of them. Pads write every press and release into one shared journal, which the
 * tests read after stepping the world. The later tests keep two worlds alive at once, to show that
 * each holds its own state while the static accessors follow the current one.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OffscreenTarget.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRuntime.h"

namespace {

using engine::PointerEventData;

// Shared by the pads of all windows, and its entries do not say which window they came from, so it
// has to be emptied before each sequence of events that is compared.
std::vector<std::string> journal;

class Pad : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }

private:
    // The casts drop any fraction, so a position of 10.0, 80.0 becomes "down@10,80" and can be
    // compared as plain text.
    static void Note(const char* what, const PointerEventData& e) {
        journal.push_back(std::string(what) + "@" + std::to_string(int(e.position.x)) + "," +
                          std::to_string(int(e.position.y)));
    }
};

// Takes window pixels with y counted down from the top. The default id of 0 stands for an ordinary
// mouse; SDL_TOUCH_MOUSEID marks an event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse, a finger reports fractions of the window from 0 to 1, with y counted down from
// the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A 200 by 100 window whose pad is stretched over the whole canvas, so a press anywhere inside the
// window is noted.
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
    // The order of these members matters: the runtime is constructed last because it takes the
    // world and the target's renderer, and it is destroyed first, while both still exist.
    engine::World world;
    test::OffscreenTarget target;
    engine::UiRuntime ui;
};

// In a window 100 high, 20 down from the top is 80 up from the bottom. A second flip would turn it
// back into 20.
TEST_F(Runtime, MouseInputIsFlippedToYUpOnce) {
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20));
    // The copies SDL makes of touches are left to the finger events.
    ui.HandleSdlEvent(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_TOUCH_MOUSEID));
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"down@10,80", "up@10,80"}));
}

// Finger 7 is at 0.5 * 200 = 100 across and 0.25 * 100 = 25 down, which is 75 up. Finger 8 goes
// down and up while 7 is still held, and must neither add entries nor release the pointer early.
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
    // Nothing here asks for a draw: stepping the world alone has to make the runtime render.
    world.StepFrames(1);
    EXPECT_EQ(engine::Screen::Width(), 200);
    EXPECT_GT(ui.GetRenderer().LastDrawCalls(), 0);
    ui.Resize(300, 150);
    EXPECT_EQ(engine::Screen::Height(), 150);
}

// One window of a process that shows two: its own world, surface and UI; a canvas in screen
// pixels (no scaler) with a pad over all of it and a row that keeps a 100 px box at its right edge.
struct Window {
    Window(int width, int height) : target(width, height), ui(world, target.renderer, width, height) {
        engine::Node& canvasNode = world.ActiveScene().CreateRoot("Canvas");
        canvas = &canvasNode.AddComponent<engine::Canvas>();
        engine::Node& pad = Stretched(canvasNode, "pad");
        pad.AddComponent<engine::Graphic>();
        pad.AddComponent<Pad>();
        engine::Node& rowNode = Stretched(canvasNode, "row");
        row = &rowNode.AddComponent<engine::HorizontalLayoutGroup>();
        // With this alignment the 100 px box ends at the right edge, so its position is 50 px in
        // from it: 950, 300 in a window of 1000 by 600.
        row->childAlignment = engine::TextAnchor::MiddleRight;
        box = &rowNode.CreateChild("box");
        box->Transform().sizeDelta = {100, 100};
    }
    // Anchors in opposite corners and a zero sizeDelta make the child exactly as large as its
    // parent, whatever the window's size.
    static engine::Node& Stretched(engine::Node& parent, const char* name) {
        engine::Node& node = parent.CreateChild(name);
        node.Transform().anchorMin = {0, 0};
        node.Transform().anchorMax = {1, 1};
        node.Transform().sizeDelta = {0, 0};
        return node;
    }

    engine::World world;
    test::OffscreenTarget target;
    engine::UiRuntime ui;
    engine::Canvas* canvas = nullptr;
    engine::HorizontalLayoutGroup* row = nullptr;
    engine::Node* box = nullptr;
};

// Two windows of different sizes side by side: each maps touches, lays out and converts viewport
// points for its own surface, whichever world was made (or drawn) last.
TEST(TwoWindows, EachKeepsItsOwnSizeCameraAndLayouts) {
    Window small(540, 960);
    Window wide(1000, 600);
    small.world.StepFrames(1);
    wide.world.StepFrames(1);
    // Holds the window by reference, so listing one twice visits the same live window again.
    struct Case {
        Window& window;
        int width, height;
    };
    // The small window comes round again after the wide one has been stepped, which would show any
    // size or layout left over from the other.
    for (const Case& c : {Case{small, 540, 960}, Case{wide, 1000, 600}, Case{small, 540, 960}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Window& w = c.window;
        journal.clear();
        w.ui.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.75f, 0.5f));
        w.ui.HandleSdlEvent(Finger(SDL_FINGERUP, 1, 0.75f, 0.5f));
        w.world.StepFrames(1);
        // For 1000 by 600 this gives "750,300". The touch is at half the height, so flipping y
        // leaves it there.
        const std::string at = std::to_string(c.width * 3 / 4) + "," + std::to_string(c.height / 2);
        EXPECT_EQ(journal, (std::vector<std::string>{"down@" + at, "up@" + at}));

        EXPECT_EQ(engine::Screen::Of(*w.canvas).Width(), c.width);
        EXPECT_EQ(engine::Screen::Of(*w.canvas).Height(), c.height);
        EXPECT_EQ(w.box->Transform().position(), engine::Vector3(float(c.width - 50), float(c.height) / 2, 0));
        // Just this window's own row may be listed, though the other window's row is alive too.
        EXPECT_EQ(w.world.Layouts().Registered(), (std::vector<engine::LayoutGroup*>{w.row}));

        engine::Camera& camera = engine::Camera::MainOf(*w.canvas);
        EXPECT_EQ(&camera, &w.world.MainCamera());
        EXPECT_EQ(camera.ViewportToScreenPoint({1, 0.5f, 0}), engine::Vector3(float(c.width), float(c.height) / 2, 0));
    }
}

// The statics answer for the current world: the newest, then the one before when it ends; with
// no world at all the reference canvas, which a stray resize does not change.
TEST(TwoWindows, TheStaticsFollowTheCurrentWorldAndFallBackToTheReferenceSize) {
    // The resize without a world at the end logs a message on purpose, so echoing is off for this
    // test and turned on again as its last step.
    engine::Log::SetEchoToStderr(false);
    {
        Window first(540, 960);
        {
            Window second(1000, 600);
            EXPECT_EQ(engine::Screen::Width(), 1000);
            EXPECT_EQ(&engine::Camera::Main(), &second.world.MainCamera());
            // The static call resizes the current world, which is the second; the first keeps its
            // 540.
            engine::Screen::SetSize(800, 500);
            EXPECT_EQ(second.world.Surface().Width(), 800);
            EXPECT_EQ(first.world.Surface().Width(), 540);
        }
        // The second window has been destroyed by now, so the first is current again with its size
        // untouched.
        EXPECT_EQ(engine::Screen::Width(), 540);
        EXPECT_EQ(engine::Screen::Height(), 960);
        EXPECT_EQ(&engine::Camera::Main(), &first.world.MainCamera());
    }
    // Emptied first, so that the message found below can only come from the resize that follows.
    engine::Log::ClearRecent();
    engine::Screen::SetSize(300, 200);
    EXPECT_TRUE(engine::Log::RecentContains("Screen::SetSize: no engine world is running; ignored"));
    EXPECT_EQ(engine::Screen::Width(), engine::Screen::DEFAULT_WIDTH);
    EXPECT_EQ(engine::Screen::Height(), engine::Screen::DEFAULT_HEIGHT);
    EXPECT_EQ(engine::Camera::Main().ViewportToScreenPoint({1, 1, 0}), engine::Vector3(1080, 1920, 0));
    engine::Log::SetEchoToStderr(true);
}

}  // namespace
