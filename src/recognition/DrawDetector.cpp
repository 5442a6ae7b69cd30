#include "recognition/DrawDetector.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Graphic.h"
#include "recognition/GestureData.h"

namespace {

::Vector2 ToGesture(engine::Vector2 p) { return ::Vector2{p.x, p.y}; }

float Fraction(float value, float min, float size) {
    if (size == 0.0f) return 0.0f;
    return std::clamp((value - min) / size, 0.0f, 1.0f);
}

}  // namespace

void DrawDetector::SetMinLines(int value) { minLines = std::clamp(value, 1, 10); }

void DrawDetector::SetMaxLines(int value) { maxLines = std::clamp(value, 1, 10); }

void DrawDetector::OnValidate() { maxLines = std::max(maxLines, minLines); }

void DrawDetector::Start() {
    if (UILineRenderer* shown = line.Get()) {
        shown->relativeSize = true;
        shown->LineList = false;
    }
    _mainCamera = &engine::Camera::Main();
    UpdateLines();
}

void DrawDetector::OnEnable() {
    // Hiding the surface stops the routine that would have delivered the result; without this
    // the surface would ignore every stroke once it is shown again.
    if (!_isProcessingResult || _finishDrag.IsRunning()) return;
    _isProcessingResult = false;
    ClearLines();
}

engine::Vector2 DrawDetector::RealToLine(engine::Vector2 position) const {
    const engine::RectTransform& surface = Transform();
    const engine::Vector3 local = surface.InverseTransformPoint(engine::Vector3{position.x, position.y, 0.0f});
    const engine::Rect r = surface.rect();
    return engine::Vector2{Fraction(local.x, r.xMin(), r.width), Fraction(local.y, r.yMin(), r.height)};
}

void DrawDetector::UpdateLines() {
    UILineRenderer* shown = line.Get();
    if (shown == nullptr) return;
    shown->Points.clear();
    shown->SetVerticesDirty();
    std::vector<engine::Vector2> normalised;
    normalised.reserve(dataLine->points.size());
    for (const ::Vector2& p : dataLine->points) normalised.push_back(RealToLine(engine::Vector2{p.x, p.y}));
    shown->Points = std::move(normalised);
    shown->SetVerticesDirty();
}

void DrawDetector::ClearLines() {
    dataLine->points.clear();
    UpdateLines();
}

void DrawDetector::AddPoint(engine::Vector2 screenPosition) {
    dataLine->points.push_back(ToGesture(screenPosition));
    UpdateLines();
}

void DrawDetector::SpawnEffect(engine::Vector2 screenPosition) {
    const engine::Camera& camera = _mainCamera != nullptr ? *_mainCamera : engine::Camera::Main();
    const engine::Vector3 world = camera.ScreenToWorldPoint(engine::Vector3{screenPosition.x, screenPosition.y, 0.0f});
    std::unique_ptr<engine::Node> effect = drawEffect();
    if (!effect) return;
    // Lying on the stroke, an effect must not catch the press that starts the next one.
    for (engine::Graphic* graphic : effect->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;
    // UI effects draw only inside a canvas: they go to the top of the surface's own UI tree.
    engine::Node* root = &GetNode();
    while (root->Parent() != nullptr) root = root->Parent();
    engine::Node* spawned = nullptr;
    if (root != &GetNode()) {
        spawned = &root->AddChild(std::move(effect));
    } else {
        engine::Scene* scene = GetNode().GetScene();
        spawned = &(scene != nullptr ? *scene : engine::World::Current().ActiveScene()).AddRoot(std::move(effect));
    }
    spawned->Transform().localEulerAngles = engine::Vector3{0.0f, 0.0f, 0.0f};
    spawned->Transform().SetPosition(engine::Vector3{world.x, world.y, 0.0f});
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

void DrawDetector::OnPointerClick(engine::PointerEventData& /*eventData*/) {}

void DrawDetector::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!CanHandleStroke()) return;
    // A stroke cut short by disabling drawing never reached the recogniser; starting the next
    // one on top of it would judge two unrelated strokes as one.
    dataLine->points.clear();
    AddPoint(eventData.position);
    if (drawEffect) SpawnEffect(eventData.position);
}

void DrawDetector::OnDrag(engine::PointerEventData& eventData) {
    if (!CanHandleStroke()) return;
    if (drawEffect) {
        _currentTime += engine::Time::DeltaTime();
        if (_currentTime - _lastEffectTime > effectDelay) {
            SpawnEffect(eventData.position);
            _lastEffectTime = _currentTime;
        }
    }
    AddPoint(eventData.position);
}

void DrawDetector::OnEndDrag(engine::PointerEventData& eventData) {
    if (!CanHandleStroke()) return;
    _currentTime = 0.0f;
    _lastEffectTime = 0.0f;
    _isProcessingResult = true;
    _finishDrag = StartRoutine(FinishDrag(eventData.position));
}

std::shared_ptr<const RecognitionResult> DrawDetector::RecognizeStroke() {
    if (!recognizer) {
        engine::Log::Info("==> DrawDetector: a stroke ended without a recognizer; nothing recognised");
        return RecognitionResult::Empty();
    }
    GestureData data;
    if (fixedArea) {
        auto normalised = std::make_shared<GestureLine>();
        normalised->closedLine = dataLine->closedLine;
        normalised->points.reserve(dataLine->points.size());
        for (const ::Vector2& p : dataLine->points) normalised->points.push_back(ToGesture(RealToLine(engine::Vector2{p.x, p.y})));
        data.lines.push_back(std::move(normalised));
    } else {
        data.lines.push_back(dataLine);
    }
    try {
        return recognizer->Recognize(data, !fixedArea);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("==> DrawDetector: recognition failed: ") + error.what());
        return RecognitionResult::Empty();
    }
}

engine::Routine DrawDetector::FinishDrag(engine::Vector2 endPosition) {
    AddPoint(FixedPosition(endPosition));
    std::shared_ptr<const RecognitionResult> result = RecognizeStroke();
    co_await engine::Until{[&result] { return result != nullptr; }};

    if (result->gesture && result->score.score() >= scoreToAccept) {
        OnRecognize.Invoke(result);
        _isProcessingResult = false;
    } else {
        _isProcessingResult = false;
        OnRecognize.Invoke(RecognitionResult::Empty());
    }
    ClearLines();
    co_await engine::NextFrame{};
}
