#pragma once

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace platform {

// The ring around a rewarded ad's countdown: a pale full track and, over it, an arc that grows
// clockwise from the top as the video plays (`Progress` 0 … 1).
class AdCountdownRing : public engine::MaskableGraphic {
public:
    static constexpr int SEGMENTS = 72;

    engine::Color trackColor{1, 1, 1, 0.35f};
    // Ring width as a share of the radius.
    float thickness = 0.22f;

    float Progress() const { return _progress; }
    void SetProgress(float progress);

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;

private:
    void AddArc(engine::VertexHelper& mesh, float from, float to, engine::Color color) const;
    float _progress = 0;
};

}  // namespace platform
