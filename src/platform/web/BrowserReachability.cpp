#include "platform/web/BrowserReachability.h"

#include <emscripten.h>

namespace platform {
namespace {

// Workers have a navigator of their own, so this answers on any thread.
EM_JS(int, BrowserIsOnline, (), { return (typeof navigator === 'undefined' || navigator.onLine) ? 1 : 0; });

}  // namespace

NetworkReachability BrowserReachability::Reachability() const {
    return BrowserIsOnline() != 0 ? NetworkReachability::ReachableViaLocalAreaNetwork
                                  : NetworkReachability::NotReachable;
}

}  // namespace platform
