#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

class MainController;

namespace engine {
class MainThreadDispatcher;
class Sprite;
}  // namespace engine

// Base of every controller: the way to the hub, a destroyed flag and small shared utilities.
class BaseController : public engine::Component {
public:
    // The single main controller of the current world, looked up in its loaded scenes and
    // cached; looked up again whenever the cached one is gone or belongs to another world. Null
    // while there is none.
    static ::MainController* MainController();

    bool IsDestroyed = false;

    // The frame loop of this controller's world, handed to the platform services it asks so that
    // their answers come back to this world; null while the controller is not live.
    std::shared_ptr<engine::MainThreadDispatcher> Dispatcher() const;

    // --- utilities ---------------------------------------------------------------------------
    // The picture resource at `resources`; null (logged by the loader) when there is none.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& resources);
    // Builds the template at resource path `resources` as a new root of the active scene of this
    // controller's world; null when there is no such template (logged by the template store) or
    // the controller is not live.
    engine::Node* CreateFromTemplate(const std::string& resources) const;
    template <class T>
    T* CreateFromTemplate(const std::string& resources) const {
        engine::Node* node = CreateFromTemplate(resources);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }

    template <class Action>
    static void InvokeAction(const Action& action) {
        if (action) action();
    }
    template <class Action, class Param>
    static void InvokeAction(const Action& action, const Param& param) {
        if (action) action(param);
    }
    template <class Action>
    static void InvokeAction(const std::vector<Action>& actions) {
        for (const auto& action : actions) InvokeAction(action);
    }
    template <class Action, class Param>
    static void InvokeAction(const std::vector<Action>& actions, const Param& param) {
        for (const auto& action : actions) InvokeAction(action, param);
    }

    // JSON text of a record, as the player data store writes it. Defined in
    // "core/BaseControllerJson.h", which only the callers include: the JSON library stays out of
    // every other controller.
    template <class T>
    static std::string SerializeObject(const T& object);
    // A deep copy through the JSON form (what is not serialised, such as callbacks, is not copied).
    template <class T>
    static T CloneObject(const T& object);

    // Destroys every child of `parent` (at the end of the frame).
    static void RemoveAllChildren(engine::Node& parent);

    // Calls `callback` with every inner value of a map of maps, outer order first.
    template <class Outer, class Inner, class Value, class Callback>
    static void ForEach(const std::map<Outer, std::map<Inner, Value>>& twoDimensionDictionary, Callback&& callback) {
        for (const auto& [outerKey, inner] : twoDimensionDictionary) {
            for (const auto& [innerKey, value] : inner) callback(value);
        }
    }

protected:
    // Run when the component is created, when its scene starts, and when it is destroyed.
    // Overrides call the base first.
    void Awake() override { IsDestroyed = false; }
    void Start() override {}
    void OnDestroy() override { IsDestroyed = true; }
};
