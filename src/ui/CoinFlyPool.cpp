/*
 * Launches a burst of icons for an award: each flight takes an idle icon from the pool or creates
 * one, scatters it around the start, fades it in and sends it to the target after a random delay.
 * A new icon can enter the pool only when its flight completes, so one on its first flight is not
 * yet in the list.
 */
#include "ui/CoinFlyPool.h"

#include <cmath>

#include "core/CONST.h"
#include "core/DATA_RESOURCES.h"
#include "engine/Node.h"
#include "engine/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

void CoinFlyPool::SetUp(engine::Node* parent, engine::Node* target) {
    _parent = parent;
    _target = target;
}

// The worth of one icon rises with the award, which keeps the result at 21 or below: 104 gives 20
// icons of 5 and one for the rest, 250 gives 13 at 20 each, and 1070 uses 1070 / 20 = 53, for 20
// icons and one more. Zero gives none.
int CoinFlyPool::IconCount(int val) {
    int a = val < 105 ? 5 : 10;
    if (val / a > 20) a = 20;
    if (val / a > 20) a = 50;
    if (val / a > 20) a = val / 20;
    int n = val / a;
    return val - a * n > 0 ? n + 1 : n;
}

void CoinFlyPool::FlyIcons(int val, engine::Vector3 posStart) {
    int icons = IconCount(val);
    for (int i = 0; i < icons; ++i) CoinFly(i, val, posStart);
}

engine::Node* CoinFlyPool::GetCoinPool() const {
    for (const auto& icon : _listCoinFly) {
        if (icon && !icon->ActiveInHierarchy()) return icon.Get();
    }
    return nullptr;
}

float CoinFlyPool::Uniform(float low, float high) {
    // Both ends included, as the scatter and delay ranges are.
    std::uniform_real_distribution<float> share(0.0f, std::nextafter(1.0f, 2.0f));
    return low + (high - low) * std::min(1.0f, share(_random));
}

void CoinFlyPool::CoinFly(int /*index*/, int /*money*/, engine::Vector3 posStart) {
    engine::Node* icon = GetCoinPool();
    bool isNew = false;
    if (icon == nullptr) {
        if (!_parent) return;
        engine::Prefab prefab = engine::Prefabs::Load(DATA_RESOURCES::PREFABS::ICON_GEM);
        if (!prefab) return;
        icon = &engine::Instantiate(prefab, *_parent);
        isNew = true;
    }
    icon->SetActive(true);
    icon->Transform().localScale = {1, 1, 1};

    // The scatter is a share of the reference canvas, in canvas units, so that it spreads the
    // icons alike over the game whatever the shape of the window; the HUD's scale turns it into
    // screen pixels.
    float rx = Uniform(-0.1f, 0.15f);
    float ry = Uniform(-0.05f, 0.12f);
    engine::Vector3 scatter{rx * CONST::CANVAS_WIDTH, ry * CONST::CANVAS_HEIGHT, 0};
    if (_parent) scatter = _parent->Transform().TransformVector(scatter);
    icon->Transform().SetPosition(posStart + scatter);

    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetColor({1, 1, 1, 0});
        // Takes 0.4 s from launch, so the icon is fully visible before the earliest start of the
        // move at 0.5 s.
        engine::Tweens::Fade(*image, 1.0f, 0.4f)->SetEase(engine::Ease::InFlash);
    }
    // Read once at launch: the flight keeps this end point even if the target moves. Without a
    // target the icon flies back to the unscattered start.
    engine::Vector3 end = _target ? _target->Transform().position() : posStart;
    engine::Ref<engine::Node> flying = icon;
    // The completion callback uses the pool's own members, so the pool must still exist whenever a
    // flight can complete.
    engine::Tweens::Move(*icon, end, 0.8f)
        ->SetEase(engine::Ease::InBack)
        .SetDelay(Uniform(0.5f, 0.8f))
        .OnComplete([this, flying, isNew] {
            if (!flying) return;
            flying->SetActive(false);
            if (!isNew) return;
            if (static_cast<int>(_listCoinFly.size()) < _amountCoinPool) {
                _listCoinFly.push_back(flying);
            } else {
                engine::Destroy(flying.Get());
            }
        });
}
