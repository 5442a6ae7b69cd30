/*
 * Formats each event as a JSON line without extra members and passes it to a writer for FILE_NAME
 * in the data directory.
 */
#include "platform/FileAnalyticsService.h"

#include "platform/EventLine.h"

namespace platform {

FileAnalyticsService::FileAnalyticsService(const std::filesystem::path& dataDir) : _writer(dataDir / FILE_NAME) {}

void FileAnalyticsService::LogEvent(const std::string& eventName, const EventParams& params) {
    _writer.Append(FormatEventLine(eventName, nlohmann::ordered_json::object(), params));
}

void FileAnalyticsService::Flush() { _writer.Flush(); }

}  // namespace platform
