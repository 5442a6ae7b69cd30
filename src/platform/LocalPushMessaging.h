#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/IPushMessaging.h"
#include "platform/WorkerPool.h"

namespace platform {

// Push messaging on the desktop: registration reads (or creates) a random device token kept in
// the data directory, off the frame thread; a message given at construction (the command line's
// push message) arrives once after registration. Subscribe, Unsubscribe and the handlers all
// belong to the frame thread.
class LocalPushMessaging : public IPushMessaging {
public:
    static constexpr const char* TOKEN_FILE_NAME = "push-token";
    static constexpr const char* MESSAGE_SENDER = "/topics/sketchfill";

    LocalPushMessaging(std::filesystem::path dataDir, std::optional<std::string> message);
    ~LocalPushMessaging() override;

    SubscriptionId Subscribe(PushTokenHandler onToken, PushMessageHandler onMessage) override;
    void Unsubscribe(SubscriptionId id) override;

private:
    struct Subscription {
        PushTokenHandler onToken;
        PushMessageHandler onMessage;
    };
    // Lives on the frame thread; shared so that deliveries queued on the dispatcher stay safe
    // after the service is destroyed.
    struct State {
        std::optional<std::string> token;
        std::vector<PushMessage> heldMessages;
        std::map<SubscriptionId, Subscription> subscriptions;
        SubscriptionId nextId = 1;
    };

    static void OnRegistered(State& state, const std::string& token, std::optional<PushMessage> message);
    static void DeliverHeldMessages(State& state);
    static std::string ReadOrCreateToken(const std::filesystem::path& dataDir);

    std::shared_ptr<State> _state = std::make_shared<State>();
    WorkerPool _pool;
};

}  // namespace platform
