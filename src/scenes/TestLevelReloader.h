#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Prefabs.h"
#include "engine/Routine.h"

namespace engine {
class Node;
class Text;
}  // namespace engine
class GameTestController;

// Keeps the designer's test scene in step with the level file: the catalogue's template reads the
// file afresh on every Next; a change of the file on disk (its modification time or size, polled
// every POLL_SECONDS) sets the puzzle up again at once; a file that no longer loads shows its
// load error on screen until it is mended.
class TestLevelReloader : public engine::Component {
public:
    static constexpr float POLL_SECONDS = 0.5f;

    std::string LevelName;
    engine::Ref<GameTestController> Controller;
    engine::Ref<engine::Node> ErrorPanel;
    engine::Ref<engine::Text> ErrorText;

    // A template for the catalogue that loads and checks LevelName from disk on every call and
    // reports a refusal here.
    engine::Prefab MakeTemplate();
    const std::string& LastError() const { return _state->error; }

protected:
    void Start() override;

private:
    struct State {
        std::string error;
    };
    struct Stamp {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::optional<Stamp> StampNow() const;
    void ShowError();
    engine::Routine Poll();

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::optional<Stamp> _stamp;
};
