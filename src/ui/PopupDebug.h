#pragma once

#include <optional>
#include <string_view>

#include "engine/Object.h"
#include "ui/PopupBase.h"

namespace engine {
class InputField;
}

// The development panel: jump to a level, play a story, take or give 1000 gems.
class PopupDebug : public PopupBase {
public:
    engine::Ref<engine::InputField> InputLevel;
    engine::Ref<engine::Button> BtnGoto;
    engine::Ref<engine::Button> BtnStoryManga;
    engine::Ref<engine::Button> BtnStoryFilm;
    engine::Ref<engine::Button> BtnDiffGem;
    engine::Ref<engine::Button> BtnAddGem;

    static constexpr int DEBUG_GEMS = 1000;

    // The level number typed ("12", " 7 "); none for text that is not a whole 32-bit number.
    static std::optional<int> ParseLevelNumber(std::string_view text);

protected:
    void Start() override;

private:
    void Goto();
};
