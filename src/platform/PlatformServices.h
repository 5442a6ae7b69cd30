#pragma once

#include <memory>

#include "platform/IAdNetwork.h"
#include "platform/IAnalyticsService.h"
#include "platform/IHttpClient.h"
#include "platform/IImageDownloader.h"
#include "platform/ILinkOpener.h"
#include "platform/INetworkReachability.h"
#include "platform/IPushMessaging.h"
#include "platform/IRemoteConfigService.h"
#include "platform/IServicesDependencyCheck.h"
#include "platform/ISocialSdk.h"
#include "platform/IVibration.h"
#include "platform/PlatformOptions.h"

namespace platform {

// Every platform service the game reaches, behind its interface. The HTTP client comes first so
// that it outlives the services that use it. Any member may be replaced (tests, a real SDK).
struct PlatformServices {
    std::unique_ptr<IHttpClient> http;
    std::unique_ptr<INetworkReachability> reachability;
    std::unique_ptr<IVibration> vibration;
    std::unique_ptr<ILinkOpener> linkOpener;
    std::unique_ptr<IImageDownloader> images;
    std::unique_ptr<IServicesDependencyCheck> dependencyCheck;
    std::unique_ptr<IRemoteConfigService> remoteConfig;
    std::unique_ptr<IAnalyticsService> analytics;
    std::unique_ptr<ISocialSdk> socialSdk;
    std::unique_ptr<IPushMessaging> pushMessaging;
    // Last, so that it goes first: its threads stop before the reachability it asks is gone.
    std::unique_ptr<IAdNetwork> adNetwork;

    // Cancels the HTTP transfers in flight first, so that no service's shutdown waits for a
    // server that does not answer.
    ~PlatformServices();

    // The local implementations, with files in engine::Paths' data and cache directories.
    static std::unique_ptr<PlatformServices> CreateLocal(const PlatformOptions& options);
};

// The process-wide set the game uses. Installed by the app at start (or by a test), removed at
// shutdown, which joins the services' threads and flushes their outlets.
class Platform {
public:
    static void Install(std::unique_ptr<PlatformServices> services);
    static void Uninstall();
    static bool IsInstalled();
    // The installed services; installs the local ones with default options when none are.
    static PlatformServices& Services();
};

}  // namespace platform
