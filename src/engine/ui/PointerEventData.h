#pragma once

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Node;

// The record every pointer event carries. Positions are screen pixels, origin lower-left, y up.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous pointer event.
    Vector2 delta;
    // Where the pointer went down.
    Vector2 pressPosition;
    // Game time at the press, and presses in quick succession at about the same place.
    double clickTime = 0;
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    // Whether a drag waits for the pointer to move past the drag threshold.
    bool useDragThreshold = true;
    // Set by a handler that consumed the event.
    bool used = false;

    // The topmost raycast target under the pointer at this event.
    Ref<Node> pointerCurrentRaycast;
    // The node that took the press (pointer-down or click handler), and the raw target pressed.
    Ref<Node> pointerPress;
    Ref<Node> rawPointerPress;
    // The node receiving the drag events.
    Ref<Node> pointerDrag;
    // The node the pointer is over, for enter and exit.
    Ref<Node> pointerEnter;

    void Use() { used = true; }
};

}  // namespace engine
