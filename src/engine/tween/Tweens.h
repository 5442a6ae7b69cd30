#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/PunchTweener.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class Object;

// The tweening facility: every function here makes a tween, schedules it on the tween manager of
// the world its target lives in (the current world for `To`, sequences and targets not yet live)
// and hands it back for more settings:
//   Tweens::Scale(node, 1.0f, 0.3f)->SetEase(Ease::OutBounce);
//   Tweens::Move(icon, target, 0.8f)->SetEase(Ease::InBack).SetDelay(0.5f).OnComplete(done);
// Node shortcuts target the node, so `Kill(node)` stops them and they stop silently when the node
// is destroyed. Without a world the tween is made but never plays (and an error is logged).
class Tweens {
public:
    // A tween of any value through a getter and a setter (float, int, Vector2, Vector3, Color);
    // the value type follows `endValue`: To(get, set, 250, 1.0f) counts whole numbers.
    template <Tweenable T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
        Schedule(tween);
        return tween;
    }
    static std::shared_ptr<Sequence> CreateSequence();

    // --- nodes --------------------------------------------------------------------------------
    // World position of the pivot (screen pixels under the identity camera).
    static std::shared_ptr<Tweener<Vector3>> Move(Node& node, Vector3 endValue, float duration);
    // Position of the pivot in the parent's space.
    static std::shared_ptr<Tweener<Vector3>> MoveLocal(Node& node, Vector3 endValue, float duration);
    // Anchored position (the pivot relative to the anchors).
    static std::shared_ptr<Tweener<Vector2>> MoveAnchored(Node& node, Vector2 endValue, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Node& node, Vector3 endValue, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Node& node, float endValue, float duration);
    // Local Euler angles in degrees, blended per axis.
    static std::shared_ptr<Tweener<Vector3>> Rotate(Node& node, Vector3 endValue, float duration);
    // Punches the local scale by `punch` and swings back to it (see PunchCurve). A scale punch
    // still running on the node is completed first, so punching again never moves the rest.
    static std::shared_ptr<PunchTweener> PunchScale(Node& node, Vector3 punch, float duration, int vibrato = 10,
                                                    float elasticity = 1.0f);
    // Punches the local position by `punch` (parent units) and swings back to it; as with scale,
    // a running position punch of the node is completed first.
    static std::shared_ptr<PunchTweener> PunchPosition(Node& node, Vector3 punch, float duration, int vibrato = 10,
                                                       float elasticity = 1.0f);
    // Walks the node's world position from where it stands through `points` (world positions);
    // the node keeps its orientation.
    static std::shared_ptr<PathTweener> Path(Node& node, std::vector<Vector3> points, float duration,
                                             PathType type = PathType::CatmullRom, int resolution = 10);
    // The same with points in the parent's space.
    static std::shared_ptr<PathTweener> LocalPath(Node& node, std::vector<Vector3> points, float duration,
                                                  PathType type = PathType::CatmullRom, int resolution = 10);

    // --- graphics (images, raw images, texts) ---------------------------------------------------
    // Only the alpha moves; the colour stays whatever it is meanwhile. Targets the graphic.
    static std::shared_ptr<Tweener<float>> Fade(Graphic& graphic, float endAlpha, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic& graphic, Color endValue, float duration);
    // The alpha of a whole subtree.
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup& group, float endAlpha, float duration);

    // --- killing ----------------------------------------------------------------------------------
    // Stops every tween that targets `target`; with `complete` they first jump to their ends and
    // run their completions. Returns how many were running.
    static int Kill(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object& target);

    // Hands a tween made by hand to the current world's manager.
    static void Schedule(const TweenPtr& tween);
};

}  // namespace engine
