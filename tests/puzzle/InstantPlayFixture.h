#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "core/ConfigGame.h"
#include "engine/Node.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/PuzzleSceneController.h"
#include "scenes/LevelProbe.h"

namespace test {

// The single-scene modes played through the headless frame loop on the test levels: Level1 and
// Level3 of the fixtures and Level2, a copy of Level1; the order Level1, Level2, Level3 and the
// coming-soon entry. Buttons are tapped and hint paths dragged through the event system.
class InstantPlayFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        WriteAsset("Prefabs/LevelPuzzle/Levels/Level2", Read("Prefabs/LevelPuzzle/Levels/Level1"));
        ConfigGame::LevelOrderList = {"Level1", "Level2", "Level3", "LevelComingSoon"};
    }

    std::string Read(const std::string& resourcePath) const {
        std::ifstream in(assets / (resourcePath + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void LoadScene(const std::string& name) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(name));
        world->StepFrames(2);
    }

    engine::Node* Find(const std::string& path) const { return world->ActiveScene().Find(path); }
    bool Shown(const std::string& path) const {
        engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }

    static engine::Vector2 Centre(const engine::Node& node) {
        engine::Vector3 corners[4];
        node.Transform().GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Tap(const engine::Node& node) {
        events->InjectPointerDown(Centre(node));
        events->InjectPointerUp(Centre(node));
        world->StepFrames(1);
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        Tap(button->GetNode());
    }

    // Drags the puzzle's own hint path and waits for the verdict; true when it was judged.
    bool DragHint(PuzzleSceneController& controller) {
        EXPECT_NE(controller.Puzzle(), nullptr);
        if (controller.Puzzle() == nullptr) return false;
        return DragStroke(controller, controller.Puzzle()->ListHintPoints());
    }
    bool DragStroke(PuzzleSceneController& controller, const std::vector<engine::Vector2>& stroke) {
        int judged = 0;
        const int listener = controller.OnJudged.AddListener([&judged](const PuzzleJudgement&) { ++judged; });
        LevelProbe(*world).InjectDrag(stroke);
        for (int frame = 0; frame < 4 && judged == 0; ++frame) world->StepFrames(1);
        controller.OnJudged.RemoveListener(listener);
        return judged == 1;
    }
};

}  // namespace test
