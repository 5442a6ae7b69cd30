/*
 * Tells when a group needs a layout pass by comparing its active child count and size with those
 * noted for its last pass. Enabling marks the group dirty before registering it with its world,
 * and `NoteLaidOut` resets the comparison.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/Node.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> children;
    const Node& node = GetNode();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.Child(i);
        if (child->ActiveSelf() && !child->IsDestroyPending()) children.push_back(&child->Transform());
    }
    return children;
}

bool LayoutGroup::IsDirty() const {
    if (_dirty) return true;
    const Node& node = GetNode();
    // Must count by the same filter as `rectChildren`, whose size `NoteLaidOut` stores; otherwise
    // the group would look dirty on every check.
    std::size_t active = 0;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (node.Child(i)->ActiveSelf() && !node.Child(i)->IsDestroyPending()) ++active;
    }
    return active != _laidOutChildren || !(Transform().Size() == _laidOutSize);
}

void LayoutGroup::NoteLaidOut() {
    _dirty = false;
    _laidOutChildren = rectChildren().size();
    _laidOutSize = Transform().Size();
}

void LayoutGroup::OnEnable() {
    SetDirty();
    LayoutRebuilder::Register(*this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
    m_Tracker.Clear();
}

void LayoutGroup::OnDestroy() { LayoutRebuilder::Unregister(*this); }

}  // namespace engine
