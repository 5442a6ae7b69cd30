/*
 * Shows and hides a hand whose bobbing is a looping tween on the node's first child.
 */
#include "ui/HandPointHint.h"

#include "engine/Node.h"
#include "engine/tween/Tweens.h"

void HandPointHint::Awake() {
    _transform = &GetNode();
    _transformHand = GetNode().Child(0);
}

engine::Node* HandPointHint::Hand() {
    // Shown before it ever woke (it started hidden): take the picture now.
    if (!_transformHand) _transformHand = GetNode().Child(0);
    return _transformHand.Get();
}

void HandPointHint::Show() {
    GetNode().SetActive(true);
    engine::Node* hand = Hand();
    if (hand == nullptr) return;
    // Without the kill, a second Show would leave the earlier endless loop running beside the new
    // one, both moving the hand.
    engine::Tweens::Kill(*hand);
    hand->Transform().SetLocalPosition({0, 0, 0});
    engine::Tweens::PunchPosition(*hand, {0, -30, 0}, 1.0f, 2, 0.5f)->SetLoops(engine::Tween::INFINITE_LOOPS);
}

void HandPointHint::Hide() { GetNode().SetActive(false); }
