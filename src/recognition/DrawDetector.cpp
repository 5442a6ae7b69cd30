#include "recognition/DrawDetector.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"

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
    _mainCamera = &engine::Camera::MainOf(*this);
    UpdateLines();
}

void DrawDetector::OnEnable() {
    // Switching only the component off and on leaves the routine running: its result still comes.
    if (!_isProcessingResult || _finishDrag.IsRunning()) return;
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
    const engine::Camera& camera = _mainCamera ? *_mainCamera : engine::Camera::MainOf(*this);
    const engine::Vector3 w = camera.ScreenToWorldPoint(engine::Vector3{screenPosition.x, screenPosition.y, 0});
    std::unique_ptr<engine::Node> effect = drawEffect();
    if (!effect) return;
    // Lying on the stroke, an effect must not catch the press that starts the next one.
    for (engine::Graphic* graphic : effect->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
    // UI effects draw only inside a canvas: they go on top of the surface's own UI tree.
    engine::Node* root = &GetNode();
    while (root->Parent() != nullptr) root = root->Parent();
    engine::Node* spawned = nullptr;
    if (root != &GetNode()) {
        spawned = &root->AddChild(std::move(effect));
    } else {
        engine::Scene* scene = GetNode().GetScene();
        spawned = &(scene ? *scene : GetWorld()->ActiveScene()).AddRoot(std::move(effect));
    }
    spawned->Transform().localEulerAngles = engine::Vector3{0, 0, 0};
    spawned->Transform().SetPosition(engine::Vector3{w.x, w.y, 0});
    _effects.emplace_back(spawned);
}

void DrawDetector::Update() {
    std::erase_if(_effects, [](const engine::Ref<engine::Node>& effect) {
        engine::Node* node = effect.Get();
        if (node == nullptr) return true;
        const auto systems = node->GetComponentsInChildren<engine::ParticleSystem>(true);
        if (systems.empty()) return true;  // nothing tells when it is done: left to its template
        const bool finished =
            std::none_of(systems.begin(), systems.end(), [](const engine::ParticleSystem* p) { return p->IsAlive(); });
        if (finished) engine::Destroy(node);
        return finished;
    });
}

void DrawDetector::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!Accepts()) return;
    // A stroke cut short by disabling drawing never reached the recogniser; starting the next
    // one on top of it would judge two unrelated strokes as one.
    dataLine->points.clear();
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
    _finishDrag = StartRoutine(FinishDrag(eventData.position));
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
        try {
            result = recognizer->Recognize(data, !fixedArea);
        } catch (const std::exception& error) {
            // Left unanswered, the surface would stay busy and ignore every later stroke.
            engine::Log::Error(std::string("DrawDetector: recognition failed: ") + error.what());
            result = RecognitionResult::Empty();
        }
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
