#pragma once

#include "engine/Log.h"

// Fuzz targets log only errors, to memory: writing every line to stderr would slow them down
// tenfold and bury libFuzzer's own reports.
inline void QuietLog() {
    static const bool once = [] {
        engine::Log::SetEchoToStderr(false);
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
}
