#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/ui/UiWalk.h"

namespace engine {

Node& ScrollRect::ViewNode() const {
    Node* view = viewport.Get();
    return view != nullptr ? *view : GetNode();
}

void ScrollRect::Range(Vector2& lo, Vector2& hi) const {
    lo = hi = Vector2{};
    Node* c = content.Get();
    if (c == nullptr) return;
    const RectTransform& ct = c->Transform();
    const RectTransform& vt = ViewNode().Transform();
    // Both rectangles in the content parent's space (the viewport is usually that parent).
    const Node* parent = c->Parent();
    const Matrix4x4 toParent = parent != nullptr ? parent->Transform().WorldToLocalMatrix() : Matrix4x4::Identity();
    const Rect view = detail::WorldBounds(toParent * vt.LocalToWorldMatrix(), vt.rect());
    const Rect box = detail::WorldBounds(ct.LocalMatrix(), ct.rect());
    const float axesLo[2] = {view.xMin() - box.xMin(), view.yMin() - box.yMin()};
    const float axesHi[2] = {view.xMax() - box.xMax(), view.yMax() - box.yMax()};
    // Content larger than the view may move so that it still covers it; smaller content is pinned
    // to the view's top-left as lists expect.
    float l[2], h[2];
    for (int a = 0; a < 2; ++a) {
        if (axesHi[a] <= axesLo[a]) {
            l[a] = axesHi[a];
            h[a] = axesLo[a];
        } else {
            l[a] = h[a] = a == 0 ? axesLo[a] : axesHi[a];
        }
    }
    lo = Vector2{ct.anchoredPosition.x + l[0], ct.anchoredPosition.y + l[1]};
    hi = Vector2{ct.anchoredPosition.x + h[0], ct.anchoredPosition.y + h[1]};
}

void ScrollRect::MoveContent(Vector2 delta) {
    Node* c = content.Get();
    if (c == nullptr) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    Vector2 lo, hi;
    Range(lo, hi);
    RectTransform& t = c->Transform();
    const Vector2 before = t.anchoredPosition;
    t.anchoredPosition.x = std::clamp(before.x + delta.x, lo.x, hi.x);
    t.anchoredPosition.y = std::clamp(before.y + delta.y, lo.y, hi.y);
    // Hitting an edge ends the glide along that axis.
    if (t.anchoredPosition.x != before.x + delta.x) _velocity.x = 0;
    if (t.anchoredPosition.y != before.y + delta.y) _velocity.y = 0;
}

Vector2 ScrollRect::ScreenDeltaToContentParent(Vector2 d) const {
    const Node* c = content.Get();
    const Node* parent = c != nullptr ? c->Parent() : nullptr;
    if (parent == nullptr) return d;
    const Vector3 local = parent->Transform().WorldToLocalMatrix().MultiplyVector(Vector3{d.x, d.y, 0});
    return local.XY();
}

Vector2 ScrollRect::normalizedPosition() const {
    const Node* c = content.Get();
    if (c == nullptr) return {};
    Vector2 lo, hi;
    Range(lo, hi);
    const Vector2 p = c->Transform().anchoredPosition;
    // Content moves left to show its right part, so the position runs against the offset.
    const float x = hi.x > lo.x ? (hi.x - p.x) / (hi.x - lo.x) : 0;
    const float y = hi.y > lo.y ? (hi.y - p.y) / (hi.y - lo.y) : 0;
    // Vertically 1 shows the top, as lists read.
    return Vector2{std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    Node* c = content.Get();
    if (c == nullptr) return;
    Vector2 lo, hi;
    Range(lo, hi);
    RectTransform& t = c->Transform();
    t.anchoredPosition.x = hi.x - std::clamp(n.x, 0.0f, 1.0f) * (hi.x - lo.x);
    t.anchoredPosition.y = hi.y - std::clamp(n.y, 0.0f, 1.0f) * (hi.y - lo.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) { _velocity = Vector2{}; }

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) {
    _dragging = true;
    _velocity = Vector2{};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const Vector2 delta = ScreenDeltaToContentParent(eventData.delta);
    MoveContent(delta);
    const float dt = Time::DeltaTime();
    if (dt > 0) {
        // Smoothed, since several drag events may arrive within one frame.
        _velocity = Vector2::Lerp(_velocity, delta / dt, 0.5f);
    }
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    _dragging = false;
    if (!inertia) _velocity = Vector2{};
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    // Wheel up shows what is above: content moves down.
    Vector2 step{-eventData.delta.x * scrollSensitivity, -eventData.delta.y * scrollSensitivity};
    if (!vertical && horizontal && step.x == 0) step.x = step.y;
    MoveContent(step);
}

void ScrollRect::Update() {
    if (_dragging || !inertia) return;
    const float dt = Time::DeltaTime();
    if (dt <= 0 || (std::fabs(_velocity.x) < 1 && std::fabs(_velocity.y) < 1)) {
        _velocity = Vector2{};
        return;
    }
    MoveContent(_velocity * dt);
    _velocity = _velocity * std::pow(decelerationRate, dt);
}

}  // namespace engine
