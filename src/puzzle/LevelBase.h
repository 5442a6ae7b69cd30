#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

// Fades a level scene in from a light cover when it starts.
class LevelBase : public engine::Component {
public:
    static constexpr float FADE_IN_SECONDS = 0.5f;
    static constexpr float FADE_OUT_SECONDS = 0.1f;

    engine::Ref<engine::Image> PanelLoader;

    void FadeIn();
    void FadeOut();

protected:
    void Start() override;
};
