#include "ui/PopupDebug.h"

#include "core/MainController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

void PopupDebug::Start() {
    PopupBase::Start();
    if (engine::Button* take = BtnDiffGem.Get()) {
        take->onClick.AddListener([] {
            if (::MainController* hub = MainController()) hub->DiffGem(DEBUG_GEMS);
        });
    }
    if (engine::Button* give = BtnAddGem.Get()) {
        give->onClick.AddListener([] {
            if (::MainController* hub = MainController()) hub->AddGem(DEBUG_GEMS);
        });
    }
}
