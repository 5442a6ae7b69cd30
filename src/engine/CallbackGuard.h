#pragma once

#include <string>
#include <string_view>

namespace engine {

class Object;

// The one error policy for code the engine calls back into (component hooks, routines, tween
// callbacks, event listeners, frame hooks, main-thread actions, scene builders and listeners):
// an exception is contained, logged with what was running and whose it was, and the frame goes
// on. A faulty behaviour then costs one log line, not the game.
class CallbackGuard {
public:
    // Runs `action`; true when it returned normally.
    template <class Action>
    static bool Run(std::string_view what, const Object* owner, Action&& action) {
        try {
            action();
            return true;
        } catch (...) {
            Report(what, OwnerName(owner));
            return false;
        }
    }
    template <class Action>
    static bool Run(std::string_view what, std::string_view owner, Action&& action) {
        try {
            action();
            return true;
        } catch (...) {
            Report(what, std::string(owner));
            return false;
        }
    }

    // How an owner is named in a log line: a node's name, a component's node name.
    static std::string OwnerName(const Object* owner);

private:
    // Logs the exception being handled (called inside a catch block).
    static void Report(std::string_view what, const std::string& owner);
};

}  // namespace engine
