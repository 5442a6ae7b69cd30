/*
 * Gives the stars' buttons their one-based position as an id, and on a press repaints the whole
 * row from that id.
 */
#include "ui/Box5Star.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/StarRate.h"

void Box5Star::Start() {
    for (std::size_t i = 0; i < ArrStar.size(); ++i) {
        if (StarRate* star = ArrStar[i].Get()) InitStar(*star, static_cast<int>(i) + 1);
    }
}

void Box5Star::InitStar(StarRate& star, int id) {
    star.StarID = id;
    if (engine::Button* button = star.GetButton()) {
        button->onClick.AddListener([this, id] {
            engine::Log::Debug("Star Change: " + std::to_string(id));
            HandleRating(id);
        });
    }
}

// Stars at indexes below `id` light up: id 3 lights indexes 0, 1 and 2. The count restarts from
// zero, and an empty reference is skipped uncounted, so the result can be lower than `id`.
void Box5Star::HandleRating(int id) {
    _numStarRate = 0;
    for (std::size_t i = 0; i < ArrStar.size(); ++i) {
        StarRate* star = ArrStar[i].Get();
        if (star == nullptr) continue;
        if (static_cast<int>(i) < id) {
            star->SetActive();
            ++_numStarRate;
        } else {
            star->SetDisable();
        }
    }
}

void Box5Star::Reset() {
    for (const auto& ref : ArrStar) {
        if (StarRate* star = ref.Get()) star->SetDisable();
    }
    _numStarRate = 0;
}
