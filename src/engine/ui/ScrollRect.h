#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/Component.h"

namespace engine {

class Node;

// A viewport over larger content that the player drags (or scrolls with the wheel). The content
// stays within its bounds: it can never be pulled away from the viewport's edges. After a flick
// it glides on and slows down (`decelerationRate`: share of the speed kept per second).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<Node> content;
    // The visible area; the scroll rect's own node when unset.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Canvas units moved per wheel step.
    float scrollSensitivity = 40;

    Vector2 velocity() const { return _velocity; }
    // 0..1 along each axis (0 = left / bottom edge showing).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void StopMovement() { _velocity = Vector2{}; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    Node& ViewNode() const;
    // The content's movable range for its anchored position, per axis.
    void Range(Vector2& lo, Vector2& hi) const;
    // Moves the content by `delta` canvas units (of the content's parent), clamped.
    void MoveContent(Vector2 delta);
    Vector2 ScreenDeltaToContentParent(Vector2 screenDelta) const;

    Vector2 _velocity;
    bool _dragging = false;
};

}  // namespace engine
