/*
 * Reports whether the local services can run, as a status and as that status's name. A request is
 * queued on a pool of one thread, where the data directory is created if needed and tested, and
 * the answer goes back through the caller's frame thread handle. The two settings it reads are
 * fixed at construction, so no lock is needed.
 */
#include "platform/LocalServicesDependencyCheck.h"

#include "platform/AnswerOn.h"

namespace platform {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

LocalServicesDependencyCheck::LocalServicesDependencyCheck(std::filesystem::path dataDir, bool servicesUnavailable)
    : _dataDir(std::move(dataDir)), _servicesUnavailable(servicesUnavailable), _pool(1, "Dependency check") {}

// Queued tasks capture this and read the other members, so the pool is stopped while those still
// exist.
LocalServicesDependencyCheck::~LocalServicesDependencyCheck() { _pool.Stop(); }

void LocalServicesDependencyCheck::CheckAndFixDependenciesAsync(FrameThread frameThread,
                                                                std::function<void(DependencyStatus)> onDone) {
    _pool.Post([this, answer = AnswerOn(std::move(frameThread), std::move(onDone), "Dependency check")]() mutable {
        answer(Check());
    });
}

DependencyStatus LocalServicesDependencyCheck::Check() const {
    // Tested first, so a device with services switched off creates no directory.
    if (_servicesUnavailable) return DependencyStatus::UnavailableDisabled;
    std::error_code error;
    // An existing directory is not an error here, so the error code is tested rather than the
    // returned bool.
    std::filesystem::create_directories(_dataDir, error);
    if (error || !std::filesystem::is_directory(_dataDir, error)) return DependencyStatus::UnavailableOther;
    return DependencyStatus::Available;
}

}  // namespace platform
