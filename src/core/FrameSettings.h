#pragma once

// How the main controller asks the frame loop to run: the frame loop reads these each frame.
struct FrameSettings {
    static inline bool VSync = true;
    static inline int TargetFrameRate = -1;  // -1: as fast as the display allows
    static inline bool ScreenNeverSleeps = false;
    static inline bool MultiTouchEnabled = true;
};
