#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

namespace test {

// A world with an event system and one letterboxed reference canvas on a surface of the given size.
struct UiTestScene {
    explicit UiTestScene(int screenWidth = engine::Screen::DEFAULT_WIDTH,
                         int screenHeight = engine::Screen::DEFAULT_HEIGHT) {
        world.Surface().Set(screenWidth, screenHeight);
        canvasNode = &world.ActiveScene().CreateRoot("Canvas");
        canvasNode->AddComponent<engine::CanvasScaler>();
        canvas = &canvasNode->AddComponent<engine::Canvas>();
        canvas->ApplyScreen();
    }

    // A child of `parent` (the canvas when null) with the given rectangle in parent units,
    // anchored at the parent's lower-left corner, pivot lower-left.
    engine::Node& Box(const std::string& name, engine::Rect r, engine::Node* parent = nullptr) {
        engine::Node& node = (parent != nullptr ? *parent : *canvasNode).CreateChild(name);
        auto& t = node.Transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        t.anchoredPosition = {r.x, r.y};
        t.sizeDelta = {r.width, r.height};
        return node;
    }

    engine::World world;
    engine::EventSystem events{world};
    engine::Node* canvasNode = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace test
