#pragma once

#include <functional>
#include <string>

#include "platform/FrameThread.h"

namespace platform {

struct PushMessage {
    std::string from;       // the sender, e.g. a topic
    std::string messageId;
    std::string body;
};

using PushTokenHandler = std::function<void(const std::string& token)>;
using PushMessageHandler = std::function<void(const PushMessage& message)>;

// Push-message registration and delivery. Handlers run on the frame loop of their subscription.
class IPushMessaging {
public:
    using SubscriptionId = int;

    virtual ~IPushMessaging() = default;

    // Registers handlers (either may be empty), run on `frameThread`. The registration token
    // reaches `onToken` once registration is done (at once for later subscribers); messages that
    // arrived while nobody was subscribed are held and delivered to the first subscription.
    virtual SubscriptionId Subscribe(FrameThread frameThread, PushTokenHandler onToken, PushMessageHandler onMessage) = 0;
    virtual void Unsubscribe(SubscriptionId id) = 0;
};

}  // namespace platform
