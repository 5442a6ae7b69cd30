/*
 * Lets the OK button hide the popup without raising CloseCallback.
 */
#include "ui/PopupNoInternet.h"

#include "engine/ui/Button.h"

void PopupNoInternet::Start() {
    PopupBase::Start();
    if (engine::Button* ok = BtnOk.Get()) ok->onClick.AddListener([this] { Hide(); });
}
