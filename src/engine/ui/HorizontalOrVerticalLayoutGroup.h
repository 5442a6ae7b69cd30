#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Lines its children up in a row (horizontal) or a column (vertical, top to bottom) at their own
// sizes, `spacing` apart inside `padding`, the whole line aligned by `childAlignment` across and
// along. With `fitContent` the group's own size along the line grows or shrinks to the line
// (a scroll list's content).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    // Length of the laid-out line including padding, from the last pass.
    float ContentLength() const { return _contentLength; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void Measure();
    void Place(int axis);

    bool _vertical;
    float _contentLength = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
