#pragma once

#include <SDL.h>

#include "platform/IVibration.h"

namespace platform {

// Rumbles the first haptic device SDL finds (opened on first use); without one, writes a log
// line so that the vibration is still visible in a desktop run.
class SdlVibration : public IVibration {
public:
    SdlVibration() = default;
    ~SdlVibration() override;
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;

    void Vibrate(std::int64_t milliseconds) override;

private:
    void OpenDevice();

    bool _triedOpen = false;
    bool _subsystemStarted = false;
    SDL_Haptic* _haptic = nullptr;
};

}  // namespace platform
