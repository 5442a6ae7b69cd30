#include "puzzle/Vibration.h"

#include "core/DataManager.h"
#include "platform/PlatformServices.h"

void Vibration::Vibrate(std::int64_t milliseconds) {
    // Without services (the level tools) there is no motor, and no player data to consult.
    if (!platform::Platform::IsInstalled()) return;
    if (!DataManager::Instance().SettingData.Vibration()) return;
    if (auto& motor = platform::Platform::Services().vibration) motor->Vibrate(milliseconds);
}
