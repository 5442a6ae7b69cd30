#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One star of the five-star picker: a button whose first child is the lit star.
class StarRate : public engine::Component {
public:
    // 1-based, set by Box5Star.
    int StarID = 0;

    void SetActive();
    void SetDisable();

    engine::Button* GetButton() const { return _button.Get(); }
    bool IsLit() const;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _starLight;
};
