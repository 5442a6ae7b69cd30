/*
 * Switches a level's night overlay on and off or fades it away; without an image every call does
 * nothing.
 */
#include "puzzle/PuzzleEnviroment.h"

#include "engine/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void PuzzleEnviroment::Reset() {
    if (ImageNight) ImageNight->GetNode().SetActive(false);
}

void PuzzleEnviroment::SetNight() {
    if (ImageNight) ImageNight->GetNode().SetActive(true);
}

void PuzzleEnviroment::SetBright() {
    if (!ImageNight) return;
    // The callback holds a Ref and checks it, since the overlay may be gone when the fade ends.
    engine::Ref<engine::Image> image = ImageNight;
    engine::Tweens::Fade(*ImageNight, 0, BRIGHT_SECONDS)->OnComplete([image] {
        if (!image) return;
        image->GetNode().SetActive(false);
        image->SetColor(engine::Color::White());
    });
}
