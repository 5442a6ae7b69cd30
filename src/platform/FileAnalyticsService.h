#pragma once

#include <filesystem>

#include "platform/IAnalyticsService.h"
#include "platform/JsonLinesWriter.h"

namespace platform {

// The analytics outlet: one JSON line per event appended to `analytics.jsonl` in the data
// directory (format in docs/analytics.md).
class FileAnalyticsService : public IAnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit FileAnalyticsService(const std::filesystem::path& dataDir);

    using IAnalyticsService::LogEvent;
    void LogEvent(const std::string& eventName, const EventParams& params) override;
    void Flush() override;

private:
    JsonLinesWriter _writer;
};

}  // namespace platform
