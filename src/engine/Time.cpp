#include "engine/Time.h"

#include "engine/World.h"

namespace engine {

// Without a world there is no clock: zero, with the one error line of a missing world.
float Time::DeltaTime() {
    const World* world = World::For(nullptr, "Time::DeltaTime");
    return world != nullptr ? world->DeltaTime() : 0.0f;
}
double Time::Now() {
    const World* world = World::For(nullptr, "Time::Now");
    return world != nullptr ? world->Now() : 0.0;
}
long long Time::FrameCount() {
    const World* world = World::For(nullptr, "Time::FrameCount");
    return world != nullptr ? world->FrameCount() : 0;
}
double Time::RealtimeSinceStartup() {
    const World* world = World::For(nullptr, "Time::RealtimeSinceStartup");
    return world != nullptr ? world->RealtimeSinceStartup() : 0.0;
}

}  // namespace engine
