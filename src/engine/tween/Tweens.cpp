#include "engine/tween/Tweens.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A getter/setter pair over one field of a node's transform. The setter checks the node again:
// the tween checks its target before every step, but a callback of the same step may have
// destroyed the node in between.
template <class T, class Field>
std::shared_ptr<Tweener<T>> TransformTween(Node& node, Field field, T endValue, float duration) {
    Ref<Node> ref(&node);
    auto tween = std::make_shared<Tweener<T>>(
        [ref, field]() -> T {
            Node* target = ref.Get();
            return target != nullptr ? target->Transform().*field : T{};
        },
        [ref, field](T value) {
            if (Node* target = ref.Get()) target->Transform().*field = value;
        },
        endValue, duration);
    tween->SetTarget(&node);
    Tweens::Schedule(tween);
    return tween;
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

std::shared_ptr<Tweener<Vector2>> Tweens::MoveAnchored(Node& node, Vector2 endValue, float duration) {
    return TransformTween(node, &RectTransform::anchoredPosition, endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, Vector3 endValue, float duration) {
    return TransformTween(node, &RectTransform::localScale, endValue, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node& node, float endValue, float duration) {
    return Scale(node, Vector3{endValue, endValue, endValue}, duration);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Rotate(Node& node, Vector3 endValue, float duration) {
    return TransformTween(node, &RectTransform::localEulerAngles, endValue, duration);
}

std::shared_ptr<PunchTweener> Tweens::PunchScale(Node& node, Vector3 punch, float duration, int vibrato,
                                                 float elasticity) {
    Ref<Node> ref(&node);
    auto tween = std::make_shared<PunchTweener>(
        [ref] { return ref ? ref->Transform().localScale : Vector3::One(); },
        [ref](Vector3 value) {
            if (Node* target = ref.Get()) target->Transform().localScale = value;
        },
        punch, duration, vibrato, elasticity);
    tween->SetTarget(&node);
    Schedule(tween);
    return tween;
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
