/*
 * Keeps a star's lit state in the active flag of its light's node, with no separate field.
 */
#include "ui/StarRate.h"

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void StarRate::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Node* first = GetNode().Child(0)) _starLight = first->GetComponent<engine::Image>();
}

// Stars begin unlit, using the light found in Awake.
void StarRate::Start() { SetDisable(); }

void StarRate::SetActive() {
    if (engine::Image* light = _starLight.Get()) light->GetNode().SetActive(true);
}

void StarRate::SetDisable() {
    if (engine::Image* light = _starLight.Get()) light->GetNode().SetActive(false);
}

bool StarRate::IsLit() const {
    const engine::Image* light = _starLight.Get();
    // A star with no light image counts as unlit.
    return light != nullptr && light->GetNode().ActiveSelf();
}
