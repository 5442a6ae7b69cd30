/*
 * Writes app events as JSON lines once initialisation has completed. Until then ActivateApp and
 * LogAppEvent log an error and drop the event instead of queueing it.
 */
#include "platform/FileSocialSdk.h"

#include "engine/Log.h"
#include "platform/AnswerOn.h"
#include "platform/EventLine.h"

namespace platform {

FileSocialSdk::FileSocialSdk(const std::filesystem::path& dataDir) : _writer(dataDir / FILE_NAME) {}

void FileSocialSdk::Initialize(FrameThread frameThread, std::function<void()> onInitialized) {
    std::function<void()> complete = [initialized = _initialized, onInitialized = std::move(onInitialized)] {
        // Set before the caller's callback, so that the callback can already log events.
        initialized->store(true);
        if (onInitialized) onInitialized();
    };
    // The trailing call runs the wrapper at once, which only queues `complete` on the frame loop.
    // Without a frame loop `complete` never runs and the SDK stays uninitialised.
    AnswerOn(std::move(frameThread), std::move(complete), "Social SDK initialisation")();
}

bool FileSocialSdk::IsInitialized() const { return _initialized->load(); }

void FileSocialSdk::ActivateApp() {
    if (!IsInitialized()) {
        engine::Log::Error("Social SDK: app activation before initialisation ignored");
        return;
    }
    _writer.Append(FormatEventLine(ACTIVATE_APP_EVENT, nlohmann::ordered_json::object(), std::nullopt));
}

void FileSocialSdk::LogAppEvent(const std::string& eventName, double valueToSum,
                                const std::optional<EventParams>& params) {
    if (!IsInitialized()) {
        engine::Log::Error("Social SDK: event before initialisation ignored: " + eventName);
        return;
    }
    nlohmann::ordered_json extra = nlohmann::ordered_json::object();
    extra["valueToSum"] = valueToSum;
    _writer.Append(FormatEventLine(eventName, extra, params));
}

void FileSocialSdk::Flush() { _writer.Flush(); }

}  // namespace platform
