/*
 * Shows the veil and restarts its countdown, dropping any earlier one.
 */
#include "ui/PopupLoading.h"

void PopupLoading::Show() {
    PopupBase::Show();
    StopAllRoutines();
    StartRoutine(AutoHide());
}

engine::Routine PopupLoading::AutoHide() {
    co_await engine::Seconds{AUTO_HIDE_SECONDS};
    Hide();
}
