#pragma once

#include <vector>

#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Moves a position along a path that starts where the value is when the tween starts and then
// passes through `points` in order, at constant speed (`TweenPath`). The orientation of what
// moves is left alone.
class PathTweener : public Tweener<Vector3> {
public:
    PathTweener(Getter getter, Setter setter, std::vector<Vector3> points, float duration,
                PathType type = PathType::CatmullRom, int resolution = 10);

    // The path walked, known once the tween has started.
    const TweenPath& Path() const { return _path; }

protected:
    void OnStartRead() override;
    Vector3 ValueAt(float share) const override;

private:
    std::vector<Vector3> _points;
    PathType _type;
    int _resolution;
    TweenPath _path;
};

}  // namespace engine
