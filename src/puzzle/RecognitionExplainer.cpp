/*
 * Builds a designer's overlay on the first Update and rewrites its text after each judged drawing.
 * Build creates the text panel first, then the target outline and hint markers, and finally
 * subscribes to the controller's OnJudged. From then on data flows one way: the judgement arrives
 * in ShowJudgement, Explain turns it into rich text, and the panel shows it. Without a controller
 * or a loaded puzzle only the panel is made, which is where a load error appears.
 */
#include "puzzle/RecognitionExplainer.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/GameController.h"
#include "puzzle/PuzzleJudgement.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/UILineRenderer.h"

namespace {

constexpr engine::Color TARGET_LINE{0.85f, 0.15f, 0.75f, 0.9f};
constexpr engine::Color MARKER{0.85f, 0.15f, 0.75f, 1};
constexpr engine::Color PANEL_BACK{1, 1, 1, 0.86f};
constexpr engine::Color INK{0.18f, 0.16f, 0.2f, 1};

// `format` must consume exactly one double. NaN becomes "n/a", and anything longer than 31
// characters is cut to fit the buffer.
std::string Fixed(float value, const char* format) {
    if (std::isnan(value)) return "n/a";
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    return text;
}

std::string Verdict(bool passed, const std::string& line) {
    return std::string(passed ? "<color=#2e7d32>" : "<color=#c62828>") + (passed ? "PASS  " : "FAIL  ") + line + "</color>";
}

// Both anchors sit on the parent's lower-left corner, so the position is measured from there and
// sizeDelta is the full size, independent of the parent's.
engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = centre;
    t.sizeDelta = size;
    return node;
}

}  // namespace

std::string RecognitionExplainer::Explain(const PuzzleJudgement& j) {
    std::string text = std::string("<b>") + (j.accepted ? "<color=#2e7d32>Accepted</color>" : "<color=#c62828>Rejected</color>") + "</b>\n";
    const std::string pattern = j.pattern.empty() ? "no pattern" : j.pattern;
    if (j.rival) {
        text += Verdict(false, "shape " + pattern + "  " + Fixed(j.score, "%.2f") + " is a rival of this level") + "\n";
    } else {
        // The sign follows `recognised`, not the rounded digits: a score of 0.699 refused at 0.70
        // prints as "0.70 < 0.70".
        text += Verdict(j.recognised, "shape " + pattern + "  " + Fixed(j.score, "%.2f") + (j.recognised ? " >= " : " < ") +
                                          Fixed(j.scoreThreshold, "%.2f")) + "\n";
    }
    // Position shares are fractions shown as whole percentages, so 0.834 reads "83%"; size stays a
    // plain ratio with two decimals.
    text += Verdict(j.PosPassed(), "inside target " + Fixed(j.pos * 100, "%.0f") + "% (needs " + Fixed(j.posThreshold * 100, "%.0f") + "%)") + "\n";
    text += Verdict(j.SizePassed(), std::string("size by ") + PuzzleJudgement::MeasureName(j.sizeMeasure) + " " + Fixed(j.size, "%.2f") +
                                        " (needs " + Fixed(j.sizeThreshold, "%.2f") + ")");
    return text;
}

const std::string& RecognitionExplainer::PanelText() const {
    // The return value is a reference, so the empty string needs static storage to outlive the
    // call.
    static const std::string none;
    return _panel ? _panel->text() : none;
}

void RecognitionExplainer::Update() {
    if (!_built) Build();
}

void RecognitionExplainer::Build() {
    // Set before any early return, so Build is never retried: Controller and LoadError must be in
    // place before the first Update, and later changes to them are not picked up.
    _built = true;
    engine::Node& node = GetNode();

    // The panel keeps clear of the target: at the bottom (above the HUD's buttons) when the
    // target is in the upper half, under the HUD's top bar otherwise.
    GameController* judge = Controller.Get();
    // Averages the corners' y, where 0 is the bottom and 1 the top: corners at 0.2, 0.2, 0.6 and
    // 0.6 give 0.4, a low target, so the panel goes to the top. With no target the value stays 1
    // and the panel goes to the bottom.
    float targetV = 1;
    if (judge != nullptr && !judge->NormalizedTarget().empty()) {
        float sum = 0;
        for (const engine::Vector2& corner : judge->NormalizedTarget()) sum += corner.y;
        targetV = sum / static_cast<float>(judge->NormalizedTarget().size());
    }
    engine::Node& panelBack = Box(node, "Panel", {540, targetV >= 0.5f ? 440.0f : 1525.0f}, {1000, 250});
    panelBack.AddComponent<engine::Image>().SetColor(PANEL_BACK);
    panelBack.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Node& textNode = panelBack.CreateChild("Text");
    textNode.Transform().anchorMin = {0, 0};
    textNode.Transform().anchorMax = {1, 1};
    // With stretched anchors a negative sizeDelta is an inset: the text area is 960 x 226 inside
    // the 1000 x 250 panel.
    textNode.Transform().sizeDelta = {-40, -24};
    auto& text = textNode.AddComponent<engine::Text>();
    text.fontSize = 36;
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.SetColor(INK);
    text.raycastTarget = false;
    text.SetText(LoadError.empty() ? "<b>Recognition explainer</b>\nDraw to see which test decides." : "<color=#c62828><b>Level not loaded</b>\n" + LoadError + "</color>");
    _panel = &text;

    GameController* controller = Controller.Get();
    if (controller == nullptr || controller->Puzzle() == nullptr) return;

    engine::Node& lineNode = node.CreateChild("Target");
    lineNode.Transform().anchorMin = {0, 0};
    lineNode.Transform().anchorMax = {1, 1};
    lineNode.Transform().sizeDelta = {0, 0};
    auto& line = lineNode.AddComponent<UILineRenderer>();
    // The outline is in normalised coordinates, so the line has to scale them by its node, which
    // is stretched over the whole parent.
    line.relativeSize = true;
    line.LineThickness = 6;
    line.SetColor(TARGET_LINE);
    line.raycastTarget = false;
    std::vector<engine::Vector2> outline = controller->NormalizedTarget();
    // Repeats the first corner to close the polygon: four corners become five points.
    if (!outline.empty()) outline.push_back(outline.front());
    line.Points = outline;
    _target = &line;

    if (const auto& hints = controller->Puzzle()->HintPoints()) {
        int index = 0;
        for (const engine::Vector2& point : *hints) {
            engine::Node& marker = node.CreateChild("HintMarker" + std::to_string(++index));
            // The index was raised just above, so 1 is the first way-point; its larger marker
            // shows where the hint path starts.
            marker.Transform().sizeDelta = index == 1 ? engine::Vector2{26, 26} : engine::Vector2{16, 16};
            marker.Transform().localEulerAngles = {0, 0, 45};
            auto& image = marker.AddComponent<engine::Image>();
            image.SetColor(MARKER);
            image.raycastTarget = false;
            // Hint points are set as world positions, unlike the normalised outline.
            marker.Transform().SetPosition({point.x, point.y, 0});
        }
    }
    engine::Ref<RecognitionExplainer> self = this;
    // The listener holds a handle and tests it on each call, since the controller's event can
    // outlive this component.
    controller->OnJudged.AddListener([self](const PuzzleJudgement& judgement) {
        if (self) self->ShowJudgement(judgement);
    });
    controller->ExplainRejections = true;
}

void RecognitionExplainer::ShowJudgement(const PuzzleJudgement& judgement) {
    if (_panel) _panel->SetText(Explain(judgement));
}
