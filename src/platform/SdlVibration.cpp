/*
 * Plays a rumble of a given length on a haptic device, looking for one at the first positive
 * request and keeping it open until destruction.
 */
#include "platform/SdlVibration.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr float RUMBLE_STRENGTH = 0.75f;
// SDL takes the length as a 32-bit count of milliseconds; a minute is more than any game needs.
constexpr std::int64_t LONGEST_VIBRATION_MS = 60000;

}  // namespace

SdlVibration::~SdlVibration() {
    // The device is closed before the subsystem it belongs to is shut down.
    if (_haptic) SDL_HapticClose(_haptic);
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::OpenDevice() {
    // Set before the attempt, so a failed search is not repeated on later calls.
    _triedOpen = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    _subsystemStarted = true;
    for (int i = 0; i < SDL_NumHaptics() && !_haptic; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            _haptic = haptic;
        } else {
            SDL_HapticClose(haptic);
        }
    }
}

void SdlVibration::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    // Clamping before the cast keeps the value within Uint32: 90000 becomes 60000.
    const std::int64_t length = std::min(milliseconds, LONGEST_VIBRATION_MS);
    if (!_triedOpen) OpenDevice();
    // A rumble that fails to play falls through to the log line too.
    if (_haptic && SDL_HapticRumblePlay(_haptic, RUMBLE_STRENGTH, static_cast<Uint32>(length)) == 0) return;
    engine::Log::Debug("Vibrate " + std::to_string(length) + " ms (no haptic device)");
}

}  // namespace platform
