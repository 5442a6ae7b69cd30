#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/SceneBuilder.h"

namespace engine {

class Scene;

// The public scene API: it speaks to the current world's scene loader. With no world running each
// call logs an error and does nothing (false, null or 0). Scenes by name. Builders are registered in code ("Boot", "Loading", "Game"); a resolver can
// supply builders for names that come from data (level scenes). Names are held to [A-Za-z0-9_]+.
class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static void Unregister(const std::string& name);
    // Asked for any name without a registered builder; returns an empty function when unknown.
    static void SetResolver(std::function<SceneBuilder(const std::string&)> resolver);
    static bool CanLoad(const std::string& name);

    // Replaces the loaded scene with `name` after the current frame. Returns false (and logs) for
    // a refused or unknown name.
    static bool LoadScene(const std::string& name);
    // Prepares `name` over the following frames; null (and a log line) for a refused or unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    // Loaded scenes, not counting the one that holds nodes surviving scene loads: the active one
    // and those an asynchronous load has built that wait for activation.
    static int SceneCount();

    // Called with each scene right after it went live.
    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
