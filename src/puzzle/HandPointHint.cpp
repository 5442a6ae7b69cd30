/*
 * Loops a punch tween on the node's first child while shown; Hide only deactivates the node.
 */
#include "puzzle/HandPointHint.h"

#include "engine/tween/Tweens.h"

void HandPointHint::Awake() {
    _transform = &GetNode();
    _transformHand = GetNode().Child(0);
}

void HandPointHint::Show() {
    GetNode().SetActive(true);
    if (!_transformHand) _transformHand = GetNode().Child(0);
    if (!_transformHand) return;
    // Ending the old loop and resetting the position keeps repeated calls from stacking tweens.
    engine::Tweens::Kill(*_transformHand);
    _transformHand->Transform().SetLocalPosition({0, 0, 0});
    engine::Tweens::PunchPosition(*_transformHand, {0, -30, 0}, 1.0f, 2, 0.5f)->SetLoops(-1);
}

void HandPointHint::Hide() { GetNode().SetActive(false); }
