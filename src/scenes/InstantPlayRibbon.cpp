/*
 * On each update compares the catalogue's index with the last one written, so the title changes
 * only with it.
 */
#include "scenes/InstantPlayRibbon.h"

#include <string>

#include "engine/ui/Text.h"
#include "levels/LevelManager.h"

void InstantPlayRibbon::Update() {
    if (!LevelManager || !Title) return;
    const int index = LevelManager->CurrentIndex();
    if (index == _shown) return;
    _shown = index;
    Title->SetText("LEVEL " + std::to_string(index + 1));
}
