#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

#include "TestDirs.h"
#include "e2e/GameProcess.h"
#include "e2e/XvfbDisplay.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/World.h"
#include "scenes/LevelProbe.h"
#include "scenes/LevelScene.h"
#include "ui/PopupController.h"
#include "ui/PopupGDPR.h"
#include "ui/PopupLayer.h"

namespace {

// Sanitized builds draw and step each frame several times slower (the software renderer runs
// instrumented); every wait on the game scales with it. Waits end as soon as the game's log shows
// the awaited state, so the factor only stretches the bound, never the test.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr double SLOWDOWN = 6;
#else
constexpr double SLOWDOWN = 1;
#endif
constexpr double LOG_WAIT_SECONDS = 40 * SLOWDOWN;
// How long one click may take to show in the log: a few frames.
constexpr double CLICK_SECONDS = 1.5 * SLOWDOWN;

// The window is 540 × 960 pixels over the 1080 × 1920 canvas; window y runs down.
constexpr float WINDOW_SCALE = 0.5f;
constexpr float CANVAS_HEIGHT = 1920;

std::string WindowPoint(engine::Vector2 canvas) {
    std::ostringstream out;
    out << static_cast<int>(canvas.x * WINDOW_SCALE) << ' ' << static_cast<int>((CANVAS_HEIGHT - canvas.y) * WINDOW_SCALE);
    return out.str();
}

// Level 1's answer in canvas units: its own hint path, read from the level as shipped.
std::vector<engine::Vector2> LevelOneAnswer() {
    engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
    engine::World world;
    RegisterLevelScenes(world);
    LevelProbe probe;
    if (!probe.Load("Level1")) return {};
    return LevelProbe::Densify(probe.HintStroke(), 12);
}

// Where the consent popup's accept button stands, in canvas units.
engine::Vector2 ConsentAccept() {
    engine::Paths::SetAssetRoot(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets");
    engine::World world;
    PopupController& popups = BuildPopupLayer(world.ActiveScene());
    world.StepFrames(1);
    if (!popups.PopupGDPR || !popups.PopupGDPR->BtnAccpet) return {-1, -1};
    popups.PopupGDPR->Show();
    world.StepFrames(1);
    engine::Vector3 at = popups.PopupGDPR->BtnAccpet->Transform().position();
    return {at.x, at.y};
}

bool Xdotool(const std::string& display, const std::string& commands) {
    std::string command = "DISPLAY=" + display + " xdotool " + commands + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// One bounded search: `--sync` would wait without end for a window that never comes.
std::string WindowIdNow(const std::string& display) {
    std::string command = "DISPLAY=" + display + " timeout 10 xdotool search --onlyvisible --name Sketchfill 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char line[64] = {};
    if (!pipe || std::fgets(line, sizeof(line), pipe.get()) == nullptr) return {};
    std::string id(line);
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
}

// The game's window. On a loaded machine a search now and then comes back empty although the
// window is up (xdotool gives up on an X error), so it is asked again until it answers.
std::string WindowId(const std::string& display) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(LOG_WAIT_SECONDS);
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::string id = WindowIdNow(display); !id.empty()) return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

// Clicks at `canvas` until the game's log shows `effect` (a line the click itself writes, in the
// frame that handles it), giving each click time for a few frames. A button can still be moving
// into place (popups punch, buttons pop in), so a click that was not taken is tried again.
// On a loaded machine xdotool now and then gives up on an X error too: the window is asked for
// again and the click counts as one of the tries.
bool ClickUntil(const test::GameProcess& game, const std::string& display, const std::string& window,
                engine::Vector2 canvas, const std::string& effect) {
    std::string target = window;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (!Xdotool(display, "mousemove --window " + target + " " + WindowPoint(canvas) + " click 1")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (std::string again = WindowId(display); !again.empty()) target = again;
            continue;
        }
        if (game.WaitForLog(effect, 0, CLICK_SECONDS) != std::string::npos) return true;
    }
    return false;
}

TEST(PlayInWindowTest, ANewPlayerSolvesLevelOneWithTheMouseAndComesBackToLevelTwo) {
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "Xvfb or xdotool is not installed";
    }
    auto answer = LevelOneAnswer();
    ASSERT_GE(answer.size(), 2u);
    engine::Vector2 accept = ConsentAccept();
    ASSERT_GE(accept.x, 0);
    test::XvfbDisplay display;
    ASSERT_TRUE(display.Ok());
    test::TempDir dir;

    {
        test::GameProcess game(display.Display(), dir.Path());
        ASSERT_TRUE(game.Started());
        ASSERT_NE(game.WaitForLog("Scene \"Level1\" loaded", 0, LOG_WAIT_SECONDS), std::string::npos);
        std::string window = WindowId(display.Display());
        ASSERT_FALSE(window.empty()) << "no game window; the game's log:\n"
                                     << engine::ReadFileText(dir.Path() / "sketchfill.log").value_or("");
        // Consent is asked once the HUD's buttons are in; only then is there a button to press.
        ASSERT_NE(game.WaitForLog("==> Show popup PopupGDPR", 0, LOG_WAIT_SECONDS), std::string::npos)
            << "the consent popup was not shown";
        ASSERT_TRUE(ClickUntil(game, display.Display(), window, accept, "general_accept_gdpr")) << "consent was not given";

        std::string drag = "mousemove --window " + window + " " + WindowPoint(answer.front()) + " mousedown 1";
        for (std::size_t i = 1; i < answer.size(); ++i) {
            drag += " sleep 0.016 mousemove --window " + window + " " + WindowPoint(answer[i]);
        }
        drag += " sleep 0.05 mouseup 1";
        ASSERT_TRUE(Xdotool(display.Display(), drag));
        ASSERT_NE(game.WaitForLog("gameplay_next : {level_name : 1}", 0, LOG_WAIT_SECONDS), std::string::npos)
            << "level 1 was not won; the game's log:\n"
            << engine::ReadFileText(dir.Path() / "sketchfill.log").value_or("");

        // Next stands where the hint button stood: the bottom centre. Its press pays the level's
        // gems at once; level 2 loads after.
        ASSERT_TRUE(ClickUntil(game, display.Display(), window, {540, 262}, "economy_earn_position : WinLevel"))
            << "Next was not pressed";
        EXPECT_NE(game.WaitForLog("Scene \"Level2\" loaded", 0, LOG_WAIT_SECONDS), std::string::npos)
            << "Next did not load level 2";
        EXPECT_EQ(game.Stop(), 0);
    }
    auto prefs = engine::ReadFileText(dir.Path() / "prefs.json");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find(R"(\"CurrentLevel\":1,)"), std::string::npos) << *prefs;
    EXPECT_NE(prefs->find(R"(\"Gem\":260,)"), std::string::npos) << *prefs;

    // A restart opens on level 2 with the won gems.
    std::size_t restartedAt = engine::ReadFileText(dir.Path() / "sketchfill.log")->size();
    test::GameProcess again(display.Display(), dir.Path(), {"--frames", "120"});
    EXPECT_NE(again.WaitForLog("Scene \"Level2\" loaded", restartedAt, LOG_WAIT_SECONDS), std::string::npos);
    EXPECT_NE(again.WaitForLog("load_level_first_time : {param : 1_", restartedAt, LOG_WAIT_SECONDS), std::string::npos);
}

}  // namespace
