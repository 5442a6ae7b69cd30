#pragma once

#include "platform/INetworkReachability.h"

namespace platform {

// Reachable via the local area network when a non-loopback interface is up and running with an
// IPv4 or IPv6 address; not reachable otherwise. A desktop has no carrier data network.
class InterfaceReachability : public INetworkReachability {
public:
    NetworkReachability Reachability() const override;
};

}  // namespace platform
