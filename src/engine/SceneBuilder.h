#pragma once

#include <functional>

namespace engine {

class Scene;

// Fills a scene that is not live yet with its nodes.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
