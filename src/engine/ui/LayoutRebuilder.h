#pragma once

#include <vector>

#include "engine/Object.h"

namespace engine {

class LayoutGroup;
class World;

// The layout registry of one world (`World::Layouts`): its enabled layout groups, of which the
// dirty ones are laid out before pointer hits and drawing. Each world has its own, so a world
// lays out only its own groups, in its own frame. The static calls are the entry points the
// engine uses; they act on the group's (or the given) world.
class LayoutRebuilder {
public:
    // Runs the layout pass over every enabled group of `world` that is dirty.
    static void RebuildDirty(World& world);
    // Lays out one group now, whether dirty or not (and whatever its children).
    static void ForceRebuild(LayoutGroup& group);

    // Enabled groups register themselves with their world; a group that is not live has none.
    static void Register(LayoutGroup& group);
    static void Unregister(LayoutGroup& group);

    // The groups registered here now, for the layout system's own checks.
    std::vector<LayoutGroup*> Registered() const;

private:
    void Add(LayoutGroup& group);
    void Remove(const LayoutGroup& group);
    void Rebuild(const World& world);

    // Frame thread only. Weak handles guard against a group that vanished without being
    // disabled first.
    std::vector<Ref<LayoutGroup>> _groups;
};

}  // namespace engine
