/*
 * Checks the popup's name at once but opens nothing itself: a listener on scene loads waits for
 * the "Game" scene and puts a PopupOnStart on its PopupController node. The listener has to be in
 * place before that scene loads.
 */
#include "app/PopupAtStart.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/World.h"
#include "ui/PopupController.h"
#include "ui/PopupOnStart.h"

namespace app {

bool OpenPopupAtStart(engine::World& world, const std::string& name) {
    if (!PopupController::IsPopupName(name)) {
        std::string names;
        for (const char* known : PopupController::POPUP_NAMES) names += std::string(names.empty() ? "" : ", ") + known;
        engine::Log::Error("--popup: no popup named \"" + name + "\"; one of " + names);
        return false;
    }
    // The name is captured by value because the listener outlives this call.
    world.Scenes().AddLoadedListener([name](engine::Scene& scene) {
        if (scene.Name() != "Game") return;
        engine::Node* holder = engine::Node::FindIn(scene.Roots(), "PopupController");
        if (holder == nullptr || holder->GetComponent<PopupOnStart>() != nullptr) return;
        holder->AddComponent<PopupOnStart>().PopupName = name;
    });
    return true;
}

}  // namespace app
