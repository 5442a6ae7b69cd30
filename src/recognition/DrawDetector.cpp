#include "recognition/DrawDetector.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Camera.h"

namespace {

constexpr int MIN_LINES_LIMIT = 1;
constexpr int MAX_LINES_LIMIT = 10;

float Fraction(float value, float start, float size) {
    if (size == 0.0f) return 0.0f;
    return std::clamp((value - start) / size, 0.0f, 1.0f);
}

}  // namespace

void DrawDetector::SetMinLines(int value) { minLines = std::clamp(value, MIN_LINES_LIMIT, MAX_LINES_LIMIT); }
void DrawDetector::SetMaxLines(int value) { maxLines = std::clamp(value, MIN_LINES_LIMIT, MAX_LINES_LIMIT); }

void DrawDetector::OnValidate() {
    if (maxLines < minLines) maxLines = minLines;
}

void DrawDetector::Start() {
    if (line) {
        line->relativeSize = true;
        line->LineList = false;
    }
    rectTransform = &Transform();
    _mainCamera = &engine::Camera::Main();
    UpdateLines();
}

void DrawDetector::OnDisable() {
    if (!_isProcessingResult) return;
    _isProcessingResult = false;
    ClearLines();
}

void DrawDetector::UpdateLines() {
    if (!line) return;
    line->Points = std::vector<engine::Vector2>{};
    line->SetVerticesDirty();
    std::vector<engine::Vector2> normalised;
    normalised.reserve(dataLine->points.size());
    for (const engine::Vector2 p : dataLine->points) normalised.push_back(RealToLine(p));
    line->Points = std::move(normalised);
    line->SetVerticesDirty();
}

engine::Vector2 DrawDetector::RealToLine(engine::Vector2 position) const {
    const engine::RectTransform& t = rectTransform ? *rectTransform : Transform();
    // The camera maps screen to world as the identity, so the screen point is a world point.
    const engine::Vector3 local = t.InverseTransformPoint(engine::Vector3{position.x, position.y, 0});
    const engine::Rect r = t.rect();
    return {Fraction(local.x, r.xMin(), r.width), Fraction(local.y, r.yMin(), r.height)};
}

void DrawDetector::ClearLines() {
    dataLine->points.clear();
    UpdateLines();
}

void DrawDetector::OnPointerClick(engine::PointerEventData& /*eventData*/) {}

void DrawDetector::SpawnEffect(engine::Vector2 screenPosition) {
    const engine::Camera& camera = _mainCamera ? *_mainCamera : engine::Camera::Main();
    const engine::Vector3 w = camera.ScreenToWorldPoint(engine::Vector3{screenPosition.x, screenPosition.y, 0});
    engine::Scene* scene = GetNode().GetScene();
    if (!scene) return;
    engine::Node& effect = engine::Instantiate(drawEffect, *scene);
    effect.Transform().SetPosition(engine::Vector3{w.x, w.y, 0});
}

void DrawDetector::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!Accepts()) return;
    dataLine->points.push_back(eventData.position);
    UpdateLines();
    // The first effect marks the start; it does not count towards the trail's timing.
    if (drawEffect) SpawnEffect(eventData.position);
}

void DrawDetector::OnDrag(engine::PointerEventData& eventData) {
    if (!Accepts()) return;
    if (drawEffect) {
        _currentTime += engine::Time::DeltaTime();
        if (_currentTime - _lastEffectTime > effectDelay) {
            SpawnEffect(eventData.position);
            _lastEffectTime = _currentTime;
        }
    }
    dataLine->points.push_back(eventData.position);
    UpdateLines();
}

void DrawDetector::OnEndDrag(engine::PointerEventData& eventData) {
    if (!Accepts()) return;
    _currentTime = 0.0f;
    _lastEffectTime = 0.0f;
    _isProcessingResult = true;
    StartRoutine(FinishDrag(eventData.position));
}

engine::Routine DrawDetector::FinishDrag(engine::Vector2 endPosition) {
    dataLine->points.push_back(FixedPosition(endPosition));
    UpdateLines();
    GestureData data;
    data.lines.push_back(dataLine);
    if (fixedArea) {
        auto normalised = std::make_shared<GestureLine>();
        normalised->closedLine = dataLine->closedLine;
        for (const engine::Vector2 p : dataLine->points) normalised->points.push_back(RealToLine(p));
        data.lines = {normalised};
    }
    std::shared_ptr<const RecognitionResult> result;
    if (recognizer) {
        result = recognizer->Recognize(data, !fixedArea);
    } else {
        // The judge never leaves drawing on without a recogniser; if it does, nothing matched.
        engine::Log::Error("DrawDetector: a stroke ended with no recognizer set");
        result = RecognitionResult::Empty();
    }
    co_await engine::Until{[&result] { return result != nullptr; }};

    if (result != RecognitionResult::Empty() && result->gesture && result->score.score() >= scoreToAccept) {
        OnRecognize.Invoke(result);
        _isProcessingResult = false;
    } else {
        _isProcessingResult = false;
        OnRecognize.Invoke(RecognitionResult::Empty());
    }
    ClearLines();
    co_await engine::NextFrame{};
}
