/*
 * Takes each target corner from world space through screen space into the surface's space, then
 * measures the result and sets the surface's recogniser.
 */
#include "puzzle/LevelTarget.h"

#include "engine/ui/Camera.h"
#include "puzzle/MyFunc.h"
#include "puzzle/PuzzleObject.h"
#include "recognition/DrawDetector.h"
#include "recognition/Recognizer.h"

LevelTarget LevelTarget::Prepare(const PuzzleObject* puzzle, DrawDetector* drawDetector) {
    LevelTarget target;
    if (puzzle && puzzle->DrawRectPoints()) {
        for (const engine::Vector2& corner : *puzzle->DrawRectPoints()) {
            if (!drawDetector) {
                // Keeps one entry per corner even without a surface to project into.
                target.NormalizedPoints.push_back({0, 0});
                continue;
            }
            const engine::Vector3 screen = engine::Camera::MainOf(*drawDetector).WorldToScreenPoint({corner.x, corner.y, 0});
            target.NormalizedPoints.push_back(drawDetector->RealToLine({screen.x, screen.y}));
        }
    }
    target.SizePolygon = MyFunc::GetSizePolygon(target.NormalizedPoints);
    // Assigning null without a puzzle keeps an earlier puzzle's recogniser from staying armed.
    if (drawDetector) drawDetector->recognizer = puzzle ? puzzle->GetComponentInChildren<Recognizer>() : nullptr;
    return target;
}
