#include "engine/tween/Tweens.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A getter and setter over one property of a node's transform. The setter checks the node again:
// the tween checks its target before every step, but a callback of the same step may have
// destroyed the node in between.
template <class T>
struct TransformAccess {
    std::function<T()> getter;
    std::function<void(T)> setter;
};

template <class T, class Get, class Set>
TransformAccess<T> Access(Node& node, Get get, Set set) {
    Ref<Node> ref(&node);
    return {[ref, get]() -> T {
                Node* target = ref.Get();
                return target != nullptr ? get(target->Transform()) : T{};
            },
            [ref, set](T value) {
                if (Node* target = ref.Get()) set(target->Transform(), value);
            }};
}

template <class Made, class T, class... Args>
std::shared_ptr<Made> StartOn(Node& node, TransformAccess<T> access, Args&&... args) {
    auto tween = std::make_shared<Made>(std::move(access.getter), std::move(access.setter), std::forward<Args>(args)...);
    tween->SetTarget(&node);
    Tweens::Schedule(tween);
    return tween;
}

TransformAccess<Vector3> WorldPosition(Node& node) {
    return Access<Vector3>(node, [](const RectTransform& t) { return t.position(); },
                           [](RectTransform& t, Vector3 v) { t.SetPosition(v); });
}

TransformAccess<Vector3> LocalPosition(Node& node) {
    return Access<Vector3>(node, [](const RectTransform& t) { return t.localPosition(); },
                           [](RectTransform& t, Vector3 v) { t.SetLocalPosition(v); });
}

TransformAccess<Vector3> LocalScale(Node& node) {
    return Access<Vector3>(node, [](const RectTransform& t) { return t.localScale; },
                           [](RectTransform& t, Vector3 v) { t.localScale = v; });
}

}  // namespace

void Tweens::Schedule(const TweenPtr& tween) {
    if (TweenManager* manager = TweenManager::Current()) {
        manager->Add(tween);
    } else {
        Log::Error("A tween was made with no world to play it");
    }
}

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
    auto access = Access<Vector2>(node, [](const RectTransform& t) { return t.anchoredPosition; },
                                  [](RectTransform& t, Vector2 v) { t.anchoredPosition = v; });
    return StartOn<Tweener<Vector2>>(node, std::move(access), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, Vector3 endValue, float duration) {
    return StartOn<Tweener<Vector3>>(node, LocalScale(node), endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, float endValue, float duration) {
    return Scale(node, Vector3{endValue, endValue, endValue}, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Node& node, Vector3 endValue, float duration) {
    auto access = Access<Vector3>(node, [](const RectTransform& t) { return t.localEulerAngles; },
                                  [](RectTransform& t, Vector3 v) { t.localEulerAngles = v; });
    return StartOn<Tweener<Vector3>>(node, std::move(access), endValue, duration);
}

std::shared_ptr<PunchTweener> Tweens::PunchScale(Node& node, Vector3 punch, float duration, int vibrato,
                                                 float elasticity) {
    return StartOn<PunchTweener>(node, LocalScale(node), punch, duration, vibrato, elasticity);
}

std::shared_ptr<PunchTweener> Tweens::PunchPosition(Node& node, Vector3 punch, float duration, int vibrato,
                                                    float elasticity) {
    return StartOn<PunchTweener>(node, LocalPosition(node), punch, duration, vibrato, elasticity);
}

std::shared_ptr<PathTweener> Tweens::Path(Node& node, std::vector<Vector3> points, float duration, PathType type,
                                          int resolution) {
    return StartOn<PathTweener>(node, WorldPosition(node), std::move(points), duration, type, resolution);
}

std::shared_ptr<PathTweener> Tweens::LocalPath(Node& node, std::vector<Vector3> points, float duration,
                                               PathType type, int resolution) {
    return StartOn<PathTweener>(node, LocalPosition(node), std::move(points), duration, type, resolution);
}

int Tweens::Kill(const Object& target, bool complete) {
    TweenManager* manager = TweenManager::CurrentIfAny();
    return manager != nullptr ? manager->Kill(&target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenManager* manager = TweenManager::CurrentIfAny();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

bool Tweens::IsTweening(const Object& target) {
    TweenManager* manager = TweenManager::CurrentIfAny();
    return manager != nullptr && manager->IsTweening(&target);
}

}  // namespace engine
