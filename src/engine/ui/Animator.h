#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Node;

// A state machine of named animation states. A state's clip samples its node at a time from 0
// to 1 over `length` seconds (once, or looping); transitions move between states when a bool
// parameter takes a value. `Play` jumps to a state at its start. When enabled, the animator
// starts again in its default state (the first one added unless set).
class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 1;  // seconds; 0 samples the end at once
        bool loop = false;
        // Sets the node's look for a normalised time (0..1).
        std::function<void(Node&, float)> sample;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::string parameter;
        bool value = true;
        // Wait for the current state to finish a pass first.
        bool hasExitTime = false;
    };

    float speed = 1;

    void AddState(State state);
    void AddTransition(Transition transition);
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }
    bool HasState(std::string_view name) const;

    // Unknown states are logged and change nothing.
    void Play(std::string_view state);
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;

    const std::string& CurrentStateName() const { return _current; }
    bool IsInState(std::string_view name) const { return _current == name; }
    // Passes through the current state so far (1.5: halfway through the second loop).
    float NormalizedTime() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const State* Find(std::string_view name) const;
    void Enter(const State& state);
    void Sample();

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::map<std::string, bool, std::less<>> _bools;
    std::string _defaultState;
    std::string _current;
    float _time = 0;
};

}  // namespace engine
