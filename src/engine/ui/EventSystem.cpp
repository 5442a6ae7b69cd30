/*
 * Turns queued pointer, scroll, text and key input into handler calls on UI nodes. The Inject
 * calls append to one queue, which the input phase drains in arrival order after bringing the
 * layout up to date. Presses, moves, releases and scrolls are hit-tested against the graphics of
 * the root canvases; text and keys go to the selected node. One pointer record carries press,
 * hover and drag state between inputs, so a release acts on what the press and moves before it
 * stored.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiWalk.h"

namespace engine {

// The earlier event system is read in the initialiser list, before SetEvents replaces it, so that
// the destructor can put it back.
EventSystem::EventSystem(World& world) : _world(world), _previous(world.Events()) {
    _world.SetEvents(this);
    _pointer.pointerId = -1;
    _hook = _world.AddHook(FramePhase::Input, [this] { Process(); }, "EventSystem");
}

EventSystem::~EventSystem() {
    _world.RemoveHook(_hook);
    // Restores the earlier system only while this one is still installed; a system set later stays
    // in place.
    if (_world.Events() == this) _world.SetEvents(_previous);
}

EventSystem* EventSystem::Current() {
    World* world = World::TryCurrent();
    return world != nullptr ? world->Events() : nullptr;
}

EventSystem* EventSystem::Of(const Component& component) {
    World* world = component.GetWorld();
    return world != nullptr ? world->Events() : nullptr;
}

void EventSystem::InjectPointerDown(Vector2 position) { _queue.push_back(Input{InputKind::Down, position, {}, {}}); }
void EventSystem::InjectPointerMove(Vector2 position) { _queue.push_back(Input{InputKind::Move, position, {}, {}}); }
void EventSystem::InjectPointerUp(Vector2 position) { _queue.push_back(Input{InputKind::Up, position, {}, {}}); }
void EventSystem::InjectPointerLeave() { _queue.push_back(Input{InputKind::Leave, {}, {}, {}}); }
void EventSystem::InjectScroll(Vector2 position, Vector2 amount) {
    _queue.push_back(Input{InputKind::Scroll, position, amount, {}});
}
void EventSystem::InjectText(std::string utf8) { _queue.push_back(Input{InputKind::Text, {}, {}, std::move(utf8)}); }
void EventSystem::InjectKey(KeyCode key) { _queue.push_back(Input{InputKind::Key, {}, {}, {}, key}); }

void EventSystem::Process() {
    if (_queue.empty()) return;
    // Hits must see this frame's layout, as the player sees the last drawn frame.
    LayoutRebuilder::RebuildDirty(_world);
    for (Canvas* canvas : Canvas::RootCanvases(_world)) canvas->ApplyScreen();
    // Input that a handler injects is handled in this same loop. Each item leaves the queue before
    // its dispatch, so a nested Process call cannot handle it twice.
    while (!_queue.empty()) {
        Input input = std::move(_queue.front());
        _queue.pop_front();
        switch (input.kind) {
            case InputKind::Down: HandleDown(input.position); break;
            case InputKind::Move: HandleMove(input.position); break;
            case InputKind::Up: HandleUp(input.position); break;
            case InputKind::Leave: UpdateHover(nullptr); break;
            case InputKind::Scroll: HandleScroll(input.position, input.amount); break;
            case InputKind::Text:
                ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(),
                                                          [&](ITextInputHandler& h) { h.OnTextInput(input.text); });
                break;
            case InputKind::Key:
                ExecuteEvents::Execute<ITextInputHandler>(_selected.Get(),
                                                          [&](ITextInputHandler& h) { h.OnKeyDown(input.key); });
                TellKeyListeners(input.key);
                break;
        }
    }
}

std::shared_ptr<EventSystem::KeyListener> EventSystem::ListenKeys(KeyListener listener) {
    auto handle = std::make_shared<KeyListener>(std::move(listener));
    _keyListeners.push_back(handle);
    return handle;
}

void EventSystem::TellKeyListeners(KeyCode key) {
    std::erase_if(_keyListeners, [](const std::weak_ptr<KeyListener>& l) { return l.expired(); });
    // A listener may subscribe or drop others while it runs; the ones alive now are told.
    std::vector<std::shared_ptr<KeyListener>> alive;
    for (const auto& listener : _keyListeners) {
        if (auto locked = listener.lock()) alive.push_back(std::move(locked));
    }
    // The strong copies keep each callback alive through the round: one whose handle is dropped by
    // an earlier listener still hears this key, and one added meanwhile waits for the next.
    for (const auto& listener : alive) (*listener)(key);
}

bool EventSystem::IsTextFocused() const {
    Node* selected = _selected.Get();
    return selected != nullptr && selected->GetComponentInParent<ITextInputHandler>() != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvases(_world)) {
        WalkCanvas(*canvas, [&](const UiNodeState& state) {
            if (!state.blocksRaycasts) return;
            for (const auto& component : state.node->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic == nullptr || !graphic->raycastTarget || graphic->IsDestroyPending() ||
                    !graphic->Enabled()) {
                    continue;
                }
                // A maskable graphic is tested against the mask clip, any other against the canvas
                // clip; a point outside that clip never reaches Raycast.
                const auto& clip = graphic->IsMaskable() ? state.maskClip : state.canvasClip;
                if (!InsideClip(clip, p) || !graphic->Raycast(p)) continue;
                hits.push_back(RaycastResult{graphic, state.node});
            }
        });
    }
    // Later in drawing order is nearer the player.
    return std::vector<RaycastResult>(hits.rbegin(), hits.rend());
}

Node* EventSystem::RaycastTop(Vector2 p) const {
    const auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().node;
}

void EventSystem::Relocate(Vector2 position) {
    _pointer.delta = _hasPosition ? position - _pointer.position : Vector2{};
    _pointer.position = position;
    _hasPosition = true;
    _pointer.used = false;
}

void EventSystem::UpdateHover(Node* target) {
    Node* old = _pointer.pointerEnter.Get();
    if (old == target) return;
    // Exit the old chain up to the common ancestor, enter the new one down from it.
    Node* common = nullptr;
    // Finds the lowest node in both chains. Going from root/list/row to root/button, the common
    // node is root: row and list get exit, then button gets enter, and root hears nothing. A null
    // target has no common node, so the exits run up to the root.
    for (Node* a = old; a != nullptr && common == nullptr; a = a->Parent()) {
        for (Node* b = target; b != nullptr; b = b->Parent()) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    for (Node* n = old; n != nullptr && n != common; n = n->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(_pointer); });
    }
    // Set between the two rounds: exit handlers still see the old node in pointerEnter, enter
    // handlers the new one.
    _pointer.pointerEnter = target;
    std::vector<Node*> entering;
    for (Node* n = target; n != nullptr && n != common; n = n->Parent()) entering.push_back(n);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(_pointer); });
    }
}

void EventSystem::SetSelectedGameObject(Node* node) {
    Node* old = _selected.Get();
    if (old == node) return;
    // Stored before the callbacks run, so a handler asking for the selection sees the new node,
    // and one selecting that node again returns at once instead of recursing.
    _selected = node;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::RequestTextInput(bool on) {
    if (_textInputListener) _textInputListener(on);
}

void EventSystem::HandleDown(Vector2 position) {
    if (_pressed) HandleUp(_pointer.position);  // a lost release: finish the old press first
    Relocate(position);
    Node* hit = RaycastTop(position);
    _pointer.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    _pressed = true;
    _pointer.pressPosition = position;
    _pointer.eligibleForClick = true;
    _pointer.useDragThreshold = true;
    _pointer.dragging = false;
    _pointer.delta = Vector2{};

    // Pressing anywhere but the focused widget takes the focus away.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != _selected.Get()) SetSelectedGameObject(nullptr);

    // The node that takes the pointer-down becomes the pressed node. When none does, the nearest
    // click handler is used, so a widget that handles only clicks can still be clicked.
    Node* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = _world.Now();
    // The interval runs from press to press. With the default 0.3 s, presses at 1.0, 1.2 and 1.4
    // on one node count 1, 2 and 3, and one at 1.8 starts again at 1. The pointer-down callbacks
    // have already run and saw the previous count.
    if (pressed != nullptr && pressed == _lastPress.Get() && now - _pointer.clickTime < multiClickTime) {
        ++_pointer.clickCount;
    } else {
        _pointer.clickCount = 1;
    }
    _pointer.clickTime = now;
    _pointer.pointerPress = pressed;
    _pointer.rawPointerPress = hit;
    Node* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    _pointer.pointerDrag = drag;
    // Runs last, so the handler sees the press fully set up and can clear useDragThreshold to let
    // the next move start the drag.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
}

void EventSystem::HandleMove(Vector2 position) {
    Relocate(position);
    Node* hit = RaycastTop(position);
    _pointer.pointerCurrentRaycast = hit;
    UpdateHover(hit);
    if (!_pressed) return;
    // The limit is inclusive: with the default of 10 pixels, a press at (100, 100) moved to (106,
    // 108) is exactly 10 away and passes. With useDragThreshold off, the first move passes
    // whatever its length.
    const bool pastThreshold = !_pointer.useDragThreshold ||
                               Vector2::Distance(_pointer.pressPosition, position) >= pixelDragThreshold;
    // A press that wanders off is a drag or nothing, never a tap.
    if (pastThreshold) _pointer.eligibleForClick = false;
    Node* drag = _pointer.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!_pointer.dragging && pastThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
        _pointer.dragging = true;
    }
    if (!_pointer.dragging) return;
    Node* pressed = _pointer.pointerPress.Get();
    if (pressed != nullptr && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        // Clearing the pressed node keeps HandleUp from sending it a second pointer-up or a click.
        _pointer.pointerPress.Reset();
        _pointer.rawPointerPress.Reset();
    }
    // Read again through the weak handle, since the begin-drag or pointer-up handlers may have
    // destroyed the node.
    if (Node* target = _pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(_pointer); });
    }
}

void EventSystem::HandleUp(Vector2 position) {
    if (!_pressed) return;
    // A release away from the last reported position moves there first, so drags end where
    // the pointer lifted.
    if (!_hasPosition || !(position == _pointer.position)) HandleMove(position);
    Relocate(position);
    _pointer.delta = Vector2{};
    Node* hit = RaycastTop(position);
    _pointer.pointerCurrentRaycast = hit;
    Node* pressed = _pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    Node* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The pressed node must also be the nearest click handler under the release. If a child took
    // the pointer-down and only its parent handles clicks, no click is sent.
    if (pressed != nullptr && pressed == clickHandler && _pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    if (_pointer.dragging) {
        // Drop comes before end-drag, and both before the reset below, so the drop handler can
        // still read from pointerDrag what was dragged.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(_pointer); });
        ExecuteEvents::Execute<IEndDragHandler>(_pointer.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    _pressed = false;
    _pointer.eligibleForClick = false;
    _pointer.dragging = false;
    _pointer.rawPointerPress.Reset();
    _pointer.pointerDrag.Reset();
    _lastPress = pressed;
    _pointer.pointerPress.Reset();
    // A release at the last reported position skips HandleMove, so hover is brought up to date
    // here.
    UpdateHover(hit);
}

void EventSystem::HandleScroll(Vector2 position, Vector2 amount) {
    Relocate(position);
    Node* hit = RaycastTop(position);
    // Handlers get a copy whose delta is the scroll amount, which leaves the pointer's own
    // movement delta intact; what they write to the copy is not kept.
    PointerEventData scroll = _pointer;
    scroll.delta = amount;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(scroll); });
}

}  // namespace engine
