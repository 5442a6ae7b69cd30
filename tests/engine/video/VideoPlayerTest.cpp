/*
 * Checks video playback from GIF files: preparing on a worker, stepping through frames by their
 * delays, drawing into a raw image, reporting failures and muting the sound. The fixture writes a
 * four-colour clip into a temporary asset folder, and since each frame has its own colour, one
 * pixel tells which frame is showing. Tests create a player, wait in real time until it is
 * prepared, then move its clock by exact amounts. Two further tests use the encoder and decoder
 * without a player: one sends noise through both, the other compares the committed sample clip
 * with freshly generated bytes.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "../audio/AudioTestSounds.h"
#include "../skeleton/OffscreenFrame.h"
#include "../ui/UiTestScene.h"
#include "SampleVideo.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Texture.h"
#include "engine/video/GifWriter.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace {

using engine::GifWriter;
using engine::VideoClip;
using engine::VideoPlayer;

// Four solid frames, red, green, blue and white, shown for 0.1, 0.2, 0.3 and 0.4 s.
const std::vector<std::uint32_t> COLOURS{0xff0000, 0x00ff00, 0x0000ff, 0xffffff};
// Each frame is 8 by 6 pixels of a single palette index. Delays are in hundredths of a second, 10,
// 20, 30 and 40, so the clip lasts exactly 1 s. The function must return void because ASSERT_TRUE
// leaves it with a plain return.
void WriteFourColourGif(const std::filesystem::path& file) {
    std::vector<GifWriter::Frame> frames;
    for (int i = 0; i < 4; ++i) frames.push_back({std::vector<std::uint8_t>(8 * 6, static_cast<std::uint8_t>(i)), 10 * (i + 1)});
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(GifWriter::Write(file, 8, 6, COLOURS, frames));
}

// Reads four bytes per pixel in the order red, green, blue, alpha and drops the alpha, so the
// result compares directly with a palette entry. Rows are found through the pitch, which may be
// larger than the width times four.
std::uint32_t PixelRgb(const engine::Texture& texture, int x, int y) {
    const SDL_Surface* s = texture.Pixels();
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // The asset root has to point at the temporary folder before a player looks up a clip by its
    // relative name.
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        engine::Paths::SetAssetRoot(assets.Path());
        WriteFourColourGif(assets.Path() / "video" / "colours.gif");
    }
    // The audio device and the asset root are shared by the whole process, so both are put back
    // before the next test. The scene and the folder are members and still exist at this point.
    void TearDown() override {
        engine::AudioDevice::Instance().Close();
        engine::Paths::Reset();
    }

    // Each call adds another root node with its own player, so a test can hold several at once.
    // The clip is only set here; preparing it is left to the test.
    VideoPlayer& Player(const std::string& clip) {
        auto& player = scene.world.ActiveScene().CreateRoot("player").AddComponent<VideoPlayer>();
        player.SetClip(clip);
        return player;
    }
    // Steps frames (real time passes for the worker) until the player is prepared or 5 s went by.
    bool WaitPrepared(VideoPlayer& player) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            if (player.IsPrepared()) return true;
            // A player that is neither prepared nor preparing has failed or was never started, so
            // waiting out the deadline would be pointless.
            if (!player.IsPreparing()) return false;
            // Only real time passes here and no frame is stepped, so the game clock does not move
            // while the worker decodes.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    test::TempDir assets;
    test::UiTestScene scene{54, 96};
};

TEST_F(VideoPlayerTest, PreparesOnAWorkerAndReportsCompletionOnce) {
    VideoPlayer& player = Player("video/colours");
    int completed = 0;
    player.prepareCompleted = [&](VideoPlayer&) { ++completed; };
    player.Prepare();
    EXPECT_TRUE(player.IsPreparing());
    ASSERT_TRUE(WaitPrepared(player));
    // Preparing an already prepared player must not report completion a second time.
    player.Prepare();
    scene.world.StepFrames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(player.FrameCount(), 4);
    EXPECT_NEAR(player.Length(), 1.0, 1e-9);
    EXPECT_EQ(player.Width(), 8);
    EXPECT_FALSE(player.IsPlaying()) << "preparing does not start playback";
    EXPECT_EQ(PixelRgb(*player.TargetTexture(), 0, 0), 0xff0000u) << "the first frame is shown once prepared";
}

TEST_F(VideoPlayerTest, FramesStepWithTheirDelaysPauseRewindAndLoop) {
    VideoPlayer& player = Player("video/colours");
    int loops = 0;
    player.loopPointReached = [&](VideoPlayer&) { ++loops; };
    player.isLooping = true;
    player.Prepare();
    ASSERT_TRUE(WaitPrepared(player));
    player.Play();
    struct Step {
        double advance;
        int frame;
    };
    // Frames start at 0, 0.1, 0.3 and 0.6 s; the clip is 1 s long.
    for (const Step& step : {Step{0.05, 0}, Step{0.1, 1}, Step{0.2, 2}, Step{0.24, 2}, Step{0.02, 3}, Step{0.42, 0}}) {
        player.Advance(step.advance);
        EXPECT_EQ(player.Frame(), step.frame) << "at " << player.Time();
        EXPECT_EQ(PixelRgb(*player.TargetTexture(), 3, 3), COLOURS[static_cast<std::size_t>(step.frame)]);
    }
    EXPECT_EQ(loops, 1);

    player.Pause();
    player.Advance(0.5);
    EXPECT_EQ(player.Frame(), 0) << "a paused video holds its frame";
    EXPECT_TRUE(player.IsPaused());
    player.Play();
    // Playback resumes from 0.03 s, so half a second later it is at 0.53 s, inside the third
    // frame's span of 0.3 to 0.6 s.
    scene.world.StepSeconds(0.5);
    EXPECT_EQ(player.Frame(), 2) << "the frame's Update advances playback with game time";
    player.SetTime(0);
    EXPECT_EQ(PixelRgb(*player.TargetTexture(), 0, 0), 0xff0000u) << "rewinding shows the first frame";

    player.isLooping = false;
    // The end is passed once, however far the step overshoots. The callback fires there without
    // looping too, which brings the count to 2.
    player.Advance(2.5);
    EXPECT_FALSE(player.IsPlaying()) << "without looping it stops at the end";
    EXPECT_EQ(player.Frame(), 3);
    EXPECT_EQ(loops, 2);
    player.Play();
    EXPECT_EQ(player.Time(), 0.0) << "playing a finished clip starts it over";
}

TEST_F(VideoPlayerTest, PlayBeforePreparedStartsWhenReadyAndDrawsIntoARawImage) {
    test::OffscreenFrame frame{54, 96};
    engine::Node& screen = scene.Box("screen", {0, 0, 1080, 810});
    auto& image = screen.AddComponent<engine::RawImage>();
    VideoPlayer& player = Player("video/colours.gif");
    player.SetTargetImage(&image);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Unlike WaitPrepared, this loop steps the world while it waits, as a running game would. It
    // gives up after 500 rounds, and the assertion below then fails.
    for (int i = 0; i < 500 && !player.IsPrepared(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        scene.world.StepFrames(1);
    }
    ASSERT_TRUE(player.IsPrepared());
    EXPECT_EQ(image.texture(), player.TargetTexture());
    // 0.35 s falls inside the blue frame, so the drawn colour does not depend on how far playback
    // got during the wait.
    player.SetTime(0.35);
    frame.Draw(scene.world);
    const SDL_Color c = frame.At(27, 20);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 0) << "the blue third frame fills the raw image";
}

TEST_F(VideoPlayerTest, MissingRefusedOrUndecodableClipsAreLoggedAndNeverPrepared) {
    // The signature is valid but no usable image data follows, so the file is found and the
    // failure comes from decoding.
    std::ofstream(assets.Path() / "video" / "broken.gif") << "GIF89a and then nothing useful";
    struct Case {
        const char* clip;
        const char* reason;
    };
    for (const Case& c : {Case{"video/none", "not found"}, Case{"../video/colours", "refused"},
                          Case{"video/broken", "video/broken"}, Case{"", "no clip"}}) {
        engine::Log::ClearRecent();
        VideoPlayer& player = Player(c.clip);
        std::string reported;
        player.errorReceived = [&](VideoPlayer&, const std::string& reason) { reported = reason; };
        player.Play();
        // The result is ignored because false is expected; a failed player ends the wait early.
        WaitPrepared(player);
        scene.world.StepFrames(1);
        EXPECT_FALSE(player.IsPrepared()) << c.clip;
        EXPECT_FALSE(player.IsPlaying()) << c.clip;
        EXPECT_FALSE(reported.empty()) << c.clip;
        EXPECT_TRUE(engine::Log::RecentContains(std::string("Video ") + c.clip + " could not be prepared")) << c.clip;
        EXPECT_TRUE(engine::Log::RecentContains(c.reason)) << c.clip;
    }
}

TEST_F(VideoPlayerTest, TheSoundBesideAClipIsItsMutableAudioTrack) {
    test::WriteToneWav(assets.Path() / "video" / "colours.wav", 2.0);
    VideoPlayer& player = Player("video/colours");
    // The mute is set before any track is known and has to survive preparation, so the first Play
    // below is silent.
    player.SetDirectAudioMute(0, true);
    EXPECT_TRUE(player.GetDirectAudioMute(0)) << "muting before a clip is prepared sticks";
    player.Prepare();
    ASSERT_TRUE(WaitPrepared(player));
    EXPECT_EQ(player.AudioTrackCount(), 1);
    player.Play();
    EXPECT_FALSE(player.IsAudioAudible());
    player.SetDirectAudioMute(0, false);
    EXPECT_TRUE(player.IsAudioAudible());
    player.Pause();
    EXPECT_FALSE(player.IsAudioAudible());
    player.Play();
    EXPECT_TRUE(player.IsAudioAudible()) << "the track resumes with the pictures";

    VideoPlayer& silent = Player("video/colours");
    silent.Prepare();
    std::filesystem::remove(assets.Path() / "video" / "colours.wav");
    // The sound file is gone by now, so a new player must find no track, even though an earlier
    // one found it for the same clip.
    VideoPlayer& other = Player("video/colours");
    other.Prepare();
    ASSERT_TRUE(WaitPrepared(other));
    EXPECT_EQ(other.AudioTrackCount(), 0);
}

TEST(VideoClipTest, LargeNoisyFramesSurviveTheEncoderExactly) {
    // Noise fills the LZW table many times over, so the table resets are exercised.
    test::TempDir dir;
    constexpr int SIZE = 200;
    std::vector<std::uint32_t> palette;
    // Red equals the index, so all 256 colours differ and a wrong index cannot go unnoticed. Index
    // 100, for example, gives 0x649bbc.
    for (std::uint32_t i = 0; i < 256; ++i) palette.push_back(i << 16 | (255 - i) << 8 | (i * 7 & 255));
    GifWriter::Frame frame;
    std::uint32_t state = 1;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        // The fixed seed and the wrapping 32-bit arithmetic give the same noise on every run.
        state = state * 1103515245u + 12345u;
        // Every third pixel is noise, and the others hold one index for 50 pixels at a time, so
        // the data mixes repeats with surprises.
        frame.pixels.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? state >> 24 : (i / 50) & 0xFF));
    }
    ASSERT_TRUE(GifWriter::Write(dir.Path() / "noise.gif", SIZE, SIZE, palette, {frame, frame}));
    std::string error;
    auto clip = VideoClip::Decode(dir.Path() / "noise.gif", error);
    ASSERT_NE(clip, nullptr) << error;
    ASSERT_EQ(clip->FrameCount(), 2);
    // The second frame is checked, so damage carried over from encoding or decoding the first
    // would show. The converted surface belongs to the caller and is freed below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(clip->FrameSurface(1), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // Mismatches are counted, so a broken codec gives one failure with a number instead of up to
    // 40000 messages.
    int wrong = 0;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + (i / SIZE) * rgba->pitch + (i % SIZE) * 4;
        const std::uint32_t expected = palette[frame.pixels[static_cast<std::size_t>(i)]];
        if ((static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]) != expected) ++wrong;
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(wrong, 0);
}

TEST(VideoClipTest, TheShippedSampleClipIsTheGeneratedOne) {
    const auto file = std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets" / "video" / "promo.gif";
    const std::vector<std::uint8_t> made = test::SamplePromoGif();
    // Setting the variable rewrites the file before it is read back, so the comparison below then
    // runs against the new bytes.
    if (std::getenv("SKETCHFILL_REGENERATE_SAMPLES") != nullptr) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(made.data()),
                                                     static_cast<std::streamsize>(made.size()));
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> committed{std::istreambuf_iterator<char>(in), {}};
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte vectors. A file that
    // cannot be opened reads as empty and fails here too.
    EXPECT_TRUE(committed == made) << "regenerate with SKETCHFILL_REGENERATE_SAMPLES=1 sketchfill_tests "
                                      "--gtest_filter=VideoClipTest.TheShippedSampleClipIsTheGeneratedOne";
    std::string error;
    auto clip = VideoClip::Decode(file, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->FrameCount(), 24);
    // 24 frames of 8 hundredths of a second make 1.92 s.
    EXPECT_NEAR(clip->Length(), 1.92, 1e-9);
}

}  // namespace
