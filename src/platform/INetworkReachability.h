#pragma once

namespace platform {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// How the device could reach a network right now, as the OS reports it. Cheap enough to ask
// every frame; it says nothing about whether a particular server answers.
class INetworkReachability {
public:
    virtual ~INetworkReachability() = default;
    virtual NetworkReachability Reachability() const = 0;
};

}  // namespace platform
