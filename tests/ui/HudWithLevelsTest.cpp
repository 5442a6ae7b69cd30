#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "HudFixture.h"
#include "platform/FullScreenAdOverlay.h"
#include "ui/PopupController.h"
#include "ui/PopupAddGem.h"
#include "ads/AdController.h"
#include "core/ConfigGame.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "levels/PlayAgain.h"
#include "puzzle/GameController.h"
#include "puzzle/HandPointHint.h"
#include "puzzle/HintObject.h"
#include "puzzle/LevelPrompt.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/DrawDetector.h"
#include "scenes/LevelProbe.h"

namespace {

// The HUD and the level flow over the levels that ship, talking to each level's game controller.
class HudWithLevelsTest : public test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        shippedLevels = true;
    }
    GameController* Controller() const { return world->FindObjectOfType<GameController>(); }
    // Drags `stroke` (screen pixels) through the event system; true once the judge answered.
    bool Draw(const std::vector<engine::Vector2>& stroke) {
        GameController* controller = Controller();
        if (controller == nullptr || stroke.size() < 2) return false;
        auto before = controller->DrawTimes();
        auto dense = LevelProbe::Densify(stroke, 15);
        events->InjectPointerDown(dense.front());
        for (std::size_t i = 1; i < dense.size(); ++i) {
            events->InjectPointerMove(dense[i]);
            world->StepFrames(1);
        }
        events->InjectPointerUp(dense.back());
        for (int frame = 0; frame < 30 && controller->DrawTimes() == before; ++frame) world->StepFrames(1);
        return controller->DrawTimes() > before;
    }
    std::vector<engine::Vector2> Answer() const { return *Controller()->Puzzle()->HintPoints(); }
};

TEST_F(HudWithLevelsTest, TheTutorialLevelShowsItsLineAndTheFreeHint) {
    Start();
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Shown(Hud()->DescText.Get()));
    EXPECT_TRUE(Shown(Controller()->HintObject.Get()));
    EXPECT_FALSE(Hud()->BtnHint->IsInteractable());  // the hint is already shown
}

TEST_F(HudWithLevelsTest, TheLevelsPromptShowsUntilTheWinAndOnTutorialLevelsInTheTutorialBubble) {
    Start();
    const std::string tutorialPrompt = Controller()->Puzzle()->Prompt;
    ASSERT_FALSE(tutorialPrompt.empty());
    EXPECT_EQ(Hud()->DescText->text(), tutorialPrompt + "\n" + UIGameController::TUTORIAL_PROMPT_FOLLOW);
    EXPECT_FALSE(Shown(Controller()->LevelPrompt.Get()));  // the bubble says it where the pill would stand

    Flow()->GotoLevel(5);
    world->StepFrames(3);
    ASSERT_NE(Controller(), nullptr);
    LevelPrompt& prompt = *Controller()->LevelPrompt;
    EXPECT_TRUE(Shown(&prompt));
    EXPECT_EQ(prompt.Label->text(), Controller()->Puzzle()->Prompt);
    EXPECT_FALSE(Shown(Hud()->DescText.Get()));
    ASSERT_TRUE(Draw(Answer()));
    world->StepSeconds(1.0);  // it fades out with the win
    EXPECT_FALSE(Shown(&prompt));
}

TEST_F(HudWithLevelsTest, TheEndingSaysEveryLevelIsFinishedAndItsPlayAgainStartsAtLevelOne) {
    Start(430);
    ASSERT_EQ(Scene(), "LevelComingSoon");
    bool told = false;
    for (const engine::Text* text : world->FindObjectsOfType<engine::Text>()) told = told || text->text() == "You finished every level!";
    EXPECT_TRUE(told);
    auto* again = world->FindObjectOfType<PlayAgain>();
    ASSERT_NE(again, nullptr);
    engine::Log::ClearRecent();
    // Through the pointer: the picture's drawing surface lets the tap through to the button.
    Tap(again->GetNode().GetComponent<engine::Button>());
    world->StepFrames(2);
    EXPECT_EQ(Scene(), "Level1");
    EXPECT_EQ(Flow()->CurrentLevel(), 0);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Hud()->LevelTitle->text(), "LEVEL 1");
    EXPECT_TRUE(engine::Log::RecentContains("tutorial_begin"));
    EXPECT_TRUE(engine::Log::RecentContains("level_start : {level_name : 1"));
}

TEST_F(HudWithLevelsTest, AHintBoughtWithGemsShowsTheLevelsDotsAndRepeatedMissesPointAtIt) {
    Start(4, 300);
    GameController& controller = *Controller();
    EXPECT_FALSE(Shown(controller.HintObject.Get()));
    // Three scribbles in a corner: the third makes the hand point at the hint button.
    for (int miss = 1; miss <= 3; ++miss) {
        ASSERT_TRUE(Draw({{60, 400}, {90, 430}, {120, 400}}));
        EXPECT_EQ(Shown(Hud()->HandPointHint.Get()), miss == 3) << miss;
    }
    Tap(Hud()->BtnHint.Get());
    EXPECT_EQ(User().Gem(), 50);
    EXPECT_TRUE(Shown(controller.HintObject.Get()));
    EXPECT_FALSE(Shown(Hud()->HandPointHint.Get()));
    EXPECT_FALSE(Shown(Hud()->BtnHint.Get()));
    // After the hint, a miss no longer points at anything.
    ASSERT_TRUE(Draw({{60, 400}, {90, 430}, {120, 400}}));
    EXPECT_FALSE(Shown(Hud()->HandPointHint.Get()));
}

// A level that takes no drawing (its drawing locked, as when its file was refused) neither offers
// a hint nor sells one, for gems or for an ad, whatever presses the button.
TEST_F(HudWithLevelsTest, ALevelThatTakesNoDrawingNeitherOffersNorSellsAHint) {
    struct Case {
        const char* name;
        bool moneyInGame;
    };
    for (const Case& c : {Case{"hint for gems", true}, Case{"hint for an ad", false}}) {
        SCOPED_TRACE(c.name);
        Start(4, 300);
        ConfigGame::EnableMoneyInGame = c.moneyInGame;
        GameController& controller = *Controller();
        controller.IsDrawingLocked = true;
        controller.InitLevel();
        ASSERT_FALSE(controller.DrawDetector->IsCanDraw());
        Hud()->SetUIOnPlaying();
        world->StepSeconds(0.6);
        EXPECT_FALSE(Shown(Hud()->BtnHint.Get()));
        EXPECT_FALSE(Shown(Hud()->BtnHintAds.Get()));

        (c.moneyInGame ? Hud()->BtnHint : Hud()->BtnHintAds)->onClick.Invoke();
        world->StepSeconds(0.5);
        EXPECT_EQ(User().Gem(), 300);
        EXPECT_FALSE(Shown(controller.HintObject.Get()));
        EXPECT_FALSE(Hub()->Popup->PopupAddGem->IsShown());
        EXPECT_FALSE(Hub()->AdController->IsWaitLoadDoneAndShowReward);
        EXPECT_EQ(world->FindObjectOfType<platform::FullScreenAdOverlay>(), nullptr);
    }
}

TEST_F(HudWithLevelsTest, DrawingTheAnswerWinsAdvancesAndNextPlaysTheFollowingLevel) {
    Start(4, 100);
    ASSERT_TRUE(Draw(Answer()));
    EXPECT_FALSE(Controller()->IsPlaying());
    EXPECT_TRUE(Shown(Hud()->BtnNext.Get()));
    EXPECT_TRUE(Shown(Hud()->BtnClaimMore.Get()));  // the fifth level offers Claim more
    EXPECT_EQ(Flow()->CurrentLevel(), 5);
    EXPECT_EQ(Stored(), 5);
    EXPECT_EQ(User().Gem(), 110);
    world->StepSeconds(3.2);
    EXPECT_EQ(Counter(), "110");
    Tap(Hud()->BtnNext.Get());
    world->StepFrames(2);
    EXPECT_EQ(Scene(), "Level6");
    EXPECT_EQ(Hud()->LevelTitle->text(), "LEVEL 6");
    ASSERT_NE(Controller(), nullptr);
    EXPECT_TRUE(Controller()->IsPlaying());
}

// The reward and the advance of a win are one generation of the store: the generation before
// it on disk is the level as it was before the win, never the gems paid with the level not
// advanced.
TEST_F(HudWithLevelsTest, AWinReachesTheDiskAsOneWriteOfItsRewardAndItsAdvance) {
    Start(4, 100);
    engine::PreferencesStore& store = engine::PlayerPrefs::Store();
    ASSERT_TRUE(store.Save());
    const auto commitsBefore = store.Commits();
    ASSERT_TRUE(Draw(Answer()));
    EXPECT_EQ(store.Commits(), commitsBefore + 1);
    ASSERT_TRUE(store.Save());
    const auto user = [](const std::filesystem::path& file) {
        auto text = engine::ReadFileText(file);
        return text ? nlohmann::json::parse(nlohmann::json::parse(*text).at("UserData").get<std::string>()) : nlohmann::json();
    };
    const auto won = user(store.File());
    EXPECT_EQ(won["CurrentLevel"], 5);
    EXPECT_EQ(won["Gem"], 110);
    const auto before = user(store.PreviousFile());
    EXPECT_EQ(before["CurrentLevel"], 4);
    EXPECT_EQ(before["Gem"], 100);
}

}  // namespace
