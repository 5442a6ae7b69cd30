#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/IRemoteConfigService.h"
#include "platform/RemoteConfigSource.h"

namespace platform {

// What the remote-configuration service keeps across restarts (remote-config-state.json in the
// data directory; written atomically).
struct RemoteConfigState {
    std::chrono::seconds minimumFetchInterval{0};
    FetchInfo info;  // never Pending: a fetch that did not finish leaves the previous outcome
    // When the source was last read, successfully or not (epoch = never); the throttle counts from it.
    std::chrono::system_clock::time_point lastSourceRead{};
    std::optional<ConfigValues> fetched;
    std::optional<ConfigValues> active;
    bool fetchedActivated = false;

    static constexpr const char* FILE_NAME = "remote-config-state.json";
    // Holds at most two copies (fetched and active) of a source document, itself bounded.
    static constexpr std::size_t MAX_FILE_BYTES = 40u * 1024u * 1024u;

    // A missing file gives the fresh state; a damaged one is logged and also gives the fresh state.
    static RemoteConfigState Load(const std::filesystem::path& path);
    bool Save(const std::filesystem::path& path) const;
};

}  // namespace platform
