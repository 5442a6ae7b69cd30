#pragma once

namespace platform {

// Figures of the running process, read from the operating system.
class ProcessStats {
public:
    // Seconds since the process was started (the kernel's clock-tick resolution, 10 ms on most
    // systems); 0 when the system does not say.
    static double SecondsSinceStart();
    // Resident memory in kilobytes; 0 when the system does not say.
    static long ResidentKb();
};

}  // namespace platform
