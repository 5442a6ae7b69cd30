/*
 * Drives a button, toggle, slider and input field with injected pointer, key and text events, then
 * checks their state, their look and the events they raise. Widgets are built under one canvas, by
 * a fixture or by the test itself, and get a frame before any input arrives. Listeners count or
 * collect what they receive, so an extra notification fails a comparison just as a lost one does.
 * The input field's character rules are also checked directly, on a field that belongs to no node.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Color;
using engine::Vector2;

struct Widgets : ::testing::Test {
    // A finger tap: press, release, and the pointer is gone.
    void Tap(Vector2 p) {
        ui.events.InjectPointerDown(p);
        ui.events.InjectPointerUp(p);
        // Without the leave, the pointer would still rest on the widget, while the button test
        // expects the normal colour after a tap.
        ui.events.InjectPointerLeave();
        ui.world.StepFrames(1);
    }
    // Returns the image rather than the node, so a test can read the tint and still reach the node
    // through GetNode to add the behaviour.
    engine::Image& Widget(const std::string& name, engine::Rect r, engine::Node* parent = nullptr) {
        return ui.Box(name, r, parent).AddComponent<engine::Image>();
    }
    test::UiTestScene ui;
};

TEST_F(Widgets, ButtonClicksOnlyWhileInteractableAndShowsItsState) {
    auto& image = Widget("button", {100, 100, 200, 100});
    auto& button = image.GetNode().AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    ui.world.StepFrames(1);

    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), button.colors.normalColor);

    // Unlike Tap, this holds the press across a frame, so the pressed state and colour can be seen
    // before the release makes the second click.
    ui.events.InjectPointerDown({150, 150});
    ui.world.StepFrames(1);
    EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image.Tint(), button.colors.pressedColor);
    ui.events.InjectPointerUp({150, 150});
    ui.world.StepFrames(1);
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(image.Tint(), button.colors.disabledColor);

    // A canvas group above that forbids interaction disables it as well.
    button.SetInteractable(true);
    // The button's own flag is true again, so the Disabled state below can only come from the
    // group on its ancestor.
    ui.canvasNode->AddComponent<engine::CanvasGroup>().interactable = false;
    Tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button.CurrentSelectionState(), engine::SelectionState::Disabled);
}

TEST_F(Widgets, ToggleFlipsOnTapAndCanBeSetWithoutNotifying) {
    auto& background = Widget("toggle", {100, 100, 100, 100});
    // The check spans 110 to 190 on both axes, so a tap at (150, 150) lies inside both images and
    // must still reach the toggle on the parent.
    auto& check = Widget("check", {10, 10, 80, 80}, &background.GetNode());
    auto& toggle = background.GetNode().AddComponent<engine::Toggle>();
    toggle.graphic = &check;
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    ui.world.StepFrames(1);
    ASSERT_TRUE(toggle.isOn());

    Tap({150, 150});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(check.Tint().a, 0);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(check.Tint().a, 1);
    toggle.SetIsOn(true);  // no change, no event
    Tap({150, 150});
    // Both entries come from taps: on to off, then silently back on, then off again. Neither
    // setter call in between adds one.
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

struct SliderFixture : Widgets {
    SliderFixture() {
        auto& back = Widget("slider", {100, 100, 400, 50});
        slider = &back.GetNode().AddComponent<engine::Slider>();
        engine::Node& area = ui.Box("fillArea", {0, 0, 400, 50}, &back.GetNode());
        // With a zero size, the fill gets its width from its anchors alone: at 0.25 of the 400
        // wide area it is 100.
        fill = &Widget("fill", {0, 0, 0, 0}, &area).GetNode();
        slider->fillRect = fill;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
        ui.world.StepFrames(1);
    }
    engine::Slider* slider = nullptr;
    engine::Node* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderFixture, ValueIsClampedAndShownByTheFill) {
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->Transform().anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(fill->Transform().rect().width, 100);
    // 7 lies above the starting range and is clamped to 1. The event carries the clamped value,
    // which is why the list below holds 1 and not 7.
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    slider->SetValue(1);  // unchanged: no event
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(fill->Transform().anchorMax.x, 0.5f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // 3.6 rounds to 4, and 4 in the range 0 to 10 is 0.4 when normalized.
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.4f);
}

TEST_F(SliderFixture, PressAndDragSetTheValueFromThePointerAtOnce) {
    ui.events.InjectPointerDown({200, 120});  // a quarter along
    // The slider starts at x = 100 and is 400 wide, so 203 gives 103 / 400 = 0.2575. A result of
    // 0.25 would mean that the small move was held back.
    ui.events.InjectPointerMove({203, 120});  // inside the usual drag threshold
    ui.world.StepFrames(1);
    EXPECT_NEAR(slider->value(), 0.2575f, 1e-4);
    ui.events.InjectPointerMove({900, 120});  // past the end
    ui.events.InjectPointerUp({900, 120});
    ui.world.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

struct InputFixture : Widgets {
    InputFixture() {
        auto& back = Widget("input", {100, 100, 400, 80});
        field = &back.GetNode().AddComponent<engine::InputField>();
        // The label is a separate child, so the test can check that the edited text also reaches
        // what is shown.
        label = &ui.Box("text", {0, 0, 400, 80}, &back.GetNode()).AddComponent<engine::Text>();
        field->textComponent = label;
        field->contentType = engine::InputField::ContentType::IntegerNumber;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // Records each request to turn text input on or off, so the tests can check that every
        // start is matched by one stop.
        ui.events.SetTextInputListener([this](bool on) { textInput.push_back(on); });
        ui.world.StepFrames(1);
    }
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::string> ended;
    std::vector<bool> textInput;
};

TEST_F(InputFixture, IntegerFieldTakesDigitsAndALeadingMinusOnly) {
    Tap({150, 150});
    ASSERT_TRUE(field->isFocused());
    EXPECT_EQ(textInput, (std::vector<bool>{true}));
    // From the first string the "a" and the second minus are dropped, leaving "-12"; the second
    // string loses its point and adds "34".
    ui.events.InjectText("-1a2-");
    ui.events.InjectText("3.4");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "-1234");
    ui.events.InjectKey(engine::KeyCode::Backspace);
    ui.events.InjectKey(engine::KeyCode::Return);
    ui.world.StepFrames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-123"}));
    EXPECT_EQ(label->text(), "-123");
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));

    // Typing while not focused goes nowhere.
    ui.events.InjectText("9");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "-123");
}

TEST(InputFieldRules, AcceptsTable) {
    engine::InputField field;
    field.contentType = engine::InputField::ContentType::IntegerNumber;
    struct Case {
        std::string current;
        char32_t c;
        bool accepted;
    };
    // The character is offered at the end of the current text, so a minus passes only when the
    // text is empty.
    for (const Case& c : {Case{"", '-', true}, Case{"", '7', true}, Case{"-", '-', false}, Case{"12", '-', false},
                          Case{"12", 'x', false}, Case{"12", ' ', false}}) {
        EXPECT_EQ(field.Accepts(c.current, c.current.size(), c.c), c.accepted) << c.current << " + " << char(c.c);
    }
    field.contentType = engine::InputField::ContentType::Standard;
    EXPECT_TRUE(field.Accepts("", 0, U'é'));
    EXPECT_FALSE(field.Accepts("", 0, U'\n'));
}

TEST_F(InputFixture, PressingElsewhereOrEscapeEndsTheEdit) {
    field->contentType = engine::InputField::ContentType::Standard;
    field->characterLimit = 4;
    field->SetTextWithoutNotify("ab");
    Tap({150, 150});
    // "ab" leaves room for two characters under the limit of 4, so "cd" fits and the rest is
    // dropped.
    ui.events.InjectText("cdéf");
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "abcd");
    Tap({900, 1500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));

    Tap({150, 150});
    ui.events.InjectKey(engine::KeyCode::Backspace);
    // Backspace has cut the text to "abc"; Escape brings back the "abcd" that the edit began with.
    ui.events.InjectKey(engine::KeyCode::Escape);
    ui.world.StepFrames(1);
    EXPECT_EQ(field->text(), "abcd");
    EXPECT_EQ(ended.back(), "abcd");
}

TEST_F(InputFixture, HidingAFocusedFieldEndsTheEditAndTheTextInput) {
    Tap({150, 150});
    ui.events.InjectText("42");
    ui.world.StepFrames(1);
    // No frame is stepped after this, so the edit, the text input and the selection must all end
    // within the call itself.
    field->GetNode().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"42"}));
    EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
    EXPECT_EQ(ui.events.CurrentSelected(), nullptr);
}

}  // namespace
