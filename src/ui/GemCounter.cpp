/*
 * Keeps the balance the counter stands for apart from the number on the label: UpdateGemTween sets
 * the balance to its goal at once, while the label catches up through a delayed tween. Instant
 * updates and new counts both drop the running sequence, so two counts do not write the label
 * together.
 */
#include "ui/GemCounter.h"

#include "core/DataManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "puzzle/MyFunc.h"

constexpr float COUNT_SECONDS = 1.0f;
constexpr float COUNT_LEAD_SECONDS = 1.0f;

void GemCounter::SetLabel(engine::Text* label) { _label = label; }

void GemCounter::KillCount() {
    if (_sq) _sq->Kill();
    _sq.reset();
}

bool GemCounter::IsCounting() const { return _sq && _sq->IsActive(); }

void GemCounter::UpdateGemText() { UpdateGemText(DataManager::Instance().UserData.Gem()); }

void GemCounter::UpdateGemText(int valEnd) {
    _currentGem = valEnd;
    if (_label) _label->SetText(MyFunc::FormatMoney(valEnd));
    KillCount();
}

void GemCounter::UpdateGemTween(int /*val*/, float delay) {
    int stored = DataManager::Instance().UserData.Gem();
    // Comes before `_currentGem` is overwritten, because the old value is where the count starts.
    TweenNumber(_currentGem, stored, _label.Get(), delay);
    _currentGem = stored;
}

void GemCounter::TweenNumber(int from, int to, engine::Text* label, float delay) {
    KillCount();
    _sq = engine::Tweens::CreateSequence();
    // The count dies with its label (and so with the HUD that owns this counter).
    if (label != nullptr) _sq->SetTarget(label);
    // Held in shared ownership because the callbacks below use it after this function has
    // returned.
    auto running = std::make_shared<int>(from);
    engine::Ref<engine::Text> target = label;
    auto count = engine::Tweens::To<int>([running] { return *running; }, [running](int value) { *running = value; },
                                         to, COUNT_SECONDS);
    // A `delay` of 0.5 starts the count at 1.5 s and ends it at 2.5 s.
    count->SetDelay(delay + COUNT_LEAD_SECONDS);
    count->OnUpdate([running, target] {
        if (target) target->SetText(MyFunc::FormatMoney(*running));
    });
    // Finishes on the stored balance read anew, whatever `to` was, so a change made during the
    // count shows up here.
    count->OnComplete([this] { UpdateGemText(); });
    _sq->Append(count);
}
