// The remote-configuration mapping: a source document (as a file or an HTTP body) read into
// values, or the 26 values given directly, applied to the game's configuration as a fetch does.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "core/ConfigGame.h"
#include "core/RemoteConfigController.h"
#include "platform/IRemoteConfigService.h"
#include "platform/RemoteConfigSource.h"

namespace {

// Serves fixed values the way the service serves activated ones; nothing here is asynchronous.
class FixedValues : public platform::IRemoteConfigService {
public:
    explicit FixedValues(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    void SetDefaultsAsync(platform::ConfigDefaults, platform::FrameThread, std::function<void()> onDone) override {
        onDone();
    }
    void FetchAsync(std::chrono::seconds, platform::FrameThread,
                    std::function<void(platform::FetchTaskOutcome)> onDone) override {
        onDone(platform::FetchTaskOutcome::Completed);
    }
    void ActivateAsync(platform::FrameThread, std::function<void(bool)> onDone) override { onDone(false); }
    platform::FetchInfo Info() const override { return {}; }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, value] : _values) keys.push_back(key);
        return keys;
    }
    platform::RemoteConfigValue GetValue(const std::string& key) const override {
        const auto found = _values.find(key);
        if (found != _values.end()) return {found->second, platform::ConfigValueSource::Remote};
        const auto fallback = _defaults.find(key);
        if (fallback != _defaults.end()) return {fallback->second.Text(), platform::ConfigValueSource::Default};
        return {};
    }
    std::chrono::seconds MinimumFetchInterval() const override { return {}; }
    void SetMinimumFetchInterval(std::chrono::seconds) override {}

private:
    std::map<std::string, std::string> _values;
    platform::ConfigDefaults _defaults = RemoteConfigController::BuildDefaults();
};

// The keys in the order the mapping reads them, for the direct form.
std::vector<std::string> KeyOrder() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : RemoteConfigController::BuildDefaults()) keys.push_back(key);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    if (size == 0) return 0;
    static const std::vector<std::string> KEYS = KeyOrder();
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::map<std::string, std::string> values;
    if (data[0] % 2 == 0) {
        // A whole source document.
        auto result = platform::RemoteConfigSource::Parse(std::string(input));
        if (!result.values) return 0;
        values = std::move(*result.values);
    } else {
        // One value per line, in key order.
        std::size_t start = 0;
        for (std::size_t key = 0; key < KEYS.size() && start <= input.size(); ++key) {
            std::size_t end = input.find('\n', start);
            if (end == std::string_view::npos) end = input.size();
            values[KEYS[key]] = std::string(input.substr(start, end - start));
            start = end + 1;
        }
    }
    ConfigGame::RestoreDefaults();
    const FixedValues service(std::move(values));
    RemoteConfigController::ApplyConfigGame(service);
    RemoteConfigController::ApplyLevelConfig(service);
    // Whatever came in, each level threshold entry has its three values.
    for (const auto& [id, thresholds] : ConfigGame::LevelDifficultDic) {
        if (thresholds.size() != 3) __builtin_trap();
    }
    return 0;
}
