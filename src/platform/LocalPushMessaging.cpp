/*
 * Gives subscribers a device token and at most one start-up message, both prepared by a task on a
 * worker thread. That task stores them in the shared state and queues a token delivery on the
 * frame loop of each subscription known by then; a later subscription queues its own. The first
 * token delivery to run also hands out the held message to all current subscribers. Queued work
 * carries a weak pointer to the state and a subscription id, and looks both up again when it runs,
 * so it does nothing once either is gone.
 */
#include "platform/LocalPushMessaging.h"

#include <fstream>
#include <random>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "platform/AnswerOn.h"

namespace platform {
namespace {

constexpr std::size_t TOKEN_BYTES = 32;

// Accepts exactly 64 lowercase hex digits, two for each of the 32 bytes. A truncated or edited
// token file fails here and leads to a new token.
bool IsWellFormedToken(const std::string& token) {
    return token.size() == TOKEN_BYTES * 2 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string RandomToken() {
    std::random_device entropy;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string token;
    for (std::size_t i = 0; i < TOKEN_BYTES; ++i) {
        const unsigned byte = entropy() & 0xffu;
        // High half first: a byte of 0xA7 becomes "a7", and 0x05 keeps its leading zero as "05",
        // so the length is fixed.
        token.push_back(HEX[byte >> 4]);
        token.push_back(HEX[byte & 0xfu]);
    }
    return token;
}

}  // namespace

LocalPushMessaging::LocalPushMessaging(std::filesystem::path dataDir, std::optional<std::string> message)
    : _pool(1, "Push messaging") {
    _pool.Post([weak = std::weak_ptr<State>(_state), dataDir = std::move(dataDir), message = std::move(message)] {
        const std::string token = ReadOrCreateToken(dataDir);
        std::optional<PushMessage> push;
        // A token starting with "ab12cd34" gives the message id "local-ab12cd34-1".
        if (message) push = PushMessage{MESSAGE_SENDER, "local-" + token.substr(0, 8) + "-1", *message};
        if (auto state = weak.lock()) OnRegistered(state, token, std::move(push));
    });
}

LocalPushMessaging::~LocalPushMessaging() { _pool.Stop(); }

std::string LocalPushMessaging::ReadOrCreateToken(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / TOKEN_FILE_NAME;
    std::string token;
    if (std::ifstream in(path); in && std::getline(in, token) && IsWellFormedToken(token)) return token;
    token = RandomToken();
    std::error_code ignored;
    std::filesystem::create_directories(dataDir, ignored);
    // Without a stored token the device simply registers anew on the next start.
    engine::WriteFileAtomically(path, token + "\n");
    return token;
}

void LocalPushMessaging::OnRegistered(const std::shared_ptr<State>& state, const std::string& token,
                                      std::optional<PushMessage> message) {
    std::vector<std::pair<SubscriptionId, FrameThread>> subscribers;
    {
        // The token is set and the subscribers are listed under one lock. A concurrent Subscribe
        // therefore either makes it into the list or finds the token already there, and gets one
        // token delivery, not none or two.
        std::lock_guard lock(state->mutex);
        state->token = token;
        if (message) state->heldMessages.push_back(std::move(*message));
        for (const auto& [id, subscription] : state->subscriptions) subscribers.emplace_back(id, subscription.frameThread);
    }
    for (const auto& [id, frameThread] : subscribers) {
        frameThread->Enqueue([weak = std::weak_ptr<State>(state), subscription = id] {
            if (auto alive = weak.lock()) DeliverToken(alive, subscription);
        });
    }
}

void LocalPushMessaging::DeliverToken(const std::shared_ptr<State>& state, SubscriptionId id) {
    PushTokenHandler onToken;
    std::string token;
    {
        std::lock_guard lock(state->mutex);
        const auto found = state->subscriptions.find(id);
        if (found == state->subscriptions.end() || !state->token) return;
        // The handler is copied so that it can run unlocked. It may then call Subscribe or
        // Unsubscribe, which would deadlock on this mutex otherwise.
        onToken = found->second.onToken;
        token = *state->token;
    }
    if (onToken) onToken(token);
    DeliverHeldMessages(state, id);
}

void LocalPushMessaging::DeliverMessages(const std::shared_ptr<State>& state, SubscriptionId id,
                                         const std::vector<PushMessage>& messages) {
    PushMessageHandler onMessage;
    {
        std::lock_guard lock(state->mutex);
        const auto found = state->subscriptions.find(id);
        if (found == state->subscriptions.end()) return;
        onMessage = found->second.onMessage;
    }
    if (!onMessage) return;
    for (const PushMessage& message : messages) onMessage(message);
}

void LocalPushMessaging::DeliverHeldMessages(const std::shared_ptr<State>& state, SubscriptionId here) {
    std::vector<PushMessage> messages;
    std::vector<std::pair<SubscriptionId, FrameThread>> subscribers;
    {
        std::lock_guard lock(state->mutex);
        // Checked again after the token handler ran, since that may have removed the last
        // subscription. The messages then stay held for the next subscriber.
        if (state->subscriptions.empty() || state->heldMessages.empty()) return;
        // Taking the messages out under the lock makes the delivery happen once: the token
        // deliveries that follow find nothing held.
        messages.swap(state->heldMessages);
        for (const auto& [id, subscription] : state->subscriptions) subscribers.emplace_back(id, subscription.frameThread);
    }
    for (const auto& [id, frameThread] : subscribers) {
        // This frame loop's own subscriber hears at once; the others on their own loops.
        if (id == here) {
            DeliverMessages(state, id, messages);
            continue;
        }
        frameThread->Enqueue([weak = std::weak_ptr<State>(state), subscription = id, messages] {
            if (auto alive = weak.lock()) DeliverMessages(alive, subscription, messages);
        });
    }
}

IPushMessaging::SubscriptionId LocalPushMessaging::Subscribe(FrameThread frameThread, PushTokenHandler onToken,
                                                             PushMessageHandler onMessage) {
    if (!frameThread) {
        LogNoFrameThread("Push messaging subscription");
        return 0;
    }
    SubscriptionId id = 0;
    bool registered = false;
    {
        std::lock_guard lock(_state->mutex);
        // Ids count up from 1 and are not reused, so 0 can mean a refused subscription and a stale
        // id can't reach a newer subscriber.
        id = _state->nextId++;
        _state->subscriptions.emplace(id, Subscription{frameThread, std::move(onToken), std::move(onMessage)});
        registered = _state->token.has_value();
    }
    // Registration still running: it delivers the token later.
    if (!registered) return id;
    frameThread->Enqueue([weak = std::weak_ptr<State>(_state), id] {
        if (auto state = weak.lock()) DeliverToken(state, id);
    });
    return id;
}

// Deliveries still queued for this id find no entry and drop out. A handler already copied by a
// running delivery may still be called when this comes from another thread.
void LocalPushMessaging::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(_state->mutex);
    _state->subscriptions.erase(id);
}

}  // namespace platform
