#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"
#include "engine/ui/EventHandlers.h"
#include "recognition/GestureLine.h"
#include "recognition/Recognizer.h"
#include "recognition/ResultEvent.h"
#include "recognition/UILineRenderer.h"

namespace engine {
class Camera;
}

// The drawing surface: a component on a UI rectangle that turns the player's drag into one
// stroke, shows it with `line` while it is drawn, leaves a trail of effects behind the finger
// and, when the finger lifts, recognises the stroke and raises `OnRecognize` on the next frame
// with the result, or with RecognitionResult::Empty() when nothing scored `scoreToAccept`.
//
// The stroke is collected in screen pixels; `line.Points` holds it in the surface's normalised
// space (fractions of its rectangle, lower-left (0, 0), each coordinate clamped to 0..1), which
// is what listeners read while `OnRecognize` runs. The stroke is cleared after every recognition.
class DrawDetector : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    enum class RemoveStrategy { RemoveOld = 0, ClearAll = 1 };

    // Recognises finished strokes; set by the level's judge.
    std::shared_ptr<Recognizer> recognizer;
    // The graphic that shows the current stroke.
    engine::Ref<UILineRenderer> line;
    // Lowest score that counts as recognised.
    float scoreToAccept = 0.8f;
    // Recognise the stroke in normalised space without scaling, so that its place and size
    // within the surface count; otherwise it is scaled to the unit square by its own bounds.
    bool fixedArea = false;
    // Kept for the scene content that sets it: the stroke is cleared after every recognition.
    bool clearNotRecognizedLines = false;
    ResultEvent OnRecognize;
    // Spawned where the stroke begins and then along it, at most once per `effectDelay`
    // seconds of drag time. Copies are decoration: they never take pointer events, and once
    // their particle systems have finished the surface removes them.
    engine::Prefab drawEffect;
    float effectDelay = 1.0f;

    // Settings carried for the scene content; they do not change how strokes are handled.
    int minLines = 1;
    int maxLines = 1;
    RemoveStrategy removeStrategy = RemoveStrategy::RemoveOld;
    std::vector<engine::Ref<UILineRenderer>> lines;
    void SetMinLines(int value);
    void SetMaxLines(int value);
    // The editor's consistency check: `maxLines` is never below `minLines`.
    void OnValidate();

    bool IsCanDraw() const { return _isCanDraw; }
    void SetIsCanDraw(bool value) { _isCanDraw = value; }
    bool IsProcessingResult() const { return _isProcessingResult; }
    // The stroke as collected, in screen pixels.
    const GestureLine& DataLine() const { return *dataLine; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Rebuilds `line.Points` from the stroke.
    void UpdateLines();
    // The normalised-space point of a screen position, against the surface's current rectangle.
    engine::Vector2 RealToLine(engine::Vector2 position) const;
    engine::Vector2 FixedPosition(engine::Vector2 position) const { return position; }
    // Empties the stroke.
    void ClearLines();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;

private:
    bool CanHandleStroke() const { return _isCanDraw && !_isProcessingResult; }
    void AddPoint(engine::Vector2 screenPosition);
    void SpawnEffect(engine::Vector2 screenPosition);
    std::shared_ptr<const RecognitionResult> RecognizeStroke();
    engine::Routine FinishDrag(engine::Vector2 endPosition);

    std::shared_ptr<GestureLine> dataLine = std::make_shared<GestureLine>();
    float _currentTime = 0.0f;
    float _lastEffectTime = 0.0f;
    // The scene's main camera, found when the scene starts.
    engine::Camera* _mainCamera = nullptr;
    std::vector<engine::Ref<engine::Node>> _effects;
    bool _isCanDraw = false;
    bool _isProcessingResult = false;
    engine::RoutineHandle _finishDrag;
};
