#pragma once

#include "engine/Math.h"
#include "engine/Matrix4x4.h"

namespace engine {

class Node;

// Placement of a node in its parent's rectangle, as on a UI canvas: anchors (fractions of the
// parent rectangle), pivot (fraction of the own rectangle), size beyond the anchors and the
// anchored position of the pivot, plus local scale and rotation.
//
// Local space of a node has its origin at the node's pivot. A root node's parent rectangle is
// the empty rectangle at the world origin, so its anchored position is its world position (a
// canvas root is placed by its canvas scaler). Nothing is cached: every query walks up the parent
// chain, which is a handful of nodes in a UI tree; the renderer composes matrices top-down instead.
class RectTransform {
public:
    explicit RectTransform(Node& owner) : _owner(&owner) {}

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{0, 0};
    Vector3 localScale{1, 1, 1};
    // Degrees. A rotation about y by 180 mirrors a flat graphic.
    Vector3 localEulerAngles{0, 0, 0};
    // Depth of the pivot in the parent's space; UI ignores it when drawing, but world positions
    // keep it so that a point set with z reads back with z.
    float localZ = 0;

    Node& GetNode() const { return *_owner; }
    // The parent's transform, or none for a root.
    RectTransform* Parent() const;

    // --- rectangles ----------------------------------------------------------------------------
    // The own rectangle in local space (lower-left corner relative to the pivot).
    Rect rect() const;
    // The own rectangle for a given parent rectangle (used by top-down walks that know it).
    Rect RectIn(const Rect& parentRect) const;
    Vector2 Size() const { return Vector2{rect().width, rect().height}; }
    // Sets the size along one axis (0 = x, 1 = y) while keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners of the own rectangle in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    // --- positions -----------------------------------------------------------------------------
    // Pivot position in the parent's local space.
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 position);
    // Pivot position in world space (screen pixels under the identity camera).
    Vector3 position() const;
    void SetPosition(Vector3 position);

    // --- matrices and conversions -------------------------------------------------------------
    // Local space → parent's local space.
    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalMatrixIn(const Rect& parentRect) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    // The product of the scales up the chain (rotation ignored).
    Vector3 lossyScale() const;
    // Turns the node about its own z axis (degrees, counter-clockwise when y is up).
    void RotateZ(float degrees) { localEulerAngles.z += degrees; }

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;

    Node* _owner;
};

}  // namespace engine
