#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class StarRate;

// The five-star picker of the rating popup: pressing star k lights stars 1 … k.
class Box5Star : public engine::Component {
public:
    // In star order.
    std::vector<engine::Ref<StarRate>> ArrStar;

    void InitStar(StarRate& star, int id);
    void HandleRating(int id);
    int GetNumStar() const { return _numStarRate; }
    void Reset();

protected:
    void Start() override;

private:
    int _numStarRate = 0;
};
