/*
 * Exercises clip loading, playback per source and the cap on mixer channels against a real audio
 * device. Before each test the fixture writes two short tones into a temporary asset root; the
 * tests load them by resource path, hand them to a source in the active scene, and watch IsPlaying
 * or the device's voice count. The device and the asset root outlive a single test, so teardown
 * closes the one and resets the other. Sound plays in wall-clock time, which is why tests sleep
 * instead of stepping the world.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "AudioTestSounds.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Plays through whatever driver the environment gives (the dummy one in the test run).
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Paths::SetAssetRoot(assets.Path());
        test::WriteToneWav(assets.Path() / "Audios" / "Tone.wav", 0.5);
        test::WriteToneWav(assets.Path() / "Audios" / "Blip.wav", 0.05);
    }
    void TearDown() override {
        // Fixture members are destroyed only after TearDown, so the device closes while the world
        // and its sources still exist.
        engine::AudioDevice::Instance().Close();
        engine::Paths::Reset();
    }

    AudioSource& MakeSource() { return world.ActiveScene().CreateRoot("speaker").AddComponent<AudioSource>(); }

    test::TempDir assets;
    engine::World world;
};

TEST_F(AudioSourceTest, ClipsLoadByResourcePathOnceWithTheirLength) {
    auto clip = AudioClip::Load("Audios/Tone");
    ASSERT_TRUE(clip);
    // 0.5 s at 22050 Hz is 11025 samples; the tolerance of 2 ms is about 44 of them.
    EXPECT_NEAR(clip->Length(), 0.5f, 0.002f);
    EXPECT_EQ(AudioClip::Load("Audios/Tone"), clip) << "a second load comes from the cache";
    EXPECT_TRUE(engine::AudioDevice::Instance().IsOpen());
}

TEST_F(AudioSourceTest, MissingRefusedOrUndecodableSoundsAreLoggedAndNotCached) {
    {
        // The enclosing block closes the stream, so the bytes are in the file before Load reads
        // it.
        std::ofstream junk(assets.Path() / "Audios" / "Broken.wav", std::ios::binary);
        junk << "RIFF1234WAVEnot really";
    }
    struct Case {
        const char* path;
        const char* logged;
    };
    for (const Case& c : {Case{"Audios/Nothing", "Audios/Nothing"}, Case{"../Audios/Tone", "../Audios/Tone"},
                          Case{"Audios/Broken", "Broken.wav"}}) {
        // Cleared for each case, so that a message from the previous one cannot satisfy the check
        // below.
        engine::Log::ClearRecent();
        EXPECT_EQ(AudioClip::Load(c.path), nullptr) << c.path;
        EXPECT_TRUE(engine::Log::RecentContains(c.logged)) << c.path;
        EXPECT_FALSE(AudioClip::IsCached(c.path)) << c.path;
    }
    AudioSource& source = MakeSource();
    source.SetClip(AudioClip::Load("Audios/Nothing"));
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying()) << "a source without a clip carries on silently";
}

TEST_F(AudioSourceTest, PlayStopAndLoopFollowTheMainClip) {
    AudioSource& source = MakeSource();
    source.SetClip(AudioClip::Load("Audios/Blip"));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The blip lasts 50 ms, so 300 ms leaves ample time for it to end; in the looping half the
    // same wait spans about six rounds.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(source.IsPlaying()) << "a clip that does not loop ends by itself";

    source.SetLoop(true);
    source.Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(source.IsPlaying()) << "a looping clip keeps going";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapWithoutBecomingTheMainClip) {
    AudioSource& source = MakeSource();
    source.SetClip(AudioClip::Load("Audios/Tone"));
    source.SetLoop(true);
    source.Play();
    auto blip = AudioClip::Load("Audios/Blip");
    for (int i = 0; i < 40; ++i) source.PlayOneShot(blip, 0.5f);  // more than the mixer's first channels
    EXPECT_TRUE(source.IsPlaying()) << "one-shots never take the main clip's channel";
    // The 50 ms blips have had time to finish by now, so what still plays is the looping tone.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(source.IsPlaying());

    AudioSource& other = MakeSource();
    other.PlayOneShot(blip);
    other.Stop();
    EXPECT_TRUE(source.IsPlaying()) << "stopping one source leaves another alone";
    source.GetNode().SetActive(false);
    EXPECT_FALSE(source.IsPlaying()) << "a deactivated source falls silent";
    source.Play();
    source.PlayOneShot(blip);
    EXPECT_FALSE(source.IsPlaying()) << "and stays silent while inactive";
}

TEST_F(AudioSourceTest, AFloodOfOneShotsIsCappedNotUnbounded) {
    AudioSource& source = MakeSource();
    auto tone = AudioClip::Load("Audios/Tone");
    // The half-second tone is used because its voices should outlast the loop; blips could end
    // midway and free channels, which would upset the exact count.
    for (int i = 0; i < engine::AudioDevice::MAX_MIXER_CHANNELS + 50; ++i) source.PlayOneShot(tone);
    EXPECT_EQ(engine::AudioDevice::Instance().PlayingVoices(), engine::AudioDevice::MAX_MIXER_CHANNELS);
    EXPECT_TRUE(engine::Log::RecentContains("mixer channels are busy"));
    // No main clip was set, so the count falling to zero shows that Stop ends one-shots as well.
    source.Stop();
    EXPECT_EQ(engine::AudioDevice::Instance().PlayingVoices(), 0);
}

}  // namespace
