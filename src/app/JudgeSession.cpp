/*
 * Changes the process-wide screen size and log echo while a session lives and puts the defaults
 * back afterwards, so sessions must not overlap; the asset root stays changed.
 */
#include "app/JudgeSession.h"

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/ui/Screen.h"
#include "scenes/LevelScene.h"

namespace app {

JudgeSession::JudgeSession(const std::string& assetRoot) {
    if (!assetRoot.empty()) engine::Paths::SetAssetRoot(assetRoot);
    engine::Log::SetEchoToStderr(false);
    engine::Screen::SetSize(WIDTH, HEIGHT);
    RegisterLevelScenes(_world);
}

JudgeSession::~JudgeSession() {
    engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT);
    engine::Log::SetEchoToStderr(true);
}

}  // namespace app
