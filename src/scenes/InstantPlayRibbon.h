#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
class LevelManager;

// The instant-play level ribbon: "LEVEL n" of the puzzle the catalogue loaded last.
class InstantPlayRibbon : public engine::Component {
public:
    engine::Ref<::LevelManager> LevelManager;
    engine::Ref<engine::Text> Title;

protected:
    void Update() override;

private:
    int _shown = -1;
};
