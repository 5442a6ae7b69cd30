#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Paths.h"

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

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::filesystem::path ShippedAssets() { return std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets"; }

// Reads assets from the shipped asset root (once per fuzzer process).
inline void UseShippedAssets() {
    static const bool once = [] {
        engine::Paths::SetAssetRoot(ShippedAssets());
        return true;
    }();
    (void)once;
}

// A folder of the fuzz target's own under TMPDIR (memory-backed when run-fuzzers.sh runs it),
// removed when the fuzzer exits.
inline const std::filesystem::path& ScratchFolder() {
    struct Scratch {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("sketchfill-fuzz-scratch-" + std::to_string(::getpid()));
        Scratch() { std::filesystem::create_directories(path); }
        ~Scratch() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const Scratch scratch;
    return scratch.path;
}

// An asset root in the scratch folder holding copies of the shipped `folders` as real files (the
// game refuses links out of its asset root), made the game's asset root. Returns it.
inline std::filesystem::path CopyShippedAssets(std::initializer_list<const char*> folders) {
    const auto assets = ScratchFolder() / "assets";
    for (const char* folder : folders) {
        std::filesystem::create_directories((assets / folder).parent_path());
        std::filesystem::copy(ShippedAssets() / folder, assets / folder, std::filesystem::copy_options::recursive);
    }
    engine::Paths::SetAssetRoot(assets);
    return assets;
}

inline void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
