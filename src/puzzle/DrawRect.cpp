/*
 * Reads the target's corners from the node's transform and sets the node's visibility from the
 * debug switch when it starts.
 */
#include "puzzle/DrawRect.h"

#include "core/ConfigDebug.h"
#include "engine/Node.h"

std::vector<engine::Vector2> DrawRect::ListPoints() const {
    engine::Vector3 corners[4];
    Transform().GetWorldCorners(corners);
    return {{corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}, {corners[3].x, corners[3].y}};
}

void DrawRect::Start() { GetNode().SetActive(ConfigDebug::IsShowDrawRectLine); }
