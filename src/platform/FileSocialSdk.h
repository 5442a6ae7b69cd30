#pragma once

#include <atomic>
#include <filesystem>

#include "platform/ISocialSdk.h"
#include "platform/JsonLinesWriter.h"

namespace platform {

// The social SDK's event logger: one JSON line per app event appended to `social-events.jsonl`
// in the data directory (format in docs/analytics.md). Initialisation completes on the next
// frame, as an SDK that starts up asynchronously would.
class FileSocialSdk : public ISocialSdk {
public:
    static constexpr const char* FILE_NAME = "social-events.jsonl";
    static constexpr const char* ACTIVATE_APP_EVENT = "activate_app";

    explicit FileSocialSdk(const std::filesystem::path& dataDir);

    void Initialize(FrameThread frameThread, std::function<void()> onInitialized) override;
    bool IsInitialized() const override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& eventName, double valueToSum, const std::optional<EventParams>& params) override;
    void Flush() override;

private:
    // Shared with the pending initialisation so that it is harmless after the SDK is gone.
    std::shared_ptr<std::atomic<bool>> _initialized = std::make_shared<std::atomic<bool>>(false);
    JsonLinesWriter _writer;
};

}  // namespace platform
