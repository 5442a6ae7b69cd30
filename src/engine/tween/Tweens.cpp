/*
 * Builds ready-made tweens for nodes, graphics and canvas groups and puts them on a manager. A
 * shortcut wraps one property in an Access pair, and StartOn makes the tween from it, sets the
 * owner as target and schedules it through ManagerFor. From then on the manager's update drives
 * the tween, which reads and writes the property through the pair. Kill and IsTweening find tweens
 * again by that target, so they must be given the same object the shortcut was given.
 */
#include "engine/tween/Tweens.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// A getter and setter over one property of a node or component. The setter checks the owner
// again: the tween checks its target before every step, but a callback of the same step may have
// destroyed it in between.
template <class T>
struct Access {
    std::function<T()> getter;
    std::function<void(T)> setter;
};

// Both closures hold their own copy of the Ref and look the owner up on each call, so they may
// outlive it. With the owner gone, the getter yields a default value and the setter does nothing.
template <class T, class Owner, class Get, class Set>
Access<T> AccessOf(Owner& owner, Get get, Set set) {
    Ref<Owner> ref(&owner);
    return {[ref, get]() -> T {
                Owner* target = ref.Get();
                return target != nullptr ? get(*target) : T{};
            },
            [ref, set](T value) {
                if (Owner* target = ref.Get()) set(*target, value);
            }};
}

// The tween manager of the world `target` lives in (the current one for a target not yet live);
// null, with the error line of a missing world, when there is none.
TweenManager* ManagerFor(const Object* target, const char* action) {
    World* world = World::For(target, action);
    return world != nullptr ? &world->Tweens() : nullptr;
}

void ScheduleOn(TweenManager* manager, const TweenPtr& tween) {
    if (manager != nullptr) manager->Add(tween);
}

// Makes the tween, targets the owner and schedules it in the owner's world.
template <class Made, class Owner, class T, class... Args>
std::shared_ptr<Made> StartOn(Owner& owner, Access<T> access, Args&&... args) {
    // The extra arguments follow the getter and setter in Made's constructor, so their order must
    // match it: end value and duration for a Tweener, for example.
    auto tween = std::make_shared<Made>(std::move(access.getter), std::move(access.setter), std::forward<Args>(args)...);
    tween->SetTarget(&owner);
    // The tween is returned even when no manager was found, so callers can chain settings without
    // a null check. If it is put into a sequence afterwards, the manager skips it as nested and
    // drops it when its pass ends.
    ScheduleOn(ManagerFor(&owner, "A tween"), tween);
    return tween;
}

Access<Vector3> WorldPosition(Node& node) {
    return AccessOf<Vector3>(node, [](const Node& n) { return n.Transform().position(); },
                             [](Node& n, Vector3 v) { n.Transform().SetPosition(v); });
}

Access<Vector3> LocalPosition(Node& node) {
    return AccessOf<Vector3>(node, [](const Node& n) { return n.Transform().localPosition(); },
                             [](Node& n, Vector3 v) { n.Transform().SetLocalPosition(v); });
}

// Scale tweens and scale punches write this same field. When both run on a node, the one scheduled
// later writes last in the frame and its value stays.
Access<Vector3> LocalScale(Node& node) {
    return AccessOf<Vector3>(node, [](const Node& n) { return n.Transform().localScale; },
                             [](Node& n, Vector3 v) { n.Transform().localScale = v; });
}

// A punch played again before the last one has settled (a popup shown while it still bounces)
// must swing about the same rest: the running punch ends first, putting the value back there.
void CompleteRunningPunch(Node& node, PunchTweener::Channel channel) {
    TweenManager* manager = ManagerFor(&node, "A punch tween");
    if (manager == nullptr) return;
    // TweensOf returns a separate list of shared pointers, so completion callbacks run by Kill may
    // schedule further tweens without disturbing this loop.
    for (const TweenPtr& tween : manager->TweensOf(&node)) {
        const auto* punch = dynamic_cast<const PunchTweener*>(tween.get());
        // Plain tweens fail the cast and keep running, and so does a punch on the other channel: a
        // new scale punch leaves a position punch alone. Punches inside a sequence are not in the
        // list at all.
        if (punch != nullptr && punch->GetChannel() == channel) tween->Kill(true);
    }
}

}  // namespace

void Tweens::Schedule(const TweenPtr& tween) { ScheduleOn(ManagerFor(nullptr, "A tween"), tween); }

// The sequence gets no target here, so killing by node does not match it; it is stopped through
// the returned pointer or KillAll.
std::shared_ptr<Sequence> Tweens::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Schedule(sequence);
    return sequence;
}

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Node& node, Vector3 endValue, float duration) {
    return StartOn<Tweener<Vector3>>(node, WorldPosition(node), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::MoveLocal(Node& node, Vector3 endValue, float duration) {
    return StartOn<Tweener<Vector3>>(node, LocalPosition(node), endValue, duration);
}

std::shared_ptr<Tweener<Vector2>> Tweens::MoveAnchored(Node& node, Vector2 endValue, float duration) {
    auto access = AccessOf<Vector2>(node, [](const Node& n) { return n.Transform().anchoredPosition; },
                                    [](Node& n, Vector2 v) { n.Transform().anchoredPosition = v; });
    return StartOn<Tweener<Vector2>>(node, std::move(access), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, Vector3 endValue, float duration) {
    return StartOn<Tweener<Vector3>>(node, LocalScale(node), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, float endValue, float duration) {
    return Scale(node, Vector3{endValue, endValue, endValue}, duration);
}

// The angles blend as plain numbers, not along the shortest turn: from 350 to 10 degrees the
// halfway value is 180, so the node turns back through 340 degrees. An end value of 370 gives the
// short way.
std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Node& node, Vector3 endValue, float duration) {
    auto access = AccessOf<Vector3>(node, [](const Node& n) { return n.Transform().localEulerAngles; },
                                    [](Node& n, Vector3 v) { n.Transform().localEulerAngles = v; });
    return StartOn<Tweener<Vector3>>(node, std::move(access), endValue, duration);
}

std::shared_ptr<PunchTweener> Tweens::PunchScale(Node& node, Vector3 punch, float duration, int vibrato,
                                                 float elasticity) {
    // This has to come before StartOn: called afterwards, it would find the new punch on the same
    // channel and complete that one as well.
    CompleteRunningPunch(node, PunchTweener::Channel::Scale);
    return StartOn<PunchTweener>(node, LocalScale(node), punch, duration, vibrato, elasticity,
                                 PunchTweener::Channel::Scale);
}

std::shared_ptr<PunchTweener> Tweens::PunchPosition(Node& node, Vector3 punch, float duration, int vibrato,
                                                    float elasticity) {
    CompleteRunningPunch(node, PunchTweener::Channel::Position);
    return StartOn<PunchTweener>(node, LocalPosition(node), punch, duration, vibrato, elasticity,
                                 PunchTweener::Channel::Position);
}

// The points are world positions because they are written through WorldPosition; LocalPath differs
// just in using the local pair.
std::shared_ptr<PathTweener> Tweens::Path(Node& node, std::vector<Vector3> points, float duration, PathType type,
                                          int resolution) {
    return StartOn<PathTweener>(node, WorldPosition(node), std::move(points), duration, type, resolution);
}

std::shared_ptr<PathTweener> Tweens::LocalPath(Node& node, std::vector<Vector3> points, float duration,
                                               PathType type, int resolution) {
    return StartOn<PathTweener>(node, LocalPosition(node), std::move(points), duration, type, resolution);
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    auto access = AccessOf<float>(graphic, [](const Graphic& g) { return g.color().a; },
                                  [](Graphic& g, float alpha) {
                                      // The colour is read afresh at each step, so red, green and
                                      // blue set by other code during the fade survive. A ColorTo
                                      // running alongside writes alpha too, and whichever of the
                                      // two was scheduled later decides it.
                                      Color color = g.color();
                                      color.a = alpha;
                                      g.SetColor(color);
                                  });
    return StartOn<Tweener<float>>(graphic, std::move(access), endAlpha, duration);
}

std::shared_ptr<Tweener<Color>> Tweens::ColorTo(Graphic& graphic, Color endValue, float duration) {
    auto access = AccessOf<Color>(graphic, [](const Graphic& g) { return g.color(); },
                                  [](Graphic& g, Color color) { g.SetColor(color); });
    return StartOn<Tweener<Color>>(graphic, std::move(access), endValue, duration);
}

// The target is the group itself, not its node, so Kill on the node leaves this fade running.
std::shared_ptr<Tweener<float>> Tweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    auto access = AccessOf<float>(group, [](const CanvasGroup& g) { return g.alpha; },
                                  [](CanvasGroup& g, float alpha) { g.alpha = alpha; });
    return StartOn<Tweener<float>>(group, std::move(access), endAlpha, duration);
}

// Returns 0 both when nothing matched and when there is no world. Tweens nested in a sequence are
// neither stopped nor counted.
int Tweens::Kill(const Object& target, bool complete) {
    TweenManager* manager = ManagerFor(&target, "Tweens::Kill");
    return manager != nullptr ? manager->Kill(&target, complete) : 0;
}

// Reaches the current world's tweens, as there is no target to pick another world by.
int Tweens::KillAll(bool complete) {
    TweenManager* manager = ManagerFor(nullptr, "Tweens::KillAll");
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object& target) {
    TweenManager* manager = ManagerFor(&target, "Tweens::IsTweening");
    return manager != nullptr && manager->IsTweening(&target);
}

}  // namespace engine
