#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/DrivenRectTransformTracker.h"

namespace engine {

class RectTransform;
class World;

// Base of the components that place their node's children. The layout system runs a group
// before pointer hits and drawing whenever it is dirty: when it is enabled, when `SetDirty` is
// called, when the number of its active children or its own size changes. A pass calls, for
// every dirty group, `CalculateLayoutInputHorizontal` (deepest groups first), then
// `SetLayoutHorizontal` (outermost first), then the same two for vertical.
class LayoutGroup : public Component {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() {}
    virtual void SetLayoutVertical() {}

    // Asks for a layout pass before the next hit test or frame.
    void SetDirty() { _dirty = true; }
    bool IsDirty() const;

    // The active children that have a rect transform (all UI children), in order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The driven-properties record; layouts clear it and add what they set.
    DrivenRectTransformTracker m_Tracker;

private:
    friend class LayoutRebuilder;
    void NoteLaidOut();

    bool _dirty = true;
    std::size_t _laidOutChildren = 0;
    Vector2 _laidOutSize{-1, -1};
};

}  // namespace engine
