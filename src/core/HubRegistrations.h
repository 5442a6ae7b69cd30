#pragma once

// Controllers that register themselves with the main controller when they are created. Their
// subsystems define them; the hub only holds weak references to them.
class UIGameController;
class PopupController;
class StoriesController;
class LevelSceneManager;
class AdController;
