#pragma once

#include <memory>

#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Sequence;
}  // namespace engine

// The HUD's gem counter: it shows the stored balance at once, or counts up to it over a second
// after a delay. At most one count runs; a new count or an instant update stops the old one
// where it stands, without completing it.
class GemCounter {
public:
    void SetLabel(engine::Text* label);

    // The label shows the stored balance; a running count stops.
    void UpdateGemText();
    void UpdateGemText(int valEnd);
    // Counts from the balance the counter stands for to the stored one; `val` is not used.
    void UpdateGemTween(int val, float delay);
    // Counts `from` → `to` on `label` over 1 s, starting `delay` + 1 s from now.
    void TweenNumber(int from, int to, engine::Text* label, float delay);

    // The balance the counter shows, or is counting towards.
    int CurrentGem() const { return _currentGem; }
    bool IsCounting() const;

private:
    void KillCount();

    engine::Ref<engine::Text> _label;
    int _currentGem = 0;
    std::shared_ptr<engine::Sequence> _sq;
};
