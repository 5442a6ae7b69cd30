/*
 * Shows recent engine log lines in a panel over the game, with buttons to filter and clear them.
 * While the console is shown, each update pulls lines newer than the last one seen into a bounded
 * history, builds text nodes for those that pass the filter, and stacks them upwards from the
 * panel's bottom edge. The history is the source for display: changing the filter, clearing or a
 * new canvas scale throws the nodes away and rebuilds them from it. The overlay is visible only
 * while the console is both switched on and enabled.
 */
#include "platform/InGameLogConsole.h"

#include <cmath>
#include <algorithm>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "platform/LogLineMarkup.h"

namespace platform {

namespace {

constexpr engine::Color PANEL_COLOR{0.04f, 0.05f, 0.08f, 0.78f};
constexpr engine::Color BUTTON_COLOR{0.24f, 0.26f, 0.32f, 0.95f};
constexpr engine::Color BUTTON_SELECTED_COLOR{0.28f, 0.50f, 0.86f, 1};
constexpr engine::Color LABEL_COLOR = engine::Color::White();
constexpr float LINE_GAP = 4;
constexpr float BUTTON_WIDTH = 180;
constexpr float BUTTON_HEIGHT = 64;
constexpr float BUTTON_GAP = 16;

// Sets a node's rectangle as insets from its parent's anchor area.
void Place(engine::Node& node, engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left, float right,
           float bottom, float top) {
    auto& t = node.Transform();
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.pivot = {0.5f, 0.5f};
    // With centred pivots, insets become a size change and a shift of the centre: equal insets of
    // 16 left and right shrink the width by 32 and shift nothing. A negative inset reaches outside
    // the anchor area.
    t.sizeDelta = {-(left + right), -(bottom + top)};
    t.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

}  // namespace

engine::Color InGameLogConsole::ColorFor(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return {0.78f, 0.80f, 0.84f, 1};
        case engine::LogLevel::Info: return engine::Color::White();
        case engine::LogLevel::Warning: return {1.0f, 0.78f, 0.30f, 1};
        case engine::LogLevel::Error: return {1.0f, 0.33f, 0.30f, 1};
    }
    return engine::Color::White();
}

void InGameLogConsole::Awake() { BuildOverlay(); }

void InGameLogConsole::BuildOverlay() {
    engine::World* world = GetWorld();
    if (world == nullptr) return;
    // The overlay is a separate scene root, not a child of this component's node, so OnDisable and
    // OnDestroy have to hide and destroy it explicitly.
    engine::Node& overlay = world->PersistentScene().CreateRoot("IngameDebugLogOverlay");
    _overlay = &overlay;
    overlay.SetActive(false);
    overlay.AddComponent<engine::CanvasScaler>();
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.sortingOrder = SORTING_ORDER;
    _canvas = &canvas;

    engine::Node& panel = overlay.CreateChild("Panel");
    Place(panel, {0, 0.6f}, {1, 1}, 16, 16, 16, 16);
    auto& background = panel.AddComponent<engine::Image>();
    background.SetColor(PANEL_COLOR);
    // The background does not take touches, so the game beneath stays playable.
    background.raycastTarget = false;

    engine::Node& toolbar = panel.CreateChild("Toolbar");
    // Both vertical anchors sit on the panel's top edge, so the insets alone give the height: 76 -
    // 12 = 64, a strip from 12 to 76 below the top.
    Place(toolbar, {0, 1}, {1, 1}, 16, 16, -BUTTON_HEIGHT - 12, 12);
    engine::Button& all = AddToolbarButton(toolbar, "All", 0);
    all.onClick.AddListener([this] { SetFilter(Filter::All); });
    _allButton = all.GetComponent<engine::Image>();
    engine::Button& errors = AddToolbarButton(toolbar, "Errors", 1);
    errors.onClick.AddListener([this] { SetFilter(Filter::Errors); });
    _errorsButton = errors.GetComponent<engine::Image>();
    AddToolbarButton(toolbar, "Clear", 2).onClick.AddListener([this] { Clear(); });
    RefreshFilterButtons();

    engine::Node& lines = panel.CreateChild("Lines");
    // The top inset is 64 + 36 = 100, which leaves 24 units between the toolbar and the lines.
    Place(lines, {0, 0}, {1, 1}, 16, 16, 12, BUTTON_HEIGHT + 36);
    lines.AddComponent<engine::RectMask2D>();
    _lines = &lines;
}

engine::Button& InGameLogConsole::AddToolbarButton(engine::Node& toolbar, const std::string& label, int slot) {
    engine::Node& node = toolbar.CreateChild("Btn" + label);
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 0.5f};
    t.pivot = {0, 0.5f};
    t.sizeDelta = {BUTTON_WIDTH, BUTTON_HEIGHT};
    // Slots run left to right from the toolbar's edge; slot 2 starts at 2 * (180 + 16) = 392.
    t.anchoredPosition = {static_cast<float>(slot) * (BUTTON_WIDTH + BUTTON_GAP), 0};
    auto& image = node.AddComponent<engine::Image>();
    image.SetColor(BUTTON_COLOR);
    auto& button = node.AddComponent<engine::Button>();
    button.targetGraphic = &image;

    engine::Node& caption = node.CreateChild("Text");
    Place(caption, {0, 0}, {1, 1}, 0, 0, 0, 0);
    auto& text = caption.AddComponent<engine::Text>();
    text.SetText(label);
    text.fontSize = 30;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.SetColor(LABEL_COLOR);
    text.raycastTarget = false;
    return button;
}

void InGameLogConsole::OnEnable() {
    HearKeysFrom(engine::EventSystem::Of(*this));
    ApplyVisibility();
}

void InGameLogConsole::OnDisable() {
    _keys.reset();
    if (engine::Node* overlay = _overlay.Get()) overlay->SetActive(false);
}

void InGameLogConsole::OnDestroy() {
    _keys.reset();
    if (engine::Node* overlay = _overlay.Get()) {
        overlay->SetActive(false);
        engine::Destroy(overlay);
    }
}

void InGameLogConsole::HearKeysFrom(engine::EventSystem* events) {
    if (events == nullptr) return;
    // The handler captures `this`, so the handle is dropped on disable and destroy. F1 toggles at
    // any time; the back quote is also a typed character and is ignored while a text field has
    // focus.
    _keys = events->ListenKeys([this, events](engine::KeyCode key) {
        if (key == engine::KeyCode::F1) Toggle();
        else if (key == engine::KeyCode::BackQuote && !events->IsTextFocused()) Toggle();
    });
}

void InGameLogConsole::Start() { _hasStarted = true; }

void InGameLogConsole::Update() {
    if (!_shown) return;
    // Line heights hold for one on-screen size; a resized window lays the lines out again.
    // The canvas may not have seen this frame's screen size yet.
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->ApplyScreen();
        if (canvas->ScaleFactor() != _layoutScale) {
            _layoutScale = canvas->ScaleFactor();
            RebuildViews();
        }
    }
    // Pulled after any rebuild, so new lines are measured at the current scale.
    Pull();
}

void InGameLogConsole::Show() {
    _shown = true;
    ApplyVisibility();
}

void InGameLogConsole::Hide() {
    _shown = false;
    ApplyVisibility();
}

void InGameLogConsole::Toggle() {
    if (_shown) Hide();
    else Show();
}

void InGameLogConsole::ApplyVisibility() {
    engine::Node* overlay = _overlay.Get();
    if (overlay == nullptr) return;
    const bool visible = _shown && IsActiveAndEnabled();
    overlay->SetActive(visible);
    // Shown again mid-game: catch up at once, so no stale frame is drawn. At start-up the first
    // update does it, after the main controller had its say on whether the console runs at all.
    if (visible && _hasStarted) Update();
}

void InGameLogConsole::SetFilter(Filter filter) {
    if (filter == _filter) return;
    _filter = filter;
    RefreshFilterButtons();
    RebuildViews();
}

// `_seen` is left alone, so lines already pulled do not come back after a clear.
void InGameLogConsole::Clear() {
    _history.clear();
    RebuildViews();
}

bool InGameLogConsole::Passes(const engine::LogLine& line) const {
    return _filter == Filter::All || line.level == engine::LogLevel::Error;
}

void InGameLogConsole::Pull() {
    const std::uint64_t last = engine::Log::LastSequence();
    if (last == _seen) return;
    std::vector<engine::LogLine> fresh = engine::Log::RecentSince(_seen);
    _seen = fresh.empty() ? last : fresh.back().sequence;
    if (fresh.empty()) return;
    for (engine::LogLine& line : fresh) _history.push_back(std::move(line));
    while (_history.size() > HISTORY_CAPACITY) _history.pop_front();
    // Index of the first new line: 50 in the history with 3 new gives 47. If trimming left fewer
    // lines than arrived, the minimum makes it 0 instead of wrapping below zero.
    ShowNewest(_history.size() - std::min(fresh.size(), _history.size()));
}

void InGameLogConsole::ShowNewest(std::size_t first) {
    engine::Node* lines = _lines.Get();
    if (lines == nullptr) return;
    // Views only for the newest lines that can reach the panel, however many arrived.
    const float room = lines->Transform().rect().height;
    float used = 0;
    std::vector<LineView> fresh;
    // Walks from the newest line back to `first`. The line that crosses the limit still gets a
    // view: with room for 100 and 40 per line, three are built and the top one is clipped.
    for (std::size_t i = _history.size(); i-- > first && used < room;) {
        if (!Passes(_history[i])) continue;
        fresh.push_back(CreateView(*lines, _history[i], _layoutScale));
        used += fresh.back().height + LINE_GAP;
    }
    // Collected newest first, appended in reverse: `_views` stays oldest first, as Stack expects.
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) _views.push_back(std::move(*it));
    Stack();
}

InGameLogConsole::LineView InGameLogConsole::CreateView(engine::Node& lines, const engine::LogLine& line,
                                                        float scale) {
    // Written this way to catch NaN as well as zero and negatives, because the scale is a divisor
    // below.
    if (!(scale > 0)) scale = 1;
    engine::Node& node = lines.CreateChild("Line");
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    // Anchored along the bottom edge with the pivot at the bottom left, so the y set by Stack is
    // the line's lower edge.
    t.pivot = {0, 0};
    auto& text = node.AddComponent<engine::Text>();
    const engine::Color color = ColorFor(line.level);
    text.fontSize = FONT_SIZE;
    text.alignment = engine::TextAnchor::UpperLeft;
    text.horizontalOverflow = engine::HorizontalWrapMode::Wrap;
    text.raycastTarget = false;
    text.SetColor(color);
    text.SetText(LogLineMarkup::Build(line.text, color));
    // Measured at the size it is drawn: glyph widths do not scale exactly with the font size, so
    // a line measured at canvas size can wrap into more rows on screen.
    engine::TextSettings settings;
    settings.pixelSize = std::max(1, static_cast<int>(std::lround(FONT_SIZE * scale)));
    settings.fontSizeUnits = FONT_SIZE;
    settings.wrap = true;
    settings.wrapWidth = std::max(1, static_cast<int>(std::floor(lines.Transform().rect().width * scale)));
    // Converted from pixels back to canvas units and rounded up so the last row is not cut: 50
    // pixels at scale 1.5 become 34 units.
    const float height = std::ceil(engine::MeasureText(text.text(), settings).y / scale);
    t.sizeDelta = {0, height};
    return LineView{line.sequence, &node, height};
}

void InGameLogConsole::DropView(LineView& view) {
    if (engine::Node* node = view.node.Get()) {
        // Out of sight now; the node itself goes at the end of the frame.
        node->SetActive(false);
        engine::Destroy(node);
    }
}

void InGameLogConsole::RebuildViews() {
    for (LineView& view : _views) DropView(view);
    _views.clear();
    ShowNewest(0);
}

void InGameLogConsole::Stack() {
    ++_layoutCount;
    engine::Node* lines = _lines.Get();
    if (lines == nullptr) return;
    const float room = lines->Transform().rect().height;
    // Newest at the bottom; a line that starts above the top is dropped, the top one is clipped.
    float y = 0;
    std::size_t kept = 0;
    for (auto it = _views.rbegin(); it != _views.rend() && y < room; ++it, ++kept) {
        if (engine::Node* node = it->node.Get()) node->Transform().anchoredPosition = {0, y};
        y += it->height + LINE_GAP;
    }
    // The oldest views are at the front: with 5 views and 3 kept, the first two go. Their lines
    // remain in the history.
    while (_views.size() > kept) {
        DropView(_views.front());
        _views.pop_front();
    }
}

void InGameLogConsole::RefreshFilterButtons() {
    if (engine::Image* all = _allButton.Get()) {
        all->SetColor(_filter == Filter::All ? BUTTON_SELECTED_COLOR : BUTTON_COLOR);
    }
    if (engine::Image* errors = _errorsButton.Get()) {
        errors->SetColor(_filter == Filter::Errors ? BUTTON_SELECTED_COLOR : BUTTON_COLOR);
    }
}

// Returned oldest first. The pointers belong to the line nodes, which a later update, filter
// change or clear may destroy, so they must not be kept.
std::vector<const engine::Text*> InGameLogConsole::ShownLines() const {
    std::vector<const engine::Text*> shown;
    for (const LineView& view : _views) {
        if (const engine::Node* node = view.node.Get()) {
            if (const auto* text = node->GetComponent<engine::Text>()) shown.push_back(text);
        }
    }
    return shown;
}

}  // namespace platform
