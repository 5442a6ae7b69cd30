#pragma once

namespace engine {
class Button;
class Node;
}  // namespace engine

// The end card of the short playable build: a dimmed backdrop catching every touch and a panel
// inviting the player to install the full game. Built hidden.
struct InstallPromptCard {
    engine::Node* Root = nullptr;
    engine::Button* BtnInstall = nullptr;

    static InstallPromptCard Build(engine::Node& canvas);
};
