/*
 * Sends the hand round the way-points from the last back to the first and then to the last again,
 * repeating until the tween is killed.
 */
#include "puzzle/TutorialHand.h"

#include "engine/tween/Tweens.h"

void TutorialHand::ShowTutorial(const std::vector<engine::Vector2>& wayPoints) {
    if (wayPoints.empty() || !Hand) return;
    GetNode().SetActive(true);
    engine::Tweens::Kill(*Hand);
    const std::size_t n = wayPoints.size();
    const engine::Vector3 last{wayPoints[n - 1].x, wayPoints[n - 1].y, 0};
    Hand->Transform().SetPosition(last);
    std::vector<engine::Vector3> path;
    path.reserve(n + 1);
    // Way-points A, B, C become the path C, B, A, C; ending where it began lets one lap join the
    // next without a jump.
    for (std::size_t k = 0; k < n; ++k) path.push_back({wayPoints[n - 1 - k].x, wayPoints[n - 1 - k].y, 0});
    path.push_back(last);
    engine::Tweens::Path(*Hand, std::move(path), SECONDS_PER_LAP, engine::PathType::CatmullRom, 10)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void TutorialHand::Hide() { GetNode().SetActive(false); }
