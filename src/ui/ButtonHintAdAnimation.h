#pragma once

namespace engine {
class Animator;
}

// The three looks of the hint-for-ad button, as animator states over the button's children:
// "Content" (icon and label, faded while loading, with a little pop when the load is done) and
// "Spinner" (shown only while loading; a RotateLoop turns it). Either child may be absent.
//   Normal   — content as laid out, spinner hidden;
//   Loading  — content faded to 40 %, spinner shown;
//   LoadDone — a 0.3 s pop of the content, then back to Normal (parameter "Loading" false).
class ButtonHintAdAnimation {
public:
    static constexpr const char* CONTENT = "Content";
    static constexpr const char* SPINNER = "Spinner";
    static constexpr float LOADING_ALPHA = 0.4f;
    static constexpr float POP_LENGTH = 0.3f;
    static constexpr float POP_SCALE = 1.12f;

    static void AddStates(engine::Animator& animator);
};
