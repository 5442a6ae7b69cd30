#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"
#include "engine/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "recognition/GestureLine.h"
#include "recognition/Recognizer.h"
#include "recognition/ResultEvent.h"
#include "recognition/UILineRenderer.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

// The drawing surface: collects one drag as a stroke in screen space, shows it as a polyline in
// the surface's normalised space (fractions of its rectangle, clamped to 0..1), leaves a trail of
// effects behind the finger and, when the finger lifts, has the level's recogniser judge the
// stroke. On the next frame it raises OnRecognize with the result, or with the shared
// RecognitionResult::Empty() when nothing scored at least scoreToAccept, and then clears the
// stroke. Listeners still find the whole stroke in line->Points while they run.
class DrawDetector : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    enum class RemoveStrategy { RemoveOld = 0, ClearAll = 1 };

    engine::Ref<Recognizer> recognizer;
    engine::Ref<UILineRenderer> line;
    float scoreToAccept = 0.8f;
    // Recognise in normalised space without scaling, so place and size on the surface count.
    bool fixedArea = false;
    // Kept for scene content; the stroke is cleared after every recognition anyway.
    bool clearNotRecognizedLines = false;
    ResultEvent OnRecognize{this, "OnRecognize"};
    // Optional trail effect, spawned at the begin drag and then at most once per effectDelay
    // seconds of dragging. Copies are decoration: they never take pointer events, and once
    // their particle systems have finished the surface removes them.
    engine::Prefab drawEffect;
    float effectDelay = 1.0f;

    // Settings kept for scene content; they do not change behaviour.
    RemoveStrategy removeStrategy = RemoveStrategy::RemoveOld;
    std::vector<engine::Ref<UILineRenderer>> lines;
    int MinLines() const { return minLines; }
    int MaxLines() const { return maxLines; }
    void SetMinLines(int value);
    void SetMaxLines(int value);
    // Editor-time consistency: maxLines is raised to minLines.
    void OnValidate();

    bool IsCanDraw() const { return _isCanDraw; }
    void SetIsCanDraw(bool value) { _isCanDraw = value; }
    bool IsProcessingResult() const { return _isProcessingResult; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Rebuilds line->Points from the stroke.
    void UpdateLines();
    // A screen position in the surface's normalised space.
    engine::Vector2 RealToLine(engine::Vector2 position) const;
    engine::Vector2 FixedPosition(engine::Vector2 position) const { return position; }
    void ClearLines();

    // The stroke collected so far, in screen space.
    const GestureLine& StrokePoints() const { return *dataLine; }

protected:
    void Start() override;
    void Update() override;
    // A surface hidden while recognising loses the routine that would deliver its result; it
    // must not stay busy for ever once shown again, so the unfinished stroke is dropped.
    void OnEnable() override;

private:
    bool Accepts() const { return _isCanDraw && !_isProcessingResult; }
    void SpawnEffect(engine::Vector2 screenPosition);
    engine::Routine FinishDrag(engine::Vector2 endPosition);

    int minLines = 1;
    int maxLines = 1;
    std::shared_ptr<GestureLine> dataLine = std::make_shared<GestureLine>();
    float _currentTime = 0.0f;
    float _lastEffectTime = 0.0f;
    engine::RectTransform* rectTransform = nullptr;
    engine::Camera* _mainCamera = nullptr;
    bool _isCanDraw = false;
    bool _isProcessingResult = false;
    engine::RoutineHandle _finishDrag;
    std::vector<engine::Ref<engine::Node>> _effects;
};
