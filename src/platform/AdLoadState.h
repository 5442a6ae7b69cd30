#pragma once

#include <atomic>
#include <cstdint>

namespace platform {

// Where one simulated ad object stands, readable and changeable from any thread. Each load gets a
// generation; a completion counts only for the load that is still current, so a reload or a
// destroy silently supersedes a load in flight. Generation and status share one atomic word so
// that "still the same load, still loading" is checked and changed in one step.
class AdLoadState {
public:
    enum class Status : std::uint64_t { Empty = 0, Loading = 1, Loaded = 2, Shown = 3, Destroyed = 4 };

    // Starts a new load (frame thread); its generation. Nothing once destroyed.
    std::uint64_t BeginLoad();
    // The load of `generation` ended; false when it was superseded.
    bool CompleteLoad(std::uint64_t generation, bool success);
    // Loaded → shown, once per load; false when not loaded.
    bool TakeForShow();
    void Destroy();

    Status CurrentStatus() const { return StatusOf(_word.load()); }
    std::uint64_t Generation() const { return _word.load() >> STATUS_BITS; }
    bool IsLoaded() const { return CurrentStatus() == Status::Loaded; }
    bool IsDestroyed() const { return CurrentStatus() == Status::Destroyed; }

private:
    static constexpr int STATUS_BITS = 3;
    static constexpr std::uint64_t STATUS_MASK = (1u << STATUS_BITS) - 1;
    static Status StatusOf(std::uint64_t word) { return static_cast<Status>(word & STATUS_MASK); }
    static std::uint64_t Word(std::uint64_t generation, Status status) {
        return (generation << STATUS_BITS) | static_cast<std::uint64_t>(status);
    }

    std::atomic<std::uint64_t> _word{0};
};

}  // namespace platform
