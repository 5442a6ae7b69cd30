/*
 * Sends the player to the store through the main controller, if there is one, when Update is
 * pressed.
 */
#include "ui/PopupUpdateNewVersion.h"

#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/ui/Button.h"

void PopupUpdateNewVersion::Start() {
    PopupBase::Start();
    if (engine::Button* update = BtnUpdate.Get()) {
        update->onClick.AddListener([] {
            if (::MainController* main = hub::Main()) main->OpenAppInStore();
        });
    }
}
