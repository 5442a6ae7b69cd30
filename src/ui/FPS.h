#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

// A development aid: a smoothed frames-per-second figure, and a count of the times the app came
// back from the background.
class FPS : public engine::Component {
public:
    engine::Ref<engine::Text> FpsMeter;
    engine::Ref<engine::Text> StatusText;

    void OnApplicationPause(bool paused) override;

    // "60 fps" for a smoothed frame time of 1/60 s.
    static std::string FormatFps(float deltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    float _deltaTime = 0;
    int _currentPause = 0;
};
