#pragma once

#include "engine/Component.h"

// The way back from the end of the level order: a button of the coming-soon scene that starts
// the order again through the level flow's SkipLevel, which from the coming-soon place wraps to
// the first level (and logs the level start as every load does). Put on a node with a Button.
class PlayAgain : public engine::Component {
public:
    // What a press does; without a level flow (a level shown on its own) it only logs.
    void Press();

protected:
    void Start() override;
};
