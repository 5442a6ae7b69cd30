#pragma once

#include <memory>

#include "recognition/GesturePattern.h"
#include "recognition/UILineRenderer.h"

// Previews a pattern as separate segments, closing segment included for closed lines, with an
// optional cross marking where each line ends.
class GesturePatternDraw : public UILineRenderer {
public:
    std::shared_ptr<const GesturePattern> pattern;
    // Half the size of the end cross in local units; 0 draws none.
    float endingSize = 0.0f;

    // Applies changed settings: points are fractions of the rectangle drawn as separate
    // segments, and the cross size is never negative.
    void OnValidate();
    // Fills Points from the pattern (left unchanged when there is no pattern).
    void DrawPattern();

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};
