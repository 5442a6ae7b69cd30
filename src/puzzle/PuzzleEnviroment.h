#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

// The night overlay of a level: shown on night levels, faded out on a bright success.
class PuzzleEnviroment : public engine::Component {
public:
    static constexpr float BRIGHT_SECONDS = 0.3f;

    engine::Ref<engine::Image> ImageNight;

    void Reset();
    void SetNight();
    // Fades the overlay out, then hides it at full strength for a later SetNight.
    void SetBright();
};
