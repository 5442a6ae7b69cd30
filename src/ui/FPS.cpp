/*
 * Sets the frame pacing once at start, then on each update feeds a running average of the frame
 * time to the meter. Resumes are counted separately, even when there is no text to show them.
 */
#include "ui/FPS.h"

#include <cmath>
#include <string>

#include "engine/FrameSettings.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace {

constexpr float SMOOTHING = 0.1f;
constexpr int TARGET_FRAME_RATE = 60;

}  // namespace

void FPS::Start() {
    engine::FrameSettings::VSync = false;
    engine::FrameSettings::TargetFrameRate = TARGET_FRAME_RATE;
    engine::FrameSettings::ScreenNeverSleeps = true;
}

std::string FPS::FormatFps(float deltaTime) {
    // Written as a negation so that NaN is caught along with zero and negative times, before the
    // division.
    if (!(deltaTime > 0)) return "0 fps";
    return std::to_string(std::lround(1.0f / deltaTime)) + " fps";
}

void FPS::Update() {
    engine::Text* meter = FpsMeter.Get();
    if (meter != nullptr) meter->GetNode().SetActive(true);
    const engine::World* world = GetWorld();
    // Moves a tenth of the way to the latest frame time. Starting from 0, a first frame of 1/60 s
    // gives 1/600 s, shown as 600 fps, and the figure then settles.
    if (world != nullptr) _deltaTime += (world->DeltaTime() - _deltaTime) * SMOOTHING;
    if (meter != nullptr) meter->SetText(FormatFps(_deltaTime));
}

void FPS::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Debug("-- On Inactive Game --");
        return;
    }
    engine::Log::Debug("-- On Resume Game --");
    ++_currentPause;
    if (engine::Text* status = StatusText.Get()) status->SetText(std::to_string(_currentPause));
}
