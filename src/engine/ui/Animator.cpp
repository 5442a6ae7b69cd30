/*
 * Runs one named state at a time: an update adds scaled frame time to a clock, samples the current
 * state's clip, then enters the target of the first transition that fits. States are found by name
 * in order of adding, so with duplicate names the first one wins. Entering a state resets the
 * clock and samples at once, so the node shows the new state's start without waiting for the next
 * update.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace engine {

void Animator::AddState(State state) {
    if (_defaultState.empty()) _defaultState = state.name;
    _states.push_back(std::move(state));
}

void Animator::AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : _states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

bool Animator::GetBool(const std::string& name) const {
    const auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float Animator::NormalizedTime() const {
    const State* state = Find(_current);
    if (state == nullptr) return 0;
    // With length 2 and 3 seconds played this is 1.5; a zero length counts as one finished pass,
    // so exit times are met at once.
    return state->length > 0 ? _time / state->length : 1.0f;
}

void Animator::Enter(const State& state) {
    _current = state.name;
    _time = 0;
    Sample();
}

void Animator::Sample() {
    const State* state = Find(_current);
    if (state == nullptr || !state->sample) return;
    float t = NormalizedTime();
    t = state->loop ? t - std::floor(t) : std::min(t, 1.0f);
    state->sample(GetNode(), t);
}

void Animator::Play(std::string_view name) {
    const State* state = Find(name);
    if (state == nullptr) {
        Log::Error("Animator on " + GetNode().Name() + ": no state " + std::string(name));
        return;
    }
    Enter(*state);
}

void Animator::OnEnable() {
    if (const State* state = Find(_defaultState)) Enter(*state);
}

void Animator::Update() {
    if (_current.empty()) return;
    _time += Time::DeltaTime() * speed;
    Sample();
    const float passes = NormalizedTime();
    for (const Transition& tr : _transitions) {
        if (!tr.from.empty() && tr.from != _current) continue;
        // Without this, an any-state transition whose parameter stays set would restart its own
        // target on every update.
        if (tr.to == _current) continue;
        if (GetBool(tr.parameter) != tr.value) continue;
        if (tr.hasExitTime && passes < 1) continue;
        if (const State* next = Find(tr.to)) {
            Enter(*next);
            break;
        }
    }
}

}  // namespace engine
