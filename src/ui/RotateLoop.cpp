#include "ui/RotateLoop.h"

#include "engine/Node.h"
#include "engine/Time.h"

void RotateLoop::Start() { rectComponent = &Transform(); }

void RotateLoop::Update() {
    if (rectComponent != nullptr) rectComponent->RotateZ(rotateSpeed * engine::Time::DeltaTime());
}
