#pragma once

namespace engine {

class LayoutGroup;
class World;

// Runs the layout pass over every enabled layout group of a world that is dirty.
class LayoutRebuilder {
public:
    static void RebuildDirty(World& world);
    // Lays out one group now, whether dirty or not (and whatever its children).
    static void ForceRebuild(LayoutGroup& group);

    // Enabled groups register themselves.
    static void Register(LayoutGroup& group);
    static void Unregister(LayoutGroup& group);
};

}  // namespace engine
