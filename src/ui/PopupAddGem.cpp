#include "ui/PopupAddGem.h"

#include <string>

#include "core/ConfigGame.h"
#include "engine/ui/Text.h"

void PopupAddGem::Show() {
    PopupBase::Show();
    if (engine::Text* gems = GemText.Get()) gems->SetText("+" + std::to_string(ConfigGame::GemByWatchAd));
}
