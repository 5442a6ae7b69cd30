#pragma once

// Debug switches of the build.
class ConfigDebug {
public:
    static inline bool DisableAllDebugForBuild = true;
    static inline bool IsShowFPSAd = false;
    static inline bool IsShowDrawRectLine = false;
    static inline bool IsShowHintPointLine = false;
};
