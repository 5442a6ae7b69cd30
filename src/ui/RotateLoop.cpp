/*
 * Turns by speed times frame time: at -200, a 0.02 s frame turns -4 degrees.
 */
#include "ui/RotateLoop.h"

#include "engine/Node.h"
#include "engine/World.h"

void RotateLoop::Start() { rectComponent = &Transform(); }

void RotateLoop::Update() {
    const engine::World* world = GetWorld();
    if (rectComponent != nullptr && world != nullptr) rectComponent->RotateZ(rotateSpeed * world->DeltaTime());
}
