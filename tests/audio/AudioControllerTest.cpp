/*
 * Drives the audio controller inside a small world stepped by hand, with short silent WAV files in
 * a temporary asset folder. The fixture records the name and world time of each one-shot the
 * controller reports, and the tests judge delays, dropped clicks and loops from that record.
 * Settings that must hold from the start are changed before the first call to Controller(),
 * because that call creates the node.
 */
#include <gtest/gtest.h>

#include "../core/GameStateFixture.h"
#include "audio/AudioController.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace {

// Sounds can start only on a frame, so measured times may be off by up to one step.
constexpr double STEP = 0.01;

class AudioControllerTest : public test::GameStateFixture {
protected:
    void SetUp() override {
        GameStateFixture::SetUp();
        auto sounds = dir.Path() / "assets" / "Audios";
        std::filesystem::create_directories(sounds);
        // 22050 / 5 is 4410 samples, which at 22050 Hz last 0.2 s; the loop test counts on this
        // length.
        engine::PcmSound fifth{22050, std::vector<std::int16_t>(22050 / 5, 0)};  // 0.2 s
        for (const char* name : {"BG", "Click", "Win", "TrueAnser1", "FalseAnswer"}) {
            engine::WavFile::Write(sounds / (std::string(name) + ".wav"), fifth);
        }
        engine::Paths::SetAssetRoot(dir.Path() / "assets");
        // The clip cache outlives a test, so it is emptied here and in TearDown to keep clips of
        // another test's folder out.
        engine::AudioClip::ClearCache();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, so its nodes are destroyed while the cache and the base fixture's
        // state still stand.
        world.reset();
        engine::AudioClip::ClearCache();
        GameStateFixture::TearDown();
    }

    // The controller on a live node with its audio source, after its first frame.
    AudioController& Controller() {
        // Created on first use and then reused; the world owns the node, and _audio only points
        // into it.
        if (_audio == nullptr) {
            engine::Node& node = world->ActiveScene().CreateRoot("Audio");
            node.AddComponent<engine::AudioSource>();
            _audio = &node.AddComponent<AudioController>();
            // The callback is set before the first frame, so no play goes unrecorded.
            _audio->OnOneShotPlayed = [this](const std::string& name, float) {
                played.push_back({name, world->Now()});
            };
            world->StepFrames(1, STEP);
        }
        return *_audio;
    }
    void Step(double seconds) { world->StepSeconds(seconds, STEP); }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& play : played) count += play.name == name ? 1 : 0;
        return count;
    }

    struct Play {
        std::string name;
        double time;
    };
    std::vector<Play> played;
    std::unique_ptr<engine::World> world;

private:
    AudioController* _audio = nullptr;
};

// The click is held back about 0.07 s: silent after 0.05 s, heard by 0.10 s.
TEST_F(AudioControllerTest, AClickSoundsAMomentLateWhenNothingElseStarts) {
    auto& audio = Controller();
    double requested = world->Now();
    audio.PlayOneShot("Audios/Click");
    Step(0.05);
    EXPECT_EQ(Count("Audios/Click"), 0);
    Step(0.05);
    ASSERT_EQ(Count("Audios/Click"), 1);
    EXPECT_NEAR(played[0].time - requested, 0.07, STEP + 1e-9);
}

TEST_F(AudioControllerTest, AClickIsDroppedWhenAnotherSoundStartsAroundIt) {
    auto& audio = Controller();
    audio.PlayOneShot("Audios/Click");
    Step(0.03);
    // Starts 0.03 s after the click, while that is still waiting, and so cancels it.
    audio.PlayOneShot("Audios/TrueAnser1");  // a button with its own sound
    Step(0.2);
    EXPECT_EQ(Count("Audios/Click"), 0);
    EXPECT_EQ(Count("Audios/TrueAnser1"), 1);

    audio.PlayOneShot("Audios/Win");
    Step(0.03);
    audio.PlayOneShot("Audios/Click");  // within the delay after another sound
    Step(0.2);
    EXPECT_EQ(Count("Audios/Click"), 0);

    // The last sound, Win, started 0.23 s earlier, well past the delay, so this click is the first
    // one counted.
    audio.PlayOneShot("Audios/Click");  // long after: plays again
    Step(0.1);
    EXPECT_EQ(Count("Audios/Click"), 1);
}

TEST_F(AudioControllerTest, TwoQuickClicksSoundOnceAfterTheSecond) {
    auto& audio = Controller();
    audio.PlayOneShot("Audios/Click");
    Step(0.03);
    double second = world->Now();
    audio.PlayOneShot("Audios/Click");
    Step(0.2);
    ASSERT_EQ(Count("Audios/Click"), 1);
    // The second click restarts the wait: with clicks at 0 and 0.03 s the sound comes near 0.10 s,
    // not 0.07 s.
    EXPECT_NEAR(played[0].time - second, 0.07, STEP + 1e-9);
}

TEST_F(AudioControllerTest, SoundOffSilencesEffectsButNotMusic) {
    DataManager::Instance().SettingData.SetSound(false);
    auto& audio = Controller();
    audio.PlayLoop("Audios/BG");
    audio.PlayOneShot("Audios/Win");
    audio.PlayOneShot("Audios/Click");
    audio.PlayLoopSoundEffect("Audios/TrueAnser1");
    // Long enough for a delayed click or a loop's first play to show up if either had been let
    // through.
    Step(0.5);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(audio.SoundEffectLoop.empty());
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_TRUE(audio.AudioSource()->IsPlaying());
}

TEST_F(AudioControllerTest, AMissingSoundPlaysNothingAndIsNotCached) {
    auto& audio = Controller();
    EXPECT_FALSE(audio.CheckClipExist("Audios/Nothing"));
    audio.PlayOneShot("Audios/Nothing");
    audio.PlayLoop("Audios/Nothing");
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(audio.AudioClips.contains("Audios/Nothing"));
    // A failed loop request leaves the source without a clip.
    EXPECT_FALSE(audio.AudioSource()->Clip());
    EXPECT_TRUE(audio.CheckClipExist("Audios/Win"));
    EXPECT_TRUE(audio.AudioClips.contains("Audios/Win"));
}

// With music off, PlayLoop still puts the clip on the source and marks it as looping, so turning
// the setting on can start it without a second request.
TEST_F(AudioControllerTest, MusicOffAtStartStaysSilentUntilTheSettingTurnsItOn) {
    DataManager::Instance().SettingData.SetMusic(false);
    auto& audio = Controller();
    audio.PlayLoop("Audios/BG");
    ASSERT_TRUE(audio.AudioSource()->Clip());
    EXPECT_TRUE(audio.AudioSource()->Loop());
    EXPECT_FALSE(audio.AudioSource()->IsPlaying());

    DataManager::Instance().SettingData.SetMusic(true);
    // No frame is stepped in between: the setting takes effect at once.
    EXPECT_TRUE(audio.AudioSource()->IsPlaying());
    EXPECT_TRUE(audio.IsMusicPlaying());
    DataManager::Instance().SettingData.SetMusic(false);
    EXPECT_FALSE(audio.AudioSource()->IsPlaying());
}

// Each start of the same sound adds its own loop, and each stop ends just one of them.
TEST_F(AudioControllerTest, OneStopOfADoubleLoopLeavesOneLoopRunning) {
    auto& audio = Controller();
    audio.PlayLoopSoundEffect("Audios/Win");
    audio.PlayLoopSoundEffect("Audios/Win");
    Step(0.01);
    audio.StopLoopSoundEffect("Audios/Win");
    Step(0.25);  // both current plays end; one loop stops at its next check
    played.clear();
    Step(1.0);
    int plays = Count("Audios/Win");
    // A 0.2 s clip fits five times into 1 s, with one play either way for frame rounding; two
    // loops would give about ten.
    EXPECT_GE(plays, 4);  // one loop of a 0.2 s clip
    EXPECT_LE(plays, 6);
    audio.StopLoopSoundEffect("Audios/Win");
    // Lets the play in progress run out before counting, since a stop does not have to cut it
    // short.
    Step(0.25);
    played.clear();
    Step(1.0);
    EXPECT_EQ(Count("Audios/Win"), 0);
}

}  // namespace
