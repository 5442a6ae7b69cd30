#include "puzzle/Vibration.h"

#include "core/DataManager.h"
#include "platform/PlatformServices.h"

void Vibration::Vibrate(std::int64_t milliseconds) {
    if (!DataManager::Instance().SettingData.Vibration()) return;
    if (!platform::Platform::IsInstalled()) return;
    if (auto& motor = platform::Platform::Services().vibration) motor->Vibrate(milliseconds);
}
