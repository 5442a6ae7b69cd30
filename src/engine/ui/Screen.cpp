/*
 * Answers size queries from a world's surface, looked up again on each call, so nothing is cached
 * here. Without a world, reads fall back to a constant reference size, while a resize is refused
 * because that reference is shared and must stay unchanged.
 */
#include "engine/ui/Screen.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

// What is answered with no world: never changed, so no state outlives a world.
const ScreenSize& ReferenceSize() {
    static const ScreenSize reference;
    return reference;
}

const ScreenSize& CurrentSize() {
    const World* world = World::TryCurrent();
    return world != nullptr ? world->Surface() : ReferenceSize();
}

}  // namespace

int Screen::Width() { return CurrentSize().Width(); }
int Screen::Height() { return CurrentSize().Height(); }
unsigned Screen::Version() { return CurrentSize().Version(); }

void Screen::SetSize(int width, int height) {
    World* world = World::TryCurrent();
    if (world == nullptr) {
        Log::Error("Screen::SetSize: no engine world is running; ignored");
        return;
    }
    world->Surface().Set(width, height);
}

const ScreenSize& Screen::Of(const Component& component) {
    // The component's own world comes first, even when a different world is current.
    if (const World* own = component.GetWorld()) return own->Surface();
    return CurrentSize();
}

}  // namespace engine
