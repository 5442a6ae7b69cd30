#pragma once

#include <memory>
#include <string>

#include "core/BaseController.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"

// Shows the progress of the game scene's load and holds the game scene back until its data is
// loaded and remote configuration has finished, so that the game starts with its final values.
class LoadingController : public BaseController {
public:
    // The node of the progress bar, activated when the scene starts (set up in the scene).
    engine::Ref<engine::Node> sliderBarNode;

    // What the progress bar shows (0..1) and the label's text.
    float SliderValue() const { return _sliderValue; }
    const std::string& LoadingText() const { return _loadingText; }

    // "{0:n0}%": a whole-number percentage of a 0..1 progress.
    static std::string PercentText(float progress);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadGameScene();
    void AnimateSlider(float target);
    bool IsRemoteConfigDone() const;

    float _sliderValue = 0;
    std::string _loadingText;
    float _animationFrom = 0;
    float _animationTo = 0;
    double _animationStart = 0;
    bool _animating = false;
};
