/*
 * Keeps a world's layout groups as weak handles and runs the horizontal and vertical passes over
 * those that are dirty. The static calls find the world and forward to its registry, except
 * `ForceRebuild`, which runs a pass over one group directly. Both ways note the group's state
 * before the pass, so a change made during it counts as new.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

int Depth(const Node& node) {
    int depth = 0;
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) ++depth;
    return depth;
}

void RunPass(std::vector<LayoutGroup*>& dirty) {
    // Sorted by depth, the list serves both directions. With groups at depths 1 and 3, inputs are
    // calculated 3 then 1 and layouts set 1 then 3. Vertical input comes after all horizontal
    // layout, so it can depend on the widths just set.
    std::stable_sort(dirty.begin(), dirty.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->GetNode()) < Depth(b->GetNode()); });
    for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (LayoutGroup* g : dirty) g->SetLayoutHorizontal();
    for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (LayoutGroup* g : dirty) g->SetLayoutVertical();
}

}  // namespace

void LayoutRebuilder::Register(LayoutGroup& group) {
    if (World* world = group.GetWorld()) world->Layouts().Add(group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
    if (World* world = group.GetWorld()) world->Layouts().Remove(group);
}

void LayoutRebuilder::RebuildDirty(World& world) { world.Layouts().Rebuild(world); }

void LayoutRebuilder::ForceRebuild(LayoutGroup& group) {
    std::vector<LayoutGroup*> one{&group};
    group.NoteLaidOut();
    RunPass(one);
}

std::vector<LayoutGroup*> LayoutRebuilder::Registered() const {
    std::vector<LayoutGroup*> groups;
    for (const Ref<LayoutGroup>& ref : _groups) {
        if (LayoutGroup* g = ref.Get()) groups.push_back(g);
    }
    return groups;
}

void LayoutRebuilder::Add(LayoutGroup& group) {
    // Registering twice keeps one entry, so a group is not laid out twice in a pass.
    if (std::find(_groups.begin(), _groups.end(), &group) == _groups.end()) _groups.emplace_back(&group);
}

void LayoutRebuilder::Remove(const LayoutGroup& group) {
    // Sweeps out handles whose group is gone along with the given one.
    std::erase_if(_groups, [&](const Ref<LayoutGroup>& g) { return !g || g.Get() == &group; });
}

void LayoutRebuilder::Rebuild(const World& world) {
    std::erase_if(_groups, [](const Ref<LayoutGroup>& g) { return !g; });
    // Collected apart from `_groups`, so layout code that registers or unregisters groups during
    // the pass does not disturb a loop over the registry.
    std::vector<LayoutGroup*> dirty;
    for (const Ref<LayoutGroup>& ref : _groups) {
        LayoutGroup* g = ref.Get();
        // A group moved into another world's tree is laid out there, by that world's frame.
        if (g->GetWorld() == &world && g->IsActiveAndEnabled() && g->IsDirty()) dirty.push_back(g);
    }
    if (dirty.empty()) return;
    // Note first: a group whose pass changes a child's activity is looked at again next time.
    for (LayoutGroup* g : dirty) g->NoteLaidOut();
    // A group resized by its parent here differs from the size noted above, so it is dirty at the
    // next rebuild.
    RunPass(dirty);
}

}  // namespace engine
