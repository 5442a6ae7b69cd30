/*
 * Works out a node's rectangle, position and matrices on demand from its anchor, pivot, size,
 * rotation and scale fields. rect() needs the parent's rectangle, which needs its own parent's,
 * until a root takes an empty one. Positions and matrices place the pivot through AnchorReference,
 * and world results multiply local matrices along the same chain. The setters solve the same
 * formulas backwards, so their result holds for the anchors and pivot set at the time of the call.
 */
#include "engine/RectTransform.h"

#include "engine/Node.h"

namespace engine {

RectTransform* RectTransform::Parent() const {
    Node* parent = _owner->Parent();
    return parent != nullptr ? &parent->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent != nullptr ? parent->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // With a parent 800 wide, x anchors 0.25 and 0.75 and a sizeDelta of 20, the width is 400 + 20
    // = 420; a pivot of 0.5 then puts the left edge at -210.
    const float width = parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    const float height = parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    return Rect{-pivot.x * width, -pivot.y * height, width, height};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        // RectIn solved for sizeDelta: a size of 300 over an anchored span of 400 stores -100.
        sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Matrix4x4 world = LocalToWorldMatrix();
    corners[0] = world.MultiplyPoint({r.xMin(), r.yMin(), 0});
    corners[1] = world.MultiplyPoint({r.xMin(), r.yMax(), 0});
    corners[2] = world.MultiplyPoint({r.xMax(), r.yMax(), 0});
    corners[3] = world.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The point of the parent rectangle that the pivot is anchored to: between the two anchors,
    // at the pivot's fraction, so a stretched node keeps its pivot where its size puts it.
    const float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    const float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    // A parent 800 wide with a centred pivot has x = -400, so a fraction of 0.25 lands at -200 in
    // the parent's space.
    return Vector2{parentRect.x + parentRect.width * ax, parentRect.y + parentRect.height * ay};
}

Vector3 RectTransform::localPosition() const {
    const Vector2 p = AnchorReference(ParentRect()) + anchoredPosition;
    return Vector3{p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition = position.XY() - AnchorReference(ParentRect());
    localZ = position.z;
}

Matrix4x4 RectTransform::LocalMatrixIn(const Rect& parentRect) const {
    const Vector2 p = AnchorReference(parentRect) + anchoredPosition;
    return Matrix4x4::TRS(Vector3{p.x, p.y, localZ}, localEulerAngles, localScale);
}

Matrix4x4 RectTransform::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

Matrix4x4 RectTransform::LocalToWorldMatrix() const {
    const RectTransform* parent = Parent();
    if (parent == nullptr) return LocalMatrixIn(Rect{});
    // The parent's matrix stands on the left because a point goes through the local matrix first.
    return parent->LocalToWorldMatrix() * LocalMatrixIn(parent->rect());
}

Vector3 RectTransform::position() const {
    const RectTransform* parent = Parent();
    const Vector3 local = localPosition();
    return parent != nullptr ? parent->TransformPoint(local) : local;
}

void RectTransform::SetPosition(Vector3 position) {
    const RectTransform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

Vector3 RectTransform::lossyScale() const {
    Vector3 scale = localScale;
    for (const RectTransform* t = Parent(); t != nullptr; t = t->Parent()) {
        scale = Vector3{scale.x * t->localScale.x, scale.y * t->localScale.y, scale.z * t->localScale.z};
    }
    return scale;
}

}  // namespace engine
