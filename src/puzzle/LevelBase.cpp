/*
 * Tweens the alpha of an optional cover panel: FadeIn runs from opaque to clear and then
 * deactivates the panel, while FadeOut runs from clear to opaque and leaves it active.
 */
#include "puzzle/LevelBase.h"

#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
constexpr engine::Color COVER{0.99f, 0.99f, 0.96f, 1};
}

void LevelBase::Start() {
    if (!PanelLoader) return;
    PanelLoader->GetNode().SetActive(false);
    FadeIn();
}

void LevelBase::FadeIn() {
    if (!PanelLoader) return;
    PanelLoader->GetNode().SetActive(true);
    PanelLoader->SetColor(COVER);
    // The callback checks its own reference, as the panel may be gone by then.
    engine::Ref<engine::Image> panel = PanelLoader;
    engine::Tweens::Fade(*PanelLoader, 0, FADE_IN_SECONDS)->OnComplete([panel] {
        if (panel) panel->GetNode().SetActive(false);
    });
}

void LevelBase::FadeOut() {
    if (!PanelLoader) return;
    PanelLoader->GetNode().SetActive(true);
    PanelLoader->SetColor({COVER.r, COVER.g, COVER.b, 0});
    engine::Tweens::Fade(*PanelLoader, 1, FADE_OUT_SECONDS);
}
