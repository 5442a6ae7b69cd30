#pragma once

#include <memory>
#include <string>

#include "core/BaseController.h"
#include "engine/AsyncOperation.h"
#include "engine/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Shows the progress of the game scene's load and holds the game scene back until its data is
// loaded and remote configuration has finished, so that the game starts with its final values.
class LoadingController : public BaseController {
public:
    // Set up in the scene: the label ("Loading...", then the percentage) and the progress bar.
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Slider> sliderBar;

    // What the progress bar and the label show.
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
    void ShowSlider(float value);
    void ShowText(std::string text);
    bool IsRemoteConfigDone() const;

    float _sliderValue = 0;
    std::string _loadingText;
    float _animationFrom = 0;
    float _animationTo = 0;
    double _animationStart = 0;
    bool _animating = false;
};
