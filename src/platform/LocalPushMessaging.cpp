#include "platform/LocalPushMessaging.h"

#include <fstream>
#include <random>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"

namespace platform {
namespace {

constexpr std::size_t TOKEN_BYTES = 32;

bool IsWellFormedToken(const std::string& token) {
    return token.size() == TOKEN_BYTES * 2 && token.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string RandomToken() {
    std::random_device entropy;
    static constexpr char HEX[] = "0123456789abcdef";
    std::string token;
    for (std::size_t i = 0; i < TOKEN_BYTES; ++i) {
        const unsigned byte = entropy() & 0xffu;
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
        if (message) push = PushMessage{MESSAGE_SENDER, "local-" + token.substr(0, 8) + "-1", *message};
        // Registration starts with the service, maybe before the first world: its answer goes to
        // the world that runs when it is done.
        engine::MainThreadDispatcher::Current()->Enqueue([weak, token, push] {
            if (auto state = weak.lock()) OnRegistered(*state, token, push);
        });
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

void LocalPushMessaging::OnRegistered(State& state, const std::string& token, std::optional<PushMessage> message) {
    state.token = token;
    if (message) state.heldMessages.push_back(std::move(*message));
    // Copies: a handler may subscribe or unsubscribe while we iterate.
    const auto subscriptions = state.subscriptions;
    for (const auto& [id, subscription] : subscriptions) {
        if (subscription.onToken) subscription.onToken(token);
    }
    DeliverHeldMessages(state);
}

void LocalPushMessaging::DeliverHeldMessages(State& state) {
    if (state.subscriptions.empty() || state.heldMessages.empty()) return;
    std::vector<PushMessage> messages;
    messages.swap(state.heldMessages);
    const auto subscriptions = state.subscriptions;
    for (const PushMessage& message : messages) {
        for (const auto& [id, subscription] : subscriptions) {
            if (subscription.onMessage) subscription.onMessage(message);
        }
    }
}

IPushMessaging::SubscriptionId LocalPushMessaging::Subscribe(PushTokenHandler onToken, PushMessageHandler onMessage) {
    const SubscriptionId id = _state->nextId++;
    _state->subscriptions.emplace(id, Subscription{std::move(onToken), std::move(onMessage)});
    if (!_state->token) return id;  // registration still running: it delivers the token later
    engine::MainThreadDispatcher::Current()->Enqueue([weak = std::weak_ptr<State>(_state), id] {
        auto state = weak.lock();
        if (!state) return;
        const auto found = state->subscriptions.find(id);
        if (found == state->subscriptions.end()) return;
        const Subscription subscription = found->second;
        if (subscription.onToken) subscription.onToken(*state->token);
        DeliverHeldMessages(*state);
    });
    return id;
}

void LocalPushMessaging::Unsubscribe(SubscriptionId id) { _state->subscriptions.erase(id); }

}  // namespace platform
