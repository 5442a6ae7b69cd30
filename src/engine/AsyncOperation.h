#pragma once

namespace engine {

// Progress of an asynchronous scene load: rises to 0.9 while the scene is prepared and holds
// there until `allowSceneActivation` is true; then the scene replaces the active one and the
// operation is done with progress 1.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace engine
