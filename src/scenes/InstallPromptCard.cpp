/*
 * Builds a card that covers the whole canvas: a dimming backdrop, rays, and a panel with a ribbon,
 * artwork, texts and an install button. Build leaves it inactive and returns pointers to the root
 * and the button; the nodes themselves belong to the canvas, so the pointers must not outlive it.
 */
#include "scenes/InstallPromptCard.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/LevelShell.h"
#include "scenes/SceneWidgets.h"

namespace {

constexpr engine::Color BACKDROP{0.14f, 0.10f, 0.20f, 0.62f};
constexpr engine::Color INK{0.36f, 0.22f, 0.14f, 1};
constexpr engine::Color SOFT_INK{0.55f, 0.38f, 0.26f, 1};
constexpr engine::Color WHITE{1, 1, 1, 1};

}  // namespace

InstallPromptCard InstallPromptCard::Build(engine::Node& canvas) {
    engine::Node& root = canvas.CreateChild("InstallPrompt");
    LevelShell::Stretch(root);
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColor(BACKDROP);
    backdrop.raycastTarget = true;  // the puzzle underneath is over

    SceneWidgets::Art(LevelShell::Place(root, "Rays", {540, 1080}, {1300, 1300}), "art/popups/rays").SetColor({1, 1, 1, 0.35f});
    // The children are placed in the panel's own coordinates: x = 460 is half its width of 920,
    // and 350 is half the ribbon's 700. A new width means new positions.
    engine::Node& panel = LevelShell::Place(root, "Panel", {540, 960}, {920, 1300});
    SceneWidgets::Art(panel, "art/popups/panel_large").preserveAspect = false;
    engine::Node& ribbon = LevelShell::Place(panel, "Ribbon", {460, 1290}, {700, 170});
    SceneWidgets::Art(ribbon, "art/ui/ribbon").preserveAspect = false;
    SceneWidgets::Label(ribbon, "Title", "WELL DONE!", {350, 92}, {640, 110}, 70, WHITE);

    SceneWidgets::Art(LevelShell::Place(panel, "Art", {460, 820}, {660, 586}), "art/InstantPlay/install_art");
    SceneWidgets::Label(panel, "Headline", "You finished the preview", {460, 470}, {840, 90}, 56, INK);
    auto& body = SceneWidgets::Label(panel, "Body", "Hundreds more scenes are waiting.\nInstall Sketchfill and keep drawing!",
                                     {460, 370}, {840, 130}, 40, SOFT_INK);
    body.lineSpacing = 1.1f;

    InstallPromptCard card;
    card.Root = &root;
    card.BtnInstall = &SceneWidgets::PillButton(panel, "BtnInstall", "art/ui/btn_green", "art/InstantPlay/icon_download",
                                                "INSTALL", {460, 190});
    // Hidden only once complete; activating Root shows the whole card.
    root.SetActive(false);
    return card;
}
