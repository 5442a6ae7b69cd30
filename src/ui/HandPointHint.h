#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// The pointing hand that bobs next to the HUD's hint button after repeated failed drawings. The
// game controller shows it; the HUD hides it.
class HandPointHint : public engine::Component {
public:
    // Shows the hand and (re)starts its bobbing from the rest position.
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    engine::Node* Hand();

    engine::Ref<engine::Node> _transform;
    engine::Ref<engine::Node> _transformHand;
};
