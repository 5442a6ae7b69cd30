/*
 * Checks the log console that is drawn over the game: which lines it shows, in what colours, and
 * when it does any work. The console reads the shared log during a frame, so a test usually logs,
 * steps a frame and then looks at the labels or at a drawn pixel. Its layout counter shows that
 * nothing is done while there is no news or while the panel is hidden. Further tests cover the
 * markup builder that keeps a line's tags inside that line, the log's sequence numbers under
 * several writers, and the console's place in the boot scene.
 */
#include "platform/InGameLogConsole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "platform/LogLineMarkup.h"
#include "scenes/GameScenes.h"

namespace {

using engine::Color;
using engine::KeyCode;
using engine::Log;
using platform::InGameLogConsole;
using platform::LogLineMarkup;

// The reference canvas at a fifth of its size; the panel covers the top 40 %.
constexpr int WIDTH = 216;
constexpr int HEIGHT = 384;
constexpr Color GAME_GREEN{0, 0.8f, 0, 1};

// Drops the markup, so tests can compare the text as a player reads it.
std::vector<std::string> Plain(const std::vector<const engine::Text*>& texts) {
    std::vector<std::string> plain;
    for (const engine::Text* text : texts) plain.push_back(engine::StripRichText(text->text()));
    return plain;
}

// A text field stand-in that takes focus and typed keys.
class TypingField : public engine::Component, public engine::ITextInputHandler {
public:
    // Both handlers can stay empty, because the test only asks whether the console reacts to the
    // key.
    void OnTextInput(const std::string&) override {}
    void OnKeyDown(KeyCode) override {}
};

struct Console : ::testing::Test {
    Console() : ui(WIDTH, HEIGHT), target(WIDTH, HEIGHT), renderer(target.renderer) {
        Log::SetEchoToStderr(false);
        Log::ClearRecent();
        // The game underneath: one full-screen colour on an ordinary canvas.
        ui.Box("Game", {0, 0, 1080, 1920}).AddComponent<engine::Image>().SetColor(GAME_GREEN);
        // The node has the same path as in the boot scene, which the last test looks up.
        engine::Node& hub = ui.world.ActiveScene().CreateRoot("MainController");
        node = &hub.CreateChild("IngameDebugLog");
        console = &node->AddComponent<InGameLogConsole>();
    }
    std::vector<std::string> Shown() const { return Plain(console->ShownLines()); }
    void Frame() { ui.world.StepFrames(1); }
    SDL_Color DrawAndRead(int x, int y) {
        renderer.DrawFrame(ui.world);
        return target.At(x, y);
    }
    // The default point lies 30 pixels below the top edge, as y grows upwards. The panel's 40 %
    // begins at about y = 230.
    bool PanelDrawn(int x = WIDTH / 2, int y = HEIGHT - 30) {
        // The translucent panel darkens the game's green where it lies.
        return DrawAndRead(x, y).g < 100;
    }
    engine::Button& ToolbarButton(const std::string& name) {
        // A name such as All becomes Panel/Toolbar/BtnAll. The button must exist, because the
        // results are dereferenced without a check.
        return *console->Overlay()->Find("Panel/Toolbar/Btn" + name)->GetComponent<engine::Button>();
    }

    // The declaration order matters: the renderer is constructed from the target's renderer, so
    // the target has to come first.
    test::UiTestScene ui;
    test::OffscreenTarget target;
    engine::Renderer renderer;
    engine::Node* node = nullptr;
    InGameLogConsole* console = nullptr;
};

TEST_F(Console, NewLinesAppearAfterAFrameWithTheNewestAtTheBottom) {
    Log::Info("==> first line");
    Log::Debug("==> second line");
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"==> first line", "==> second line"}));
    const auto lines = console->ShownLines();
    // With y growing upwards, the smaller value belongs to the lower line, which is the newer one.
    EXPECT_LT(lines[1]->Transform().position().y, lines[0]->Transform().position().y);

    // The panel is drawn over the game, above the game's own canvas.
    EXPECT_TRUE(PanelDrawn());
    // The point at y = 40 is in the lower part of the screen, where the game must stay visible.
    EXPECT_FALSE(PanelDrawn(WIDTH / 2, 40));

    Log::Error("third");
    EXPECT_EQ(Shown().size(), 2u) << "the log is read in the frame, not as lines are written";
    Frame();
    EXPECT_EQ(Shown().back(), "third");
}

TEST_F(Console, LevelsHaveTheirColoursAndErrorsAreRed) {
    Log::Info("info");
    Log::Error("broken");
    Frame();
    const auto lines = console->ShownLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->color(), InGameLogConsole::ColorFor(engine::LogLevel::Info));
    const Color error = lines[1]->color();
    EXPECT_EQ(error, InGameLogConsole::ColorFor(engine::LogLevel::Error));
    // Comparing with ColorFor alone would pass for any colour, so these limits make sure that it
    // is really a red.
    EXPECT_GT(error.r, 0.9f);
    EXPECT_LT(error.g, 0.5f);
    EXPECT_LT(error.b, 0.5f);
}

TEST_F(Console, TheAnalyticsColourTagsShowAsColours) {
    Log::Debug("[<color=orange>Analytics</color>] <color=yellow>level_start : 3</color>");
    Frame();
    const auto lines = console->ShownLines();
    ASSERT_EQ(lines.size(), 1u);
    const auto runs = engine::ParseRichText(lines[0]->text(), lines[0]->color());
    // The four runs are the opening bracket, the name, the closing bracket with its space, and the
    // message.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "Analytics");
    EXPECT_EQ(runs[1].color, *engine::ParseRichTextColor("orange"));
    EXPECT_EQ(runs[3].text, "level_start : 3");
    EXPECT_EQ(runs[3].color, *engine::ParseRichTextColor("yellow"));
}

TEST_F(Console, LongLinesWrapToThePanelWidthAndTheOldestLeaveAtTheTop) {
    Log::Info(std::string(400, 'w') + " end");
    Frame();
    const auto* wrapped = console->ShownLines().front();
    // A label more than two font sizes high must have wrapped, as a single line would not need
    // that height.
    EXPECT_GT(wrapped->Transform().rect().height, 2 * InGameLogConsole::FONT_SIZE);

    for (int i = 0; i < 300; ++i) Log::Info("line " + std::to_string(i));
    Frame();
    const auto shown = Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "line 299");
    EXPECT_LT(shown.size(), 60u) << "only the lines that fit get labels";
    // What is kept is the unbroken newest tail.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], "line " + std::to_string(300 - shown.size() + i));
    }
}

TEST_F(Console, AResizedWindowLaysTheLinesOutAgain) {
    Log::Info("kept across the resize");
    Frame();
    const long long layouts = console->LayoutCount();
    engine::Screen::SetSize(2 * WIDTH, 2 * HEIGHT);
    Frame();
    // No line was logged between the two frames, so the new size alone must have caused the
    // layout.
    EXPECT_GT(console->LayoutCount(), layouts);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"kept across the resize"}));
}

TEST_F(Console, TheFilterButtonsShowErrorsOnlyOrAllAndClearEmptiesThePanel) {
    Log::Info("ok 1");
    Log::Error("bad 1");
    Log::Info("ok 2");
    Frame();
    ToolbarButton("Errors").Press();
    // Pressing changes the filter at once, but the labels follow only in the next frame.
    EXPECT_EQ(console->CurrentFilter(), InGameLogConsole::Filter::Errors);
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bad 1"}));
    Log::Info("ok 3");
    Log::Error("bad 2");
    Frame();
    // The filter also applies to lines that arrive while it is set: the new error is added and the
    // new information line is not.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bad 1", "bad 2"}));

    ToolbarButton("All").Press();
    Frame();
    // Lines hidden by the filter were kept and return in their original order, including the one
    // logged while only errors were shown.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"ok 1", "bad 1", "ok 2", "ok 3", "bad 2"}));

    ToolbarButton("Clear").Press();
    Frame();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Log::RecentContains("bad 2")) << "clearing the panel leaves the log alone";
    Log::Info("after");
    Frame();
    // Only lines written after the clearing appear, even though the log still has the older ones.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"after"}));
}

TEST_F(Console, NothingNewMeansNoWork) {
    Log::Info("once");
    Frame();
    const long long layouts = console->LayoutCount();
    ui.world.StepFrames(30);
    // Thirty idle frames must not cause a single new layout.
    EXPECT_EQ(console->LayoutCount(), layouts);
}

TEST_F(Console, AnInactiveNodeShowsNothingAndDoesNoWorkUntilItIsActiveAgain) {
    Log::Info("before");
    Frame();
    node->SetActive(false);
    // The overlay goes off together with the node, without waiting for a frame.
    EXPECT_FALSE(console->Overlay()->ActiveSelf());
    const long long layouts = console->LayoutCount();
    for (int i = 0; i < 20; ++i) Log::Info("while off " + std::to_string(i));
    ui.world.StepFrames(5);
    // Lines logged while the node is off are not laid out, although frames go on.
    EXPECT_EQ(console->LayoutCount(), layouts);
    EXPECT_FALSE(PanelDrawn());

    // Keys do not bring it back either: the node's flag is the build's switch.
    ui.events.InjectKey(KeyCode::F1);
    Frame();
    EXPECT_FALSE(console->Overlay()->ActiveSelf());

    node->SetActive(true);
    // No frame is stepped between activation and this check, so activation itself must bring the
    // lines up to date.
    EXPECT_EQ(Shown().back(), "while off 19") << "it catches up as soon as it is shown";
    EXPECT_TRUE(PanelDrawn());
}

TEST_F(Console, SwitchedOffAtStartUpItNeverReadsTheLog) {
    // As the main controller does: the node is deactivated before the console's first update.
    Log::Info("early line");
    engine::Node& other = ui.world.ActiveScene().CreateRoot("Hub2").CreateChild("IngameDebugLog");
    auto& off = other.AddComponent<InGameLogConsole>();
    // Deactivating before the first frame is the point of this test: a console that had run once
    // would already have read the early line.
    other.SetActive(false);
    ui.world.StepFrames(3);
    EXPECT_EQ(off.LayoutCount(), 0);
    EXPECT_TRUE(off.ShownLines().empty());
}

TEST_F(Console, F1AndTheBackquoteKeyHideAndShowThePanel) {
    Log::Info("hello");
    Frame();
    ui.events.InjectKey(KeyCode::F1);
    Frame();
    EXPECT_FALSE(console->IsShown());
    EXPECT_FALSE(PanelDrawn());

    Log::Info("while hidden");
    // The count is taken after the new line was logged, so a hidden panel that still reacted to it
    // would show in the comparison.
    const long long layouts = console->LayoutCount();
    ui.world.StepFrames(3);
    EXPECT_EQ(console->LayoutCount(), layouts);

    ui.events.InjectKey(KeyCode::BackQuote);
    Frame();
    EXPECT_TRUE(console->IsShown());
    EXPECT_TRUE(PanelDrawn());
    // The line logged while the panel was hidden is picked up in the frame that shows it again.
    EXPECT_EQ(Shown().back(), "while hidden");

    // Other keys leave it alone.
    ui.events.InjectKey(KeyCode::Escape);
    Frame();
    EXPECT_TRUE(console->IsShown());
}

TEST_F(Console, TheBackquoteTypesIntoAFocusedFieldButF1StillToggles) {
    engine::Node& field = ui.Box("Field", {0, 0, 100, 100});
    field.AddComponent<TypingField>();
    // The field takes typed text and is selected, so the backquote belongs to it. F1 types nothing
    // and keeps its effect.
    ui.events.SetSelectedGameObject(&field);
    ui.events.InjectKey(KeyCode::BackQuote);
    Frame();
    EXPECT_TRUE(console->IsShown());
    ui.events.InjectKey(KeyCode::F1);
    Frame();
    EXPECT_FALSE(console->IsShown());
}

TEST_F(Console, MarkupInALineStaysInThatLine) {
    // The first line leaves tags open, the second closes tags it never opened and asks for a huge
    // size. The third shows whether any of that leaks.
    Log::Info("<color=red>never closed <b>bold");
    Log::Info("a stray </color></b> then <size=400>huge");
    Log::Info("plain after");
    Frame();
    const auto lines = console->ShownLines();
    ASSERT_EQ(lines.size(), 3u);
    const Color info = InGameLogConsole::ColorFor(engine::LogLevel::Info);
    const auto last = engine::ParseRichText(lines[2]->text(), lines[2]->color());
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].color, info);
    EXPECT_FALSE(last[0].bold);
    // The label's font size is passed in so that a size tag would show as a scale other than 1.
    const auto middle = engine::ParseRichText(lines[1]->text(), lines[1]->color(), InGameLogConsole::FONT_SIZE);
    for (const auto& run : middle) EXPECT_EQ(run.sizeScale, 1.0f) << run.text;
    EXPECT_LT(lines[1]->Transform().rect().height, 3 * InGameLogConsole::FONT_SIZE);
}

TEST_F(Console, ItGoesWithItsComponent) {
    Frame();
    // The reference becomes empty once its node is destroyed, so it can be tested after the
    // console is gone, which a plain pointer would not allow.
    engine::Ref<engine::Node> overlay = console->Overlay();
    engine::Destroy(node);
    // Destroy does not have to take effect at once, so frames are stepped before the overlay is
    // checked.
    ui.world.StepFrames(2);
    EXPECT_FALSE(overlay);
}

// The markup a line is shown with: what the player reads and in which colours.
struct MarkupCase {
    const char* line;
    std::vector<std::pair<std::string, std::string>> runs;  // text, colour name ("" = the line's)
};

TEST(LogLineMarkupTest, KeepsColoursInsideTheLineAndDefusesStrayTags) {
    const Color base = Color::White();
    // Removing the inner tag from "<</b>b>" would join the rest into a new bold tag, so one pass
    // of deletion is not enough. An unknown colour is dropped and its text keeps the surrounding
    // one, so "greenx" is a single green run. Text such as "vector<int>" is no tag and stays
    // whole.
    const std::vector<MarkupCase> cases = {
        {"[<color=orange>Analytics</color>] <color=yellow>loading_start</color>",
         {{"[", ""}, {"Analytics", "orange"}, {"] ", ""}, {"loading_start", "yellow"}}},
        {"<color=red>never closed", {{"never closed", "red"}}},
        {"stray </color> and </b> closers", {{"stray  and  closers", ""}}},
        {"<size=300>huge</size> text", {{"huge text", ""}}},
        {"<</b>b>not bold", {{"not bold", ""}}},
        {"vector<int> and a < b > c", {{"vector<int> and a < b > c", ""}}},
        {"<color=#00ff00>green<color=nope>x</color>", {{"greenx", "#00ff00"}}},
    };
    for (const MarkupCase& c : cases) {
        // The built markup is parsed again and its runs are compared, so a case describes what is
        // seen and not how the tags are written.
        const std::string markup = LogLineMarkup::Build(c.line, base);
        const auto runs = engine::ParseRichText(markup, base);
        std::vector<std::pair<std::string, Color>> got;
        for (const auto& run : runs) {
            EXPECT_FALSE(run.bold) << c.line;
            got.emplace_back(run.text, run.color);
        }
        std::vector<std::pair<std::string, Color>> want;
        for (const auto& [text, colour] : c.runs) {
            want.emplace_back(text, colour.empty() ? base : *engine::ParseRichTextColor(colour));
        }
        EXPECT_EQ(got, want) << c.line << " → " << markup;
        // Whatever follows the line starts in the label's own style.
        const auto after = engine::ParseRichText(markup + "NEXT", base);
        // Text added after the markup shows whether the line closed its own tags; an open colour
        // would carry over to it.
        EXPECT_EQ(after.back().color, base) << c.line;
        EXPECT_TRUE(after.back().text.ends_with("NEXT")) << c.line;
    }
}

TEST(LogLineMarkupTest, OverlongLinesAreCutOnACharacterBoundary) {
    std::string line;
    while (line.size() < 3 * LogLineMarkup::MAX_LINE_BYTES) line += "é";
    const std::string markup = LogLineMarkup::Build(line, Color::White());
    ASSERT_TRUE(markup.ends_with("\u2026"));
    // The ellipsis does not count towards the limit, so it is removed before the kept part is
    // measured.
    const std::string kept = markup.substr(0, markup.size() - std::string("\u2026").size());
    EXPECT_LE(kept.size(), LogLineMarkup::MAX_LINE_BYTES);
    // Each "é" takes two bytes in UTF-8, so an odd length would mean that the cut split one of
    // them.
    EXPECT_EQ(kept.size() % 2, 0u) << "no half characters";
    EXPECT_EQ(LogLineMarkup::Build("short", Color::White()), "short");
}

TEST(LogSequence, ReadersGetEveryUnseenLineOnceWhileOthersWrite) {
    Log::SetEchoToStderr(false);
    Log::ClearRecent();
    // Sequence numbers keep counting across tests, so the expected ones are counted from this
    // starting point.
    const std::uint64_t start = Log::LastSequence();
    constexpr int WRITERS = 4;
    constexpr int EACH = 100;
    std::vector<std::thread> writers;
    for (int w = 0; w < WRITERS; ++w) {
        writers.emplace_back([w] {
            for (int i = 0; i < EACH; ++i) Log::Debug("w" + std::to_string(w) + " " + std::to_string(i));
        });
    }
    std::vector<std::uint64_t> seen;
    std::uint64_t last = start;
    auto drain = [&] {
        // The range is fetched once per call. Moving the position inside the loop therefore
        // affects only the next call, which starts after the last line seen.
        for (const engine::LogLine& line : Log::RecentSince(last)) {
            seen.push_back(line.sequence);
            last = line.sequence;
        }
    };
    while (Log::LastSequence() < start + WRITERS * EACH) drain();
    for (auto& writer : writers) writer.join();
    // The loop can end with lines written since its last pass, so one more drain after the join
    // collects the rest.
    drain();
    // The ring keeps 512 lines, more than were written, so nothing was lost on the way.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(WRITERS * EACH));
    // The 4 × 100 lines must carry consecutive numbers from start + 1 to start + 400, which rules
    // out duplicates, gaps and wrong order.
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], start + 1 + i);
    EXPECT_TRUE(Log::RecentSince(Log::LastSequence()).empty());
}

}  // namespace

namespace {

TEST(ConsoleInTheGame, TheMainControllersDebugLogNodeCarriesTheConsole) {
    engine::World world;
    engine::Scene scene("Boot");
    BuildBootScene(scene);
    const engine::Node* node = scene.Find("MainController/IngameDebugLog");
    // The test has to stop here if the node is absent, because the next check dereferences it.
    ASSERT_NE(node, nullptr);
    EXPECT_NE(node->GetComponent<InGameLogConsole>(), nullptr);
}

}  // namespace
