#pragma once

#include <random>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Node;
}

// The flying gem icons: a handful of icons fly from where gems were won to the counter's icon.
// Icons come from "Prefabs/IconGem" and are recycled through a pool that keeps the first 20 that
// finish a flight; surplus icons of a large award are destroyed after theirs.
class CoinFlyPool {
public:
    static constexpr int AMOUNT_COIN_POOL = 20;

    // `parent`: where new icons are created (the HUD's node); `target`: where every flight ends.
    void SetUp(engine::Node* parent, engine::Node* target);

    // How many icons an award of `val` gems flies.
    static int IconCount(int val);
    // Flies IconCount(val) icons from the world position `posStart`.
    void FlyIcons(int val, engine::Vector3 posStart);
    // Flies one icon; `index` and `money` are not used.
    void CoinFly(int index, int money, engine::Vector3 posStart);
    // The first pooled icon that is not active in the hierarchy, or null.
    engine::Node* GetCoinPool() const;

    std::size_t PoolSize() const { return _listCoinFly.size(); }
    // Tests draw repeatable scatter and delays.
    void Seed(unsigned seed) { _random.seed(seed); }

private:
    float Uniform(float low, float high);

    engine::Ref<engine::Node> _parent;
    engine::Ref<engine::Node> _target;
    int _amountCoinPool = AMOUNT_COIN_POOL;
    std::vector<engine::Ref<engine::Node>> _listCoinFly;
    std::mt19937 _random{std::random_device{}()};
};
