#pragma once

namespace engine {

// The frame clock of the running world: real time in the game, fixed virtual steps in tests.
class Time {
public:
    // Seconds of game time since the previous frame.
    static float DeltaTime();
    // Game time at the start of this frame, in seconds since the world started.
    static double Now();
    // Frames completed before this one.
    static long long FrameCount();
    // Seconds of wall time since the world started (real clock even in tests).
    static double RealtimeSinceStartup();
};

}  // namespace engine
