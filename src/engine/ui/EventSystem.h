#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Component;
class Graphic;
class World;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
};

// Routes pointer, text and key input to UI nodes. Mouse and the first touch feed one pointer;
// input is queued (by the UI runtime from SDL, or by tests through the Inject calls) and handled
// in the world's input phase, in order:
//   down  → pointer-down to the topmost raycast target's nearest down handler (or click handler);
//   move  → once the pointer is `pixelDragThreshold` pixels from the press: begin-drag, then a
//           drag per move, to the nearest drag handler; moving past the threshold also cancels
//           the click, and the pressed node gets its pointer-up early when it is not the one
//           being dragged;
//   up    → pointer-up to the pressed node, click when released over the same handler and still
//           eligible, drop on the node under the pointer and end-drag to the dragged node.
// Enter and exit follow the node under the pointer. It is a service of its world: one event system
// routes a world's input at a time (`World::Events`).
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current world; null when there is none. For code without an object.
    static EventSystem* Current();
    // The event system of `component`'s own world; null while the component is not live or its
    // world has none.
    static EventSystem* Of(const Component& component);

    float pixelDragThreshold = 10;
    // Presses closer together than this (seconds) count as a double click.
    double multiClickTime = 0.3;

    // --- input, in screen pixels (origin lower-left, y up) ---------------------------------------
    void InjectPointerDown(Vector2 position);
    void InjectPointerMove(Vector2 position);
    void InjectPointerUp(Vector2 position);
    // The pointer left the screen (a finger lifted, the mouse left the window): hover ends.
    void InjectPointerLeave();
    void InjectScroll(Vector2 position, Vector2 amount);
    void InjectText(std::string utf8);
    void InjectKey(KeyCode key);
    // Handles the queued input now; the input phase calls it every frame.
    void Process();

    // --- queries -------------------------------------------------------------------------------
    // Raycast targets under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost raycast target under a screen point, or null.
    Node* RaycastTop(Vector2 screenPoint) const;
    bool IsPointerDown() const { return _pressed; }
    Vector2 PointerPosition() const { return _pointer.position; }
    const PointerEventData& Pointer() const { return _pointer; }
    bool IsPointerOverGameObject() const { return static_cast<bool>(_pointer.pointerEnter); }

    // --- keyboard focus ------------------------------------------------------------------------
    Node* CurrentSelected() const { return _selected.Get(); }
    void SetSelectedGameObject(Node* node);
    // Told when some widget wants text input on or off (the runtime starts SDL text input).
    void SetTextInputListener(std::function<void(bool)> listener) { _textInputListener = std::move(listener); }
    void RequestTextInput(bool on);

    // --- shortcuts ------------------------------------------------------------------------------
    // Every key also goes to these listeners, after the focused widget, whatever has focus. The
    // system holds a listener weakly: it hears keys for as long as the returned handle lives.
    using KeyListener = std::function<void(KeyCode)>;
    [[nodiscard]] std::shared_ptr<KeyListener> ListenKeys(KeyListener listener);
    // True when the focused node takes typed text (a printable shortcut key should then type).
    bool IsTextFocused() const;

private:
    enum class InputKind { Down, Move, Up, Leave, Scroll, Text, Key };
    struct Input {
        InputKind kind;
        Vector2 position;
        Vector2 amount;
        std::string text;
        KeyCode key = KeyCode::Return;
    };

    void HandleDown(Vector2 position);
    void HandleMove(Vector2 position);
    void HandleUp(Vector2 position);
    void HandleScroll(Vector2 position, Vector2 amount);
    void TellKeyListeners(KeyCode key);
    void UpdateHover(Node* target);
    void Relocate(Vector2 position);

    World& _world;
    int _hook = 0;
    std::deque<Input> _queue;
    PointerEventData _pointer;
    bool _pressed = false;
    bool _hasPosition = false;
    Ref<Node> _selected;
    // The node of the previous press, to count quick repeated presses as one multi-click.
    Ref<Node> _lastPress;
    std::function<void(bool)> _textInputListener;
    std::vector<std::weak_ptr<KeyListener>> _keyListeners;
    EventSystem* _previous = nullptr;
};

}  // namespace engine
