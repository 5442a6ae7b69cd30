#pragma once

#include "platform/INetworkReachability.h"

namespace platform {

// What the browser says about the network (navigator.onLine): reachable via the local area
// network while it is online, not reachable while it is offline. A page cannot tell a carrier
// network from any other.
class BrowserReachability : public INetworkReachability {
public:
    NetworkReachability Reachability() const override;
};

}  // namespace platform
