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
// push message) arrives once after registration. Handlers run on the frame loop each
// subscription was made with; Subscribe and Unsubscribe may come from any thread.
class LocalPushMessaging : public IPushMessaging {
public:
    static constexpr const char* TOKEN_FILE_NAME = "push-token";
    static constexpr const char* MESSAGE_SENDER = "/topics/sketchfill";

    LocalPushMessaging(std::filesystem::path dataDir, std::optional<std::string> message);
    ~LocalPushMessaging() override;

    SubscriptionId Subscribe(FrameThread frameThread, PushTokenHandler onToken, PushMessageHandler onMessage) override;
    void Unsubscribe(SubscriptionId id) override;

private:
    struct Subscription {
        FrameThread frameThread;
        PushTokenHandler onToken;
        PushMessageHandler onMessage;
    };
    // Shared so that deliveries queued on a frame loop stay safe after the service is destroyed.
    // Registration finishes on the service's thread while subscriptions come from frame threads:
    // everything here is read and written under `mutex`, and handlers run outside it.
    struct State {
        std::mutex mutex;
        std::optional<std::string> token;
        std::vector<PushMessage> heldMessages;
        std::map<SubscriptionId, Subscription> subscriptions;
        SubscriptionId nextId = 1;
    };

    // On the service's thread: the token is known; each subscriber hears of it on its frame loop.
    static void OnRegistered(const std::shared_ptr<State>& state, const std::string& token,
                             std::optional<PushMessage> message);
    // On the frame loop of subscription `id`: its token, then any held messages.
    static void DeliverToken(const std::shared_ptr<State>& state, SubscriptionId id);
    // On the frame loop of subscription `here`: hands held messages to every subscriber, `here`
    // at once and the others on their own frame loops.
    static void DeliverHeldMessages(const std::shared_ptr<State>& state, SubscriptionId here);
    static void DeliverMessages(const std::shared_ptr<State>& state, SubscriptionId id,
                                const std::vector<PushMessage>& messages);
    static std::string ReadOrCreateToken(const std::filesystem::path& dataDir);

    std::shared_ptr<State> _state = std::make_shared<State>();
    WorkerPool _pool;
};

}  // namespace platform
