// remote-config-state.json: any bytes as the stored state, loaded as at start. A loaded state is
// saved and loaded again unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzSetup.h"
#include "platform/RemoteConfigState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const auto file = ScratchFolder() / platform::RemoteConfigState::FILE_NAME;
    WriteWholeFile(file, FuzzText(data, size));
    const platform::RemoteConfigState state = platform::RemoteConfigState::Load(file);
    const auto again = ScratchFolder() / "again.json";
    if (!state.Save(again)) __builtin_trap();
    const platform::RemoteConfigState reloaded = platform::RemoteConfigState::Load(again);
    if (reloaded.fetched != state.fetched || reloaded.active != state.active || reloaded.fetchedActivated != state.fetchedActivated ||
        reloaded.minimumFetchInterval != state.minimumFetchInterval || reloaded.lastSourceRead != state.lastSourceRead ||
        reloaded.info.status != state.info.status) {
        __builtin_trap();
    }
    return 0;
}
