#include "engine/Time.h"

#include "engine/World.h"

namespace engine {

float Time::DeltaTime() { return World::Current().DeltaTime(); }
double Time::Now() { return World::Current().Now(); }
long long Time::FrameCount() { return World::Current().FrameCount(); }
double Time::RealtimeSinceStartup() { return World::Current().RealtimeSinceStartup(); }

}  // namespace engine
