#pragma once

#include "platform/INetworkReachability.h"

namespace platform {

// A device without any network (`--offline`).
class OfflineReachability : public INetworkReachability {
public:
    NetworkReachability Reachability() const override { return NetworkReachability::NotReachable; }
};

}  // namespace platform
