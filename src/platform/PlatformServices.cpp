/*
 * Builds the set of local platform services and keeps the one set the process uses. Construction
 * follows the dependencies: the HTTP client and reachability come first, since later services are
 * handed references or pointers to them. The installed set sits behind a mutex that guards
 * replacing and looking it up, not the use of the services afterwards.
 */
#include "platform/PlatformServices.h"

#include <mutex>

#include "engine/Paths.h"
#include "platform/CachedImageDownloader.h"
#include "platform/FileAnalyticsService.h"
#include "platform/FileSocialSdk.h"
#include "platform/LocalPushMessaging.h"
#include "platform/LocalRemoteConfigService.h"
#include "platform/LocalServicesDependencyCheck.h"
#include "platform/OfflineReachability.h"
#include "platform/SdlLinkOpener.h"
#include "platform/SdlVibration.h"
#include "platform/SimulatedAdNetwork.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserReachability.h"
#include "platform/web/FetchHttpClient.h"
#else
#include "platform/CurlHttpClient.h"
#include "platform/InterfaceReachability.h"
#endif

namespace platform {
namespace {

// A function-local static is created on first use, so the lock works even when called during
// static initialisation.
std::mutex& InstalledMutex() {
    static std::mutex mutex;
    return mutex;
}

// In a browser page the network goes through the browser and its online flag; on the desktop,
// through libcurl and the network interfaces.
#ifdef __EMSCRIPTEN__
using DeviceHttpClient = FetchHttpClient;
using DeviceReachability = BrowserReachability;
#else
using DeviceHttpClient = CurlHttpClient;
using DeviceReachability = InterfaceReachability;
#endif

std::unique_ptr<PlatformServices>& Installed() {
    static std::unique_ptr<PlatformServices> services;
    return services;
}

}  // namespace

// This body runs before any member is destroyed, so transfers are already cancelled when the
// services shut down. The client may be null in a set that was filled by hand.
PlatformServices::~PlatformServices() {
    if (http) http->CancelAll();
}

std::unique_ptr<PlatformServices> PlatformServices::CreateLocal(const PlatformOptions& options) {
    const std::filesystem::path dataDir = engine::Paths::DataDir();
    auto services = std::make_unique<PlatformServices>();
    services->http = std::make_unique<DeviceHttpClient>();
    if (options.offline) {
        services->reachability = std::make_unique<OfflineReachability>();
    } else {
        services->reachability = std::make_unique<DeviceReachability>();
    }
    services->vibration = std::make_unique<SdlVibration>();
    services->linkOpener = std::make_unique<SdlLinkOpener>();
    services->images = std::make_unique<CachedImageDownloader>(*services->http, engine::Paths::CacheDir());
    services->dependencyCheck = std::make_unique<LocalServicesDependencyCheck>(dataDir, options.servicesUnavailable);
    auto remoteConfig = std::make_unique<LocalRemoteConfigService>(options.remoteConfigSource, *services->http, dataDir);
    // Applied before the service joins the set, so no caller can start a fetch under the earlier
    // interval.
    if (options.remoteConfigMinimumFetchInterval) {
        remoteConfig->SetMinimumFetchInterval(*options.remoteConfigMinimumFetchInterval);
    }
    services->remoteConfig = std::move(remoteConfig);
    services->analytics = std::make_unique<FileAnalyticsService>(dataDir);
    services->socialSdk = std::make_unique<FileSocialSdk>(dataDir);
    services->pushMessaging = std::make_unique<LocalPushMessaging>(dataDir, options.pushMessage);
    // The ad network gets a plain pointer and does not own the reachability, which must therefore
    // be created before it. Without ad settings a default-constructed set is used.
    services->adNetwork = std::make_unique<SimulatedAdNetwork>(options.adNetwork.value_or(AdNetworkSettings{}),
                                                               services->reachability.get());
    return services;
}

void Platform::Install(std::unique_ptr<PlatformServices> services) {
    std::unique_ptr<PlatformServices> previous;
    {
        std::lock_guard lock(InstalledMutex());
        // The old set is moved out first. Assigning straight over it would run its destructor, and
        // so its thread joins, while the mutex is held.
        previous = std::move(Installed());
        Installed() = std::move(services);
    }
    // The replaced set shuts down (threads joined, outlets flushed) outside the lock.
}

// With nothing installed this changes nothing. A later call to Services() builds a new default
// set.
void Platform::Uninstall() { Install(nullptr); }

bool Platform::IsInstalled() {
    std::lock_guard lock(InstalledMutex());
    return Installed() != nullptr;
}

// The check and the creation share one lock, so two threads calling at once cannot build two sets.
// CreateLocal must not call back into Platform, because the mutex is not recursive. The returned
// reference is valid only until the next Install or Uninstall, so callers should not hold it
// across either.
PlatformServices& Platform::Services() {
    std::lock_guard lock(InstalledMutex());
    if (!Installed()) Installed() = PlatformServices::CreateLocal(PlatformOptions{});
    return *Installed();
}

}  // namespace platform
