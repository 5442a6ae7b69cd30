#pragma once

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"

// A pointing hand that bobs next to the HUD's hint button after repeated failed drawings.
class HandPointHint : public engine::Component {
public:
    // Shows the hand and (re)starts its bobbing from the rest position.
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Node> _transform;
    engine::Ref<engine::Node> _transformHand;
};
