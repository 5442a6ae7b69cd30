#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// Enabled groups, frame thread only. Weak handles guard against a group that vanished without
// being disabled first.
std::vector<Ref<LayoutGroup>>& Groups() {
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}

int Depth(const Node& node) {
    int depth = 0;
    for (const Node* n = node.Parent(); n != nullptr; n = n->Parent()) ++depth;
    return depth;
}

void RunPass(std::vector<LayoutGroup*>& dirty) {
    std::stable_sort(dirty.begin(), dirty.end(),
                     [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->GetNode()) < Depth(b->GetNode()); });
    for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) (*it)->CalculateLayoutInputHorizontal();
    for (LayoutGroup* g : dirty) g->SetLayoutHorizontal();
    for (auto it = dirty.rbegin(); it != dirty.rend(); ++it) (*it)->CalculateLayoutInputVertical();
    for (LayoutGroup* g : dirty) g->SetLayoutVertical();
}

}  // namespace

void LayoutRebuilder::Register(LayoutGroup& group) {
    auto& groups = Groups();
    if (std::find(groups.begin(), groups.end(), &group) == groups.end()) groups.emplace_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
    auto& groups = Groups();
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const Ref<LayoutGroup>& g) { return !g || g.Get() == &group; }),
                 groups.end());
}

void LayoutRebuilder::RebuildDirty(World& world) {
    auto& groups = Groups();
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Ref<LayoutGroup>& g) { return !g; }),
                 groups.end());
    std::vector<LayoutGroup*> dirty;
    for (const Ref<LayoutGroup>& ref : groups) {
        LayoutGroup* g = ref.Get();
        // Each world lays out its own groups, in its own frame.
        if (g->GetWorld() == &world && g->IsActiveAndEnabled() && g->IsDirty()) dirty.push_back(g);
    }
    if (dirty.empty()) return;
    // Note first: a group whose pass changes a child's activity is looked at again next time.
    for (LayoutGroup* g : dirty) g->NoteLaidOut();
    RunPass(dirty);
}

void LayoutRebuilder::ForceRebuild(LayoutGroup& group) {
    std::vector<LayoutGroup*> one{&group};
    group.NoteLaidOut();
    RunPass(one);
}

}  // namespace engine
