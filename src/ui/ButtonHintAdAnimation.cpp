/*
 * Registers three animator states whose callbacks all go through one function that sets opacity,
 * scale and spinner together, so no state inherits a leftover from the one before.
 */
#include "ui/ButtonHintAdAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// The look shared by every state: how opaque and how large the content is, and the spinner.
void Show(engine::Node& button, float contentAlpha, float contentScale, bool spinner) {
    if (engine::Node* content = button.Find(ButtonHintAdAnimation::CONTENT)) {
        auto* group = content->GetComponent<engine::CanvasGroup>();
        // The group is created on first use, since the fade works through its alpha; later calls
        // find it.
        if (group == nullptr) group = &content->AddComponent<engine::CanvasGroup>();
        group->alpha = contentAlpha;
        content->Transform().localScale = {contentScale, contentScale, 1};
    }
    if (engine::Node* spin = button.Find(ButtonHintAdAnimation::SPINNER)) spin->SetActive(spinner);
}

}  // namespace

void ButtonHintAdAnimation::AddStates(engine::Animator& animator) {
    animator.AddState({"Normal", 0, false, [](engine::Node& node, float) { Show(node, 1, 1, false); }});
    animator.AddState({"Loading", 1, true, [](engine::Node& node, float) { Show(node, LOADING_ALPHA, 1, true); }});
    animator.AddState({"LoadDone", POP_LENGTH, false, [](engine::Node& node, float t) {
                           // Half a sine wave: at t 0 and 1 the scale is 1, and at t 0.5 it peaks
                           // at 1 + 0.12 = 1.12.
                           const float pop = std::sin(t * std::numbers::pi_v<float>);
                           Show(node, 1, 1 + (POP_SCALE - 1) * pop, false);
                       }});
    animator.AddTransition({"LoadDone", "Normal", "Loading", false, true});
    animator.SetDefaultState("Normal");
}
