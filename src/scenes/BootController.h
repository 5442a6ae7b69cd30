#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

// The boot scene's only job: one frame after it starts, hand over to the loading scene.
class BootController : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine LoadLoadingScene();
};
