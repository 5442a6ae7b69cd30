#include "engine/tween/PathTweener.h"

#include <algorithm>
#include <utility>

namespace engine {

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> points, float duration, PathType type,
                         int resolution)
    : Tweener<Vector3>(std::move(getter), std::move(setter), points.empty() ? Vector3{} : points.back(), duration),
      _points(std::move(points)),
      _type(type),
      _resolution(resolution) {}

void PathTweener::OnStartRead() {
    std::vector<Vector3> walk;
    walk.reserve(_points.size() + 1);
    walk.push_back(_start);
    walk.insert(walk.end(), _points.begin(), _points.end());
    _path = TweenPath(std::move(walk), _type, _resolution);
    _end = _path.Points().back();
}

Vector3 PathTweener::ValueAt(float share) const {
    // A springy ease would leave the path at its ends; the walk stays on it.
    return _path.PointAt(std::clamp(share, 0.0f, 1.0f));
}

}  // namespace engine
