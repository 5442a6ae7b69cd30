/*
 * Plays generated tones through the real mixer and measures what comes out. OpenDiskOutput
 * switches SDL to its disk driver, the test sleeps while the sound is written in real time, then
 * closes the device, and WindowLoudness turns the file into one loudness value per 50 ms. The
 * device is a shared instance and reads its driver from the environment when it opens, so it has
 * to be closed before a test chooses another. The last test checks the fallback when the chosen
 * driver does not exist.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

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
using engine::AudioDevice;
using engine::AudioSource;
using namespace std::chrono_literals;

// Each test runs in its own process (ctest), so switching the SDL driver through the environment
// touches nobody else.
class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Paths::SetAssetRoot(dir.Path());
        test::WriteToneWav(dir.Path() / "Audios" / "Hum.wav", 2.0);
        AudioDevice::Instance().Close();
    }
    void TearDown() override {
        // Closed here, while the temporary folder that receives the output still exists.
        AudioDevice::Instance().Close();
        engine::Paths::Reset();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Opens the mixer on SDL's disk driver, which writes the mixed output to a file in real time.
    void OpenDiskOutput() {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
        ASSERT_TRUE(AudioDevice::Instance().Open());
        // Open also succeeds on the dummy fallback, which writes no file, so the name has to be
        // checked too.
        ASSERT_EQ(AudioDevice::Instance().DriverName(), "disk");
    }

    // RMS of the interleaved 16-bit stereo output, per 50 ms window.
    std::vector<double> WindowLoudness() const {
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        // A twentieth of a second of frames, times the channels. At 44100 Hz in stereo, for
        // example, that is 2205 * 2 = 4410 samples.
        const std::size_t samplesPerWindow = AudioDevice::FREQUENCY / 20 * AudioDevice::OUTPUT_CHANNELS;
        std::vector<double> loudness;
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
        const std::size_t count = bytes.size() / 2;
        // An incomplete window at the end is left out, since its loudness would cover less time; a
        // missing or empty file gives no windows.
        for (std::size_t start = 0; start + samplesPerWindow <= count; start += samplesPerWindow) {
            double sum = 0;
            // Summed as double because three squares of 32767 already exceed a 32-bit int.
            for (std::size_t i = start; i < start + samplesPerWindow; ++i) sum += double(samples[i]) * samples[i];
            loudness.push_back(std::sqrt(sum / samplesPerWindow));
        }
        return loudness;
    }

    test::TempDir dir;
    // Built from dir, so it must stay declared after it.
    std::filesystem::path output = dir.Path() / "mixed.raw";
    engine::World world;
};

TEST_F(AudioOutputTest, PlayedClipIsAudibleAndStoppedClipIsSilent) {
    OpenDiskOutput();
    AudioSource& source = world.ActiveScene().CreateRoot("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("Audios/Hum"));
    // With looping on, the sound cannot end by itself, so the silence that follows must come from
    // Stop.
    source.SetLoop(true);
    std::this_thread::sleep_for(300ms);
    source.Play();
    std::this_thread::sleep_for(400ms);
    source.Stop();
    std::this_thread::sleep_for(500ms);
    AudioDevice::Instance().Close();

    std::vector<double> loudness = WindowLoudness();
    // The sleeps add up to 1200 ms, or 24 windows; asking for 16 leaves room for a slow start.
    ASSERT_GE(loudness.size(), 16u) << "the disk driver wrote about a second of output";
    // Starting at the size means "no loud window found", which the assertion after the loop relies
    // on.
    std::size_t firstLoud = loudness.size();
    std::size_t lastLoud = 0;
    for (std::size_t w = 0; w < loudness.size(); ++w) {
        if (loudness[w] > 1000) {
            firstLoud = std::min(firstLoud, w);
            lastLoud = w;
        }
    }
    ASSERT_LT(firstLoud, loudness.size()) << "the tone (RMS about 8000) reached the output";
    // The disk driver writes in real time, so windows stand for wall time; the margins allow for a
    // busy machine delaying its thread.
    EXPECT_GE(firstLoud, 1u) << "silence before Play";
    const std::size_t loudWindows = lastLoud - firstLoud + 1;
    // 400 ms of sound is about 8 windows; the bounds accept 150 to 700 ms.
    EXPECT_GE(loudWindows, 3u);
    EXPECT_LE(loudWindows, 14u) << "the 2 s clip was cut off by Stop after about 0.4 s";
    // Four windows counted from the last loud one leave at least two for the silence check below,
    // which skips the first after it.
    ASSERT_GE(loudness.size() - lastLoud, 4u) << "output went on after Stop";
    // The window after the last loud one may hold the last milliseconds before Stop; from then on
    // the output is digital silence.
    for (std::size_t w = lastLoud + 2; w < loudness.size(); ++w) EXPECT_EQ(loudness[w], 0.0) << "window " << w;
}

TEST_F(AudioOutputTest, OneShotsMixAtTheirVolume) {
    OpenDiskOutput();
    test::WriteToneWav(dir.Path() / "Audios" / "Beep.wav", 0.3);
    AudioSource& source = world.ActiveScene().CreateRoot("speaker").AddComponent<AudioSource>();
    auto beep = AudioClip::Load("Audios/Beep");
    source.PlayOneShot(beep, 1.0f);
    // The beep lasts 0.3 s, so about 200 ms of silence, some four windows, separates it from the
    // next one.
    std::this_thread::sleep_for(500ms);
    source.PlayOneShot(beep, 0.5f);
    std::this_thread::sleep_for(500ms);
    AudioDevice::Instance().Close();

    std::vector<double> loudness = WindowLoudness();
    double full = 0;
    double half = 0;
    std::size_t w = 0;
    // Passes over the leading silence while full is still 0, takes the peak of the first beep and
    // stops at the first window of pure zeros. The second loop goes on from there, so half sees
    // only the second beep.
    for (; w < loudness.size() && (full == 0 || loudness[w] > 0); ++w) full = std::max(full, loudness[w]);
    for (; w < loudness.size(); ++w) half = std::max(half, loudness[w]);
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(half / full, 0.5, 0.05) << "the second one-shot played at half volume";
}

TEST_F(AudioOutputTest, WithoutAUsableDriverItFallsBackToTheDummyOne) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ASSERT_TRUE(AudioDevice::Instance().Open());
    EXPECT_EQ(AudioDevice::Instance().DriverName(), "dummy");
    AudioSource& source = world.ActiveScene().CreateRoot("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::Load("Audios/Hum"));
    source.Play();
    // The source counts as playing although nothing is heard, so callers need no separate path for
    // a machine without sound.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Clip()->Length(), 2.0f, 0.002f);
}

}  // namespace
