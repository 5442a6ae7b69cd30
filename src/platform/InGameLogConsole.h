#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Node;
class Text;
}  // namespace engine

namespace platform {

// The in-game log console: a translucent panel over the top of the screen, drawn above every
// other canvas, with the newest lines of the engine's log at its bottom, each wrapped to the
// panel width and coloured by its level (errors red), rich-text colours inside a line shown as
// colours. Buttons filter all lines or errors only and clear the panel.
//
// Two switches hide it. The node's active flag is the build's switch: while the node is
// inactive the console does no work at all and hears no keys. While it is active the player
// hides and shows the panel with F1 or the backquote key (the backquote types into a focused
// text field instead). The panel lives on an overlay root of its own, since only a scene root
// can carry a canvas; the overlay survives scene loads and goes with this component.
//
// It reads the log only when a line arrived since the last frame, and then only the new lines.
// Touches pass through the panel to the game; only its buttons take them.
class InGameLogConsole : public engine::Component {
public:
    enum class Filter { All, Errors };

    static constexpr int SORTING_ORDER = 32767;
    static constexpr float FONT_SIZE = 28;
    // Lines the console remembers for re-filtering, as many as the log keeps.
    static constexpr std::size_t HISTORY_CAPACITY = engine::Log::RING_CAPACITY;

    void Show();
    void Hide();
    void Toggle();
    bool IsShown() const { return _shown; }

    void SetFilter(Filter filter);
    Filter CurrentFilter() const { return _filter; }
    // Empties the panel; the engine's log keeps its lines.
    void Clear();

    // The overlay root that carries the panel (null before the component woke).
    engine::Node* Overlay() const { return _overlay.Get(); }
    // The labels of the lines on the panel, top to bottom.
    std::vector<const engine::Text*> ShownLines() const;
    // How often the panel laid its lines out; it stays put while nothing new arrives.
    long long LayoutCount() const { return _layoutCount; }

    static engine::Color ColorFor(engine::LogLevel level);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct LineView {
        std::uint64_t sequence = 0;
        engine::Ref<engine::Node> node;
        float height = 0;
    };

    void BuildOverlay();
    engine::Button& AddToolbarButton(engine::Node& toolbar, const std::string& label, int slot);
    void HearKeysFrom(engine::EventSystem* events);
    void OnKey(engine::KeyCode key);
    void ApplyVisibility();
    void Pull();
    bool Passes(const engine::LogLine& line) const;
    // Gives views to the newest history lines from index `first` on, as many as fit.
    void ShowNewest(std::size_t first);
    // `scale`: screen pixels per canvas unit, which the line is measured at.
    static LineView CreateView(engine::Node& lines, const engine::LogLine& line, float scale);
    static void DropView(LineView& view);
    void RebuildViews();
    void Stack();
    void RefreshFilterButtons();

    engine::Ref<engine::Node> _overlay;
    engine::Ref<engine::Node> _lines;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Image> _allButton;
    engine::Ref<engine::Image> _errorsButton;
    std::deque<engine::LogLine> _history;
    // Oldest (top) first; only lines that fit on the panel have a view.
    std::deque<LineView> _views;
    std::uint64_t _seen = 0;
    bool _shown = true;
    bool _hasStarted = false;
    Filter _filter = Filter::All;
    std::shared_ptr<engine::EventSystem::KeyListener> _keys;
    long long _layoutCount = 0;
    float _layoutScale = 1;
};

}  // namespace platform
