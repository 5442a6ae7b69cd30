/*
 * Checks the layout pass and the scrolling view. The first test uses groups that only write their
 * hook calls to a shared journal, which makes the order of the pass visible; the next two run the
 * real vertical and horizontal groups and compare positions worked out by hand. Layout tests
 * change the tree, then call RebuildDirty and look at the result. Scroll tests instead send
 * pointer events and step frames, because dragging and gliding take place over time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Shared by all recording groups so that calls from different nodes land in one sequence. Tests
// clear it before each stretch they want to examine.
std::vector<std::string> journal;

// Stands in for a real group: each hook notes its name and moves nothing, so a journal entry
// proves a call and its place in the order.
class RecordingLayout : public engine::LayoutGroup {
public:
    explicit RecordingLayout(std::string name) : _name(std::move(name)) {}
    void CalculateLayoutInputHorizontal() override { journal.push_back(_name + ".calcH"); }
    void CalculateLayoutInputVertical() override { journal.push_back(_name + ".calcV"); }
    void SetLayoutHorizontal() override { journal.push_back(_name + ".setH"); }
    void SetLayoutVertical() override { journal.push_back(_name + ".setV"); }

private:
    std::string _name;
};

using Journal = std::vector<std::string>;

TEST(LayoutPass, RunsTheHooksWhenDirtyInnermostCalculationsFirst) {
    journal.clear();
    test::UiTestScene ui;
    engine::Node& outer = ui.Box("outer", {0, 0, 500, 500});
    outer.AddComponent<RecordingLayout>("outer");
    engine::Node& inner = ui.Box("inner", {0, 0, 100, 100}, &outer);
    inner.AddComponent<RecordingLayout>("inner");
    ui.world.StepFrames(1);
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    // Calculations go from child to parent, since a group's wishes depend on what it holds;
    // setting goes from parent to child, since a child is placed in space already settled. The
    // horizontal half is complete before the vertical one begins. Each hook appears once, although
    // a frame was stepped before the rebuild.
    EXPECT_EQ(journal, (Journal{"inner.calcH", "outer.calcH", "outer.setH", "inner.setH", "inner.calcV", "outer.calcV",
                                "outer.setV", "inner.setV"}));

    journal.clear();
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    EXPECT_TRUE(journal.empty()) << "nothing changed";

    // A new child, or a resize, makes a group dirty again.
    ui.Box("third", {0, 0, 10, 10}, &inner);
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    // Only the group that got the child is laid out again; its parent does not appear in the
    // journal.
    EXPECT_EQ(journal, (Journal{"inner.calcH", "inner.setH", "inner.calcV", "inner.setV"}));
    journal.clear();
    outer.Transform().sizeDelta = {600, 500};
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    EXPECT_EQ(journal.front(), "outer.calcH");

    // Disabled groups are left alone.
    journal.clear();
    outer.GetComponent<RecordingLayout>()->SetEnabled(false);
    // The group is marked dirty after being disabled, so the empty journal shows that being
    // disabled wins over being dirty.
    outer.GetComponent<RecordingLayout>()->SetDirty();
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    EXPECT_TRUE(journal.empty());
}

TEST(LayoutPass, VerticalGroupStacksChildrenFromTheTopWithSpacingAndPadding) {
    test::UiTestScene ui;
    engine::Node& column = ui.Box("column", {100, 100, 300, 1000});
    auto& group = column.AddComponent<engine::VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the 20 is what pushes the first row down from the top
    // edge.
    group.padding = {10, 10, 20, 0};
    group.spacing = 5;
    group.childAlignment = engine::TextAnchor::UpperCenter;
    // Rows are placed from y = 1000 - 20 = 980 downwards. The first spans 980 to 880, centre 930;
    // after a gap of 5 the second spans 875 to 825, centre 850; the third spans 820 to 790, centre
    // 805. With equal side padding, the middle of the width is x = 150.
    for (float h : {100.0f, 50.0f, 30.0f}) ui.Box("row", {0, 0, 200, h}, &column);
    ui.world.StepFrames(1);
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    // Centres: x in the middle; y from the top (1000 - 20 padding) down.
    const auto positions = [&] {
        std::vector<Vector3> p;
        for (std::size_t i = 0; i < column.ChildCount(); ++i) p.push_back(column.Child(i)->Transform().localPosition());
        return p;
    }();
    // The column's pivot is its lower-left corner, so local y runs 0..1000.
    EXPECT_EQ(positions, (std::vector<Vector3>{{150, 930, 0}, {150, 850, 0}, {150, 805, 0}}));
    // The length is that of the content, 210, and not the column's own height of 1000. Three rows
    // have two gaps between them.
    EXPECT_FLOAT_EQ(group.ContentLength(), 20 + 100 + 5 + 50 + 5 + 30);
}

TEST(LayoutPass, HorizontalGroupCanFitItsOwnWidthToTheRow) {
    test::UiTestScene ui;
    engine::Node& row = ui.Box("row", {0, 0, 10, 100});
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    group.spacing = 10;
    // The row starts only 10 wide, so it has to grow to 350 to hold four icons and three gaps.
    group.fitContent = true;
    group.childAlignment = engine::TextAnchor::MiddleLeft;
    for (int i = 0; i < 4; ++i) ui.Box("icon", {0, 0, 80, 80}, &row);
    ui.world.StepFrames(1);
    engine::LayoutRebuilder::RebuildDirty(ui.world);
    EXPECT_FLOAT_EQ(row.Transform().rect().width, 4 * 80 + 3 * 10);
    // Each icon takes 80 plus a gap of 10, so the fourth starts at 270 and has its centre at 310.
    // Vertically it sits in the middle of the row's 100.
    EXPECT_EQ(row.Child(3)->Transform().localPosition(), Vector3(3 * 90 + 40, 50, 0));
}

// A view 400 wide over content 1000 wide. The content can travel 400 - 1000 = -600 at most, which
// is where the limits in the tests come from.
struct ScrollFixture : ::testing::Test {
    ScrollFixture() {
        view = &ui.Box("view", {0, 0, 400, 200});
        view->AddComponent<engine::Image>();
        scroll = &view->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        content = &ui.Box("content", {0, 0, 1000, 200}, view);
        scroll->content = content;
        ui.world.StepFrames(1);
    }
    // Presses in the middle of the view, moves in equal steps with one frame for each, then
    // releases at the last point. Spreading the move over frames gives the scroll view a speed to
    // measure; dx may carry the pointer far outside the view.
    void Drag(float dx, int steps) {
        ui.events.InjectPointerDown({200, 100});
        for (int i = 1; i <= steps; ++i) {
            ui.events.InjectPointerMove({200 + dx * float(i) / float(steps), 100});
            ui.world.StepFrames(1);
        }
        ui.events.InjectPointerUp({200 + dx, 100});
        ui.world.StepFrames(1);
    }
    test::UiTestScene ui;
    engine::Node* view = nullptr;
    engine::Node* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollFixture, DraggingMovesTheContentWithinItsBounds) {
    // Without this the content could glide on after the release, and the exact positions below
    // would not hold.
    scroll->inertia = false;
    Drag(-150, 5);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, -150);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.y, 0) << "vertical scrolling is off";
    Drag(-1000, 5);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, -600) << "the right edge stops at the view's";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
    Drag(2000, 5);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, 0);
    // The position runs from 0 at the left end to 1 at the right, so 0.5 is half of the 600 units
    // of travel.
    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, -300);
}

TEST_F(ScrollFixture, AFlickGlidesOnAndSlowsDown) {
    // Inertia is left at its default here. The drag covers only 100 of the 600 units, leaving room
    // to glide before the edge.
    Drag(-100, 4);
    const float released = content->Transform().anchoredPosition.x;
    EXPECT_LT(scroll->velocity().x, 0);
    ui.world.StepSeconds(0.5);
    const float glided = content->Transform().anchoredPosition.x;
    EXPECT_LT(glided, released);
    ui.world.StepSeconds(5);
    // The velocity must reach exactly zero and not merely become small, so the glide really ends.
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_GE(content->Transform().anchoredPosition.x, -600);
}

}  // namespace
