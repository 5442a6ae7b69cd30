/*
 * Changes state by compare-and-swap on one word, so two threads cannot both win the same
 * transition.
 */
#include "platform/AdLoadState.h"

namespace platform {

std::uint64_t AdLoadState::BeginLoad() {
    std::uint64_t word = _word.load();
    while (true) {
        // Generations count from 1, which leaves 0 free to mean destroyed.
        if (StatusOf(word) == Status::Destroyed) return 0;
        std::uint64_t generation = (word >> STATUS_BITS) + 1;
        if (_word.compare_exchange_weak(word, Word(generation, Status::Loading))) return generation;
    }
}

bool AdLoadState::CompleteLoad(std::uint64_t generation, bool success) {
    // Generation 2 while loading is the word 2 * 8 + 1 = 17; a newer load or a destroy makes the
    // comparison fail.
    std::uint64_t expected = Word(generation, Status::Loading);
    return _word.compare_exchange_strong(expected, Word(generation, success ? Status::Loaded : Status::Empty));
}

bool AdLoadState::TakeForShow() {
    std::uint64_t word = _word.load();
    while (StatusOf(word) == Status::Loaded) {
        if (_word.compare_exchange_weak(word, Word(word >> STATUS_BITS, Status::Shown))) return true;
    }
    return false;
}

void AdLoadState::Destroy() {
    std::uint64_t word = _word.load();
    // A failed exchange refreshes `word`, so the latest generation is kept.
    while (!_word.compare_exchange_weak(word, Word(word >> STATUS_BITS, Status::Destroyed))) {
    }
}

}  // namespace platform
