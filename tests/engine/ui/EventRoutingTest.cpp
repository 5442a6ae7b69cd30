/*
 * Sends pointer input through a canvas and checks which nodes receive which events, and in what
 * order. Injected input is queued and delivered when the world steps a frame; recorder components
 * then append lines to a shared journal that the tests compare as a whole. The fixture puts a
 * button above a full-canvas surface as its sibling, so an event on the button does not bubble to
 * the surface. The tests add further nodes on top to cover masks, groups, nesting and canvas
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

// Shared by all recorders so that the order of events across nodes can be checked. It outlives a
// single test, so the fixture clears it.
std::vector<std::string> journal;

// Writes "<name>.<event>" for the handlers it is told to have.
class PressRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    explicit PressRecorder(std::string name) : _name(std::move(name)) {}
    void OnPointerDown(PointerEventData&) override { journal.push_back(_name + ".down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back(_name + ".up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back(_name + ".click"); }

private:
    std::string _name;
};

// Has only drag handlers, so a node with just this recorder leaves presses and clicks unanswered.
class DragRecorder : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    explicit DragRecorder(std::string name) : _name(std::move(name)) {}
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override {
        Note("drag", e);
        // Kept apart from the journal, whose lines hold only positions.
        deltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
    std::vector<Vector2> deltas;

private:
    // Positions are cut to whole pixels, which keeps the expected lines readable and free of
    // rounding noise.
    void Note(const char* what, const PointerEventData& e) {
        journal.push_back(_name + "." + what + "@" + std::to_string(static_cast<int>(e.position.x)) + "," +
                          std::to_string(static_cast<int>(e.position.y)));
    }
    std::string _name;
};

using Journal = std::vector<std::string>;

// Records entering and leaving separately from presses, so only the hover test adds lines of this
// kind.
class HoverRecorder : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    explicit HoverRecorder(std::string name) : _name(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { journal.push_back(_name + ".enter"); }
    void OnPointerExit(PointerEventData&) override { journal.push_back(_name + ".exit"); }

private:
    std::string _name;
};

// A full-canvas drawing surface with a button above it.
struct Routing : ::testing::Test {
    Routing() {
        journal.clear();
        surface = &ui.Box("surface", {0, 0, 1080, 1920});
        surface->AddComponent<engine::Graphic>();
        surfaceDrag = &surface->AddComponent<DragRecorder>("surface");
        // Created after the surface and therefore above it. It covers x from 100 to 300 and y from
        // 100 to 200, which the pointer positions in the tests rely on.
        button = &ui.Box("button", {100, 100, 200, 100});
        button->AddComponent<engine::Graphic>();
        button->AddComponent<PressRecorder>("button");
    }
    // Queues the whole gesture and delivers it in one frame. The moves are evenly spaced and the
    // last lands on the end point; with 0 steps there are no moves and the gesture is a tap.
    void Drag(Vector2 from, Vector2 to, int steps) {
        ui.events.InjectPointerDown(from);
        for (int i = 1; i <= steps; ++i) ui.events.InjectPointerMove(Vector2::Lerp(from, to, float(i) / float(steps)));
        ui.events.InjectPointerUp(to);
        ui.world.StepFrames(1);
    }
    test::UiTestScene ui;
    engine::Node* surface = nullptr;
    engine::Node* button = nullptr;
    DragRecorder* surfaceDrag = nullptr;
};

TEST_F(Routing, ATapClicksTheButtonAndNothingReachesTheSurface) {
    ui.events.InjectPointerDown({150, 150});
    ui.events.InjectPointerUp({150, 150});
    EXPECT_TRUE(journal.empty()) << "input waits for the frame's input phase";
    ui.world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

// The pointer ends about 6.7 pixels from the press, too little to count as a drag.
TEST_F(Routing, AWobbleInsideTheDragThresholdStillClicks) {
    Drag({150, 150}, {156, 153}, 2);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

// The button has no drag handler and the surface is not its ancestor, so nobody takes the drag.
// The button still gets its up event, but the movement has cost it the click.
TEST_F(Routing, ADragThatStartsOnAButtonDoesNotClickItNorDrawOnTheSurface) {
    Drag({150, 150}, {600, 900}, 5);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up"}));
}

// The button ends at x = 300, so the press at 295 is on it and the release at 303 is not. The up
// event goes to the pressed node all the same.
TEST_F(Routing, ReleasingOutsideThePressedButtonDoesNotClick) {
    // Within the drag threshold, but off the button's right edge.
    ui.events.InjectPointerDown({295, 150});
    ui.events.InjectPointerMove({303, 150});
    ui.events.InjectPointerUp({303, 150});
    ui.world.StepFrames(1);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up"}));
}

// Begin reports the position where the threshold was passed, not the press at 500, and the same
// move also yields the first drag. The release adds no drag of its own, so there are three deltas
// of 20 pixels.
TEST_F(Routing, DragsReachTheSurfaceUnderThePointerWithPositionsAndDeltas) {
    Drag({500, 500}, {500, 560}, 3);
    // The drag begins once past the threshold (at the first 20-pixel step) and ends at lift-off.
    EXPECT_EQ(journal, (Journal{"surface.begin@500,520", "surface.drag@500,520", "surface.drag@500,540",
                                "surface.drag@500,560", "surface.end@500,560"}));
    for (const Vector2& d : surfaceDrag->deltas) EXPECT_EQ(d, Vector2(0, 20));
}

// Steps of 50 pixels take the pointer from x = 400 onto the button. The node that took the drag
// keeps it to the end, even with the release over the button.
TEST_F(Routing, DragsKeepGoingToTheSurfaceWhenThePointerCrossesAButton) {
    Drag({400, 150}, {150, 150}, 5);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "surface.begin@350,150");
    EXPECT_EQ(journal.back(), "surface.end@150,150");
    // A match at position 0 means that the line starts with the surface's name.
    for (const std::string& line : journal) EXPECT_EQ(line.rfind("surface.", 0), 0u) << line;
}

// The veil is created last and covers the canvas. It handles nothing itself, yet as the topmost
// hit it stops both the drag and the tap.
TEST_F(Routing, NothingReachesANodeBehindAnOpaqueTarget) {
    engine::Node& veil = ui.Box("veil", {0, 0, 1080, 1920});
    auto& graphic = veil.AddComponent<engine::Graphic>();
    Drag({500, 500}, {500, 700}, 4);
    Drag({150, 150}, {150, 150}, 0);
    EXPECT_TRUE(journal.empty());

    // Not a raycast target, or in a group that lets hits through: transparent to the pointer.
    graphic.raycastTarget = false;
    Drag({150, 150}, {150, 150}, 0);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
    journal.clear();
    // Turned back on so that only the group can be what lets the next tap through.
    graphic.raycastTarget = true;
    veil.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Drag({150, 150}, {150, 150}, 0);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

// The label lies inside the button and is hit first. It has no handlers, so the press moves up to
// its parent, and the click counts as the button's.
TEST_F(Routing, EventsBubbleFromAPlainChildGraphicToItsHandlingAncestor) {
    engine::Node& label = ui.Box("label", {10, 10, 50, 50}, button);
    label.AddComponent<engine::Graphic>();
    Drag({120, 120}, {120, 120}, 0);
    EXPECT_EQ(journal, (Journal{"button.down", "button.up", "button.click"}));
}

TEST_F(Routing, InactiveNodesAndMaskedOutPartsAreNotHit) {
    button->SetActive(false);
    Drag({150, 150}, {150, 150}, 0);
    EXPECT_TRUE(journal.empty()) << "the surface has no press handlers";
    button->SetActive(true);

    // A mask over the left half of the button hides (and unhits) the right half.
    engine::Node& mask = ui.Box("mask", {0, 0, 200, 1920});
    mask.AddComponent<engine::RectMask2D>();
    // Reaches from x = 100 to 300, but the mask ends at 200. The tap at 150 hits this node; the
    // one at 250 falls on the hidden part and goes to the button below.
    engine::Node& masked = ui.Box("masked", {100, 100, 200, 100}, &mask);
    masked.AddComponent<engine::MaskableGraphic>();
    masked.AddComponent<PressRecorder>("masked");
    Drag({150, 150}, {150, 150}, 0);
    Drag({250, 150}, {250, 150}, 0);
    EXPECT_EQ(journal, (Journal{"masked.down", "masked.up", "masked.click", "button.down", "button.up", "button.click"}));
}

// A drag handler above a button (a scrolling list of buttons): the drag goes to the list and
// the button is released early, without a click.
TEST_F(Routing, ADragFromAButtonInsideADraggableParentGoesToTheParent) {
    engine::Node& list = ui.Box("list", {0, 1000, 1080, 400});
    list.AddComponent<engine::Graphic>();
    list.AddComponent<DragRecorder>("list");
    engine::Node& item = ui.Box("item", {100, 100, 200, 200}, &list);
    item.AddComponent<engine::Graphic>();
    item.AddComponent<PressRecorder>("item");
    Drag({200, 1200}, {200, 1230}, 1);
    EXPECT_EQ(journal, (Journal{"item.down", "list.begin@200,1230", "item.up", "list.drag@200,1230", "list.end@200,1230"}));
}

// Both canvases start with the same sorting order, so the later one wins the first tap. Lowering
// its order to -1 puts it behind the other canvas, and the button gets the second tap.
TEST_F(Routing, LaterCanvasesAndHigherSortingOrdersAreOnTop) {
    engine::Node& overlayRoot = ui.world.ActiveScene().CreateRoot("Overlay");
    overlayRoot.AddComponent<engine::CanvasScaler>();
    auto& overlay = overlayRoot.AddComponent<engine::Canvas>();
    engine::Node& popup = ui.Box("popup", {0, 0, 1080, 1920}, &overlayRoot);
    popup.AddComponent<engine::Graphic>();
    popup.AddComponent<PressRecorder>("popup");
    Drag({150, 150}, {150, 150}, 0);
    overlay.sortingOrder = -1;
    Drag({150, 150}, {150, 150}, 0);
    EXPECT_EQ(journal, (Journal{"popup.down", "popup.up", "popup.click", "button.down", "button.up", "button.click"}));
}

// The label is a child of the button, so moving between them never exits the button. The pointer
// leaving the screen causes the last surface.exit.
TEST_F(Routing, HoverEntersAndExitsOnlyTheNodesThatChange) {
    button->AddComponent<HoverRecorder>("button");
    surface->AddComponent<HoverRecorder>("surface");
    engine::Node& label = ui.Box("label", {10, 10, 50, 50}, button);
    label.AddComponent<engine::Graphic>();
    label.AddComponent<HoverRecorder>("label");
    for (Vector2 p : {Vector2{500, 500}, Vector2{150, 150}, Vector2{120, 120}, Vector2{150, 150}, Vector2{500, 500}}) {
        ui.events.InjectPointerMove(p);
    }
    ui.events.InjectPointerLeave();
    ui.world.StepFrames(1);
    // The button is a sibling above the surface, not its child: moving onto it leaves the surface.
    EXPECT_EQ(journal, (Journal{"surface.enter", "surface.exit", "button.enter", "label.enter", "label.exit",
                                "button.exit", "surface.enter", "surface.exit"}));
}

// Scrolling also goes only to the node hit or its ancestors. The 5 sent over the button would show
// up in the total if it fell through to the surface below.
TEST_F(Routing, TheWheelScrollsTheHandlerUnderThePointer) {
    struct Wheel : engine::Component, engine::IScrollHandler {
        void OnScroll(PointerEventData& e) override { total += e.delta; }
        Vector2 total;
    };
    auto& wheel = surface->AddComponent<Wheel>();
    ui.events.InjectScroll({500, 500}, {0, 2});
    ui.events.InjectScroll({150, 150}, {0, 5});  // over the button, which does not scroll: nothing
    ui.world.StepFrames(1);
    EXPECT_EQ(wheel.total, Vector2(0, 2));
}

}  // namespace
