#pragma once

namespace engine {

// How the game asks the frame loop to run; the loop reads these every frame.
struct FrameSettings {
    static inline bool VSync = true;
    static inline int TargetFrameRate = -1;  // -1: the loop's own pace (60 frames a second)
    static inline bool ScreenNeverSleeps = false;
    static inline bool MultiTouchEnabled = true;
};

}  // namespace engine
