#pragma once

#include <algorithm>
#include <optional>

#include "engine/Matrix4x4.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// What a walk over a canvas knows at each active node: its world matrix and rectangle, and what
// it inherits from canvas groups and rectangular masks above it.
struct UiNodeState {
    Node* node = nullptr;
    Matrix4x4 localToWorld;
    Rect rect;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Clip for maskable graphics (masks and the canvas area), world space.
    std::optional<Rect> maskClip;
    // Clip for every graphic (the canvas area only).
    std::optional<Rect> canvasClip;
    // False in an inactive subtree (visited only by walks that ask for hidden nodes).
    bool active = true;
};

namespace detail {

inline Rect WorldBounds(const Matrix4x4& m, const Rect& r) {
    const Vector3 c[4] = {m.MultiplyPoint({r.xMin(), r.yMin(), 0}), m.MultiplyPoint({r.xMin(), r.yMax(), 0}),
                          m.MultiplyPoint({r.xMax(), r.yMax(), 0}), m.MultiplyPoint({r.xMax(), r.yMin(), 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin());
    const float y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax());
    const float y1 = std::min(a.yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class Visit>
void WalkNode(Node& node, const Rect& parentRect, const Matrix4x4& parentMatrix, const UiNodeState& inherited,
              Visit& visit, bool withHidden) {
    if (!node.ActiveSelf() && !withHidden) return;
    const RectTransform& t = node.Transform();
    UiNodeState state = inherited;
    state.node = &node;
    state.active = inherited.active && node.ActiveSelf();
    state.rect = t.RectIn(parentRect);
    state.localToWorld = parentMatrix * t.LocalMatrixIn(parentRect);
    for (const auto& component : node.Components()) {
        Component* c = component.get();
        if (c->IsDestroyPending() || !c->Enabled()) continue;
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (group->ignoreParentGroups) {
                state.alpha = group->alpha;
                state.interactable = group->interactable;
                state.blocksRaycasts = group->blocksRaycasts;
            } else {
                state.alpha *= group->alpha;
                state.interactable = state.interactable && group->interactable;
                state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            }
        } else if (dynamic_cast<RectMask2D*>(c) != nullptr) {
            const Rect bounds = WorldBounds(state.localToWorld, state.rect);
            state.maskClip = state.maskClip ? Intersect(*state.maskClip, bounds) : bounds;
        }
    }
    visit(state);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        WalkNode(*node.Child(i), state.rect, state.localToWorld, state, visit, withHidden);
    }
}

}  // namespace detail

// Visits every active node of a root canvas in hierarchy (drawing) order, parents first; with
// `withHidden`, the nodes of inactive subtrees too (`UiNodeState::active` false).
template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit, bool withHidden = false) {
    UiNodeState root;
    if (canvas.ClipsToScreenArea()) {
        root.canvasClip = canvas.ScreenArea();
        root.maskClip = canvas.ScreenArea();
    }
    detail::WalkNode(canvas.GetNode(), Rect{}, Matrix4x4::Identity(), root, visit, withHidden);
}

// True when `p` lies inside `clip` (or there is none); edges count as inside.
inline bool InsideClip(const std::optional<Rect>& clip, Vector2 p) {
    return !clip || (p.x >= clip->xMin() && p.x <= clip->xMax() && p.y >= clip->yMin() && p.y <= clip->yMax());
}

}  // namespace engine
