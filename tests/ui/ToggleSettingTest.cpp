/*
 * Builds settings switches on a canvas of their own in a started game, taps them, and reads the
 * result back from the toggle, the background's alpha, the stored settings, the audio and the
 * logged events. The toggle runs opposite to the setting: isOn is true while the feature is off,
 * and the background is then transparent. Each switch takes its state from the stored settings as
 * it comes up, so a test that needs a certain start value writes it before building the switch.
 */
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "audio/AudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/ToggleSetting.h"

namespace {

class ToggleSettingTest : public test::GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        StartGame();
        canvas = &world->ActiveScene().CreateRoot("TestCanvas");
        canvas->AddComponent<engine::CanvasScaler>();
        // The high sorting order draws this canvas in front of lower ones, so a tap is meant for
        // the switch and not for the game's own interface.
        canvas->AddComponent<engine::Canvas>().sortingOrder = 1000;
    }
    // A switch as the settings popup lays it out: "Background" shows the feature on, the
    // toggle's graphic shows it off.
    ToggleSetting& Switch(ToggleSetting::SettingEnum type, float y) {
        engine::Node& node = canvas->CreateChild("Toggle" + std::to_string(static_cast<int>(type)));
        // The caller picks y so that switches don't overlap: at 300 and -300, with a height of
        // 100, a tap can hit only one of them.
        node.Transform().anchoredPosition = {0, y};
        node.Transform().sizeDelta = {200, 100};
        engine::Node& background = node.CreateChild("Background");
        background.AddComponent<engine::Image>();
        engine::Node& check = node.CreateChild("Checkmark");
        auto& toggle = node.AddComponent<engine::Toggle>();
        toggle.graphic = &check.AddComponent<engine::Image>();
        auto& setting = node.AddComponent<ToggleSetting>();
        // The type goes in before the frame is stepped, because the tests expect the toggle to
        // match that setting as soon as this method returns.
        setting.SettingType = type;
        world->StepFrames(1);
        return setting;
    }
    static engine::Toggle& ToggleOf(ToggleSetting& s) { return *s.GetNode().GetComponent<engine::Toggle>(); }
    static float BackgroundAlpha(ToggleSetting& s) {
        return s.GetNode().Find("Background")->GetComponent<engine::Image>()->color().a;
    }

    engine::Node* canvas = nullptr;
};

TEST_F(ToggleSettingTest, MusicSwitchMutesTheMusicStoresTheSettingAndLogsIt) {
    AudioController& audio = *Hub()->Audio;
    ASSERT_TRUE(audio.IsMusicPlaying());
    ToggleSetting& music = Switch(ToggleSetting::SettingEnum::MUSIC, 0);
    EXPECT_FALSE(ToggleOf(music).isOn());  // music on: the switch is off
    EXPECT_FLOAT_EQ(BackgroundAlpha(music), 1);
    EXPECT_EQ(CountEvents("setting_music"), 0);  // showing the stored value logs nothing

    Tap(music.GetNode());
    EXPECT_TRUE(ToggleOf(music).isOn());
    EXPECT_FLOAT_EQ(BackgroundAlpha(music), 0);
    EXPECT_FALSE(DataManager::Instance().SettingData.Music());
    EXPECT_NE(Stored("SettingData").find(R"("Music":false)"), std::string::npos);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.AudioSource()->IsPlaying());
    EXPECT_NE(LastEvent("setting_music").find(R"("value":0)"), std::string::npos) << LastEvent("setting_music");

    // The second tap undoes the first, and each tap logs one event, which makes two in all.
    Tap(music.GetNode());
    EXPECT_TRUE(DataManager::Instance().SettingData.Music());
    EXPECT_TRUE(audio.AudioSource()->IsPlaying());
    EXPECT_NE(LastEvent("setting_music").find(R"("value":1)"), std::string::npos);
    EXPECT_EQ(CountEvents("setting_music"), 2);
}

TEST_F(ToggleSettingTest, SoundAndVibrationSwitchesWriteTheirOwnSettings) {
    DataManager::Instance().SettingData.SetVibration(false);
    ToggleSetting& sound = Switch(ToggleSetting::SettingEnum::SOUND, 300);
    ToggleSetting& vibration = Switch(ToggleSetting::SettingEnum::VIBRATION, -300);
    EXPECT_FALSE(ToggleOf(sound).isOn());
    EXPECT_TRUE(ToggleOf(vibration).isOn());  // vibration is off for a new player
    EXPECT_FLOAT_EQ(BackgroundAlpha(vibration), 0);

    Tap(sound.GetNode());
    Tap(vibration.GetNode());
    const SettingData& settings = DataManager::Instance().SettingData;
    EXPECT_FALSE(settings.Sound());
    EXPECT_TRUE(settings.Vibration());
    EXPECT_TRUE(settings.Music());
    EXPECT_NE(LastEvent("setting_sound").find(R"("value":0)"), std::string::npos);
    EXPECT_NE(LastEvent("setting_vibrate").find(R"("value":1)"), std::string::npos);
}

TEST_F(ToggleSettingTest, ATypeOutsideTheListOnlyRecolours) {
    ToggleSetting& other = Switch(static_cast<ToggleSetting::SettingEnum>(7), 0);
    // The snapshot is taken after the switch is built, so the comparison covers only what SetOnOff
    // does.
    const std::string before = Stored("SettingData");
    // Calling SetOnOff directly shows its sense: true means switched off, so the background's
    // alpha drops to 0.
    other.SetOnOff(true);
    EXPECT_FLOAT_EQ(BackgroundAlpha(other), 0);
    EXPECT_EQ(Stored("SettingData"), before);
}

}  // namespace
