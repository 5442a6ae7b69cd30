#pragma once

#include <memory>

#include "recognition/GesturePattern.h"
#include "recognition/UILineRenderer.h"

// Previews a stored pattern: every line of its shape as separate segments (a closed line with
// its closing segment), with an optional cross marking where each line ends, so that an author
// sees the direction a line is meant to be drawn in.
class GesturePatternDraw : public UILineRenderer {
public:
    std::shared_ptr<const GesturePattern> pattern;
    // Half the size of the end cross in the rectangle's local units; 0 draws no cross.
    float endingSize = 0.0f;

    // Applies the preview's fixed settings after its values were edited and rebuilds.
    void OnValidate();
    // Fills `Points` from the pattern; leaves them as they are when there is no pattern.
    void DrawPattern();

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};
