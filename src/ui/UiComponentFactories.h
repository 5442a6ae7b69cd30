#pragma once

// Registers the template types of the game's popups and widgets ("PopupRate", "ToggleSetting",
// "ButtonEffect", …; docs/popups.md lists their fields). Safe to call more than once.
void RegisterUiComponentFactories();
