#pragma once

#include <filesystem>

#include "platform/IServicesDependencyCheck.h"
#include "platform/WorkerPool.h"

namespace platform {

// The local services need nothing but a writable data directory. The check runs on its own
// thread and reports UnavailableDisabled when the services are switched off by configuration,
// UnavailableOther when the data directory cannot be created, Available otherwise.
class LocalServicesDependencyCheck : public IServicesDependencyCheck {
public:
    LocalServicesDependencyCheck(std::filesystem::path dataDir, bool servicesUnavailable);
    ~LocalServicesDependencyCheck() override;

    void CheckAndFixDependenciesAsync(FrameThread frameThread, std::function<void(DependencyStatus)> onDone) override;

private:
    DependencyStatus Check() const;

    std::filesystem::path _dataDir;
    bool _servicesUnavailable;
    WorkerPool _pool;
};

}  // namespace platform
