/*
 * Runs the development panel's buttons: level jump, stories and gem changes. Start gives each
 * button present its listener, and the services are looked up at press time, so a missing one is
 * skipped. Going to a level or playing a story hides the panel; the gem buttons leave it open for
 * repeated presses.
 */
#include "ui/PopupDebug.h"

#include <charconv>

#include "core/Hub.h"
#include "core/MainController.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "levels/LevelSceneManager.h"
#include "stories/StoriesController.h"

std::optional<int> PopupDebug::ParseLevelNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    // For " 7 " both searches give index 1, so the length is 1 and "7" remains.
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars does not accept a leading plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must use up the whole text: "12a" stops at the "a" and is refused, as is a number
    // too large for int.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// A text that is not a number leaves the panel open; a number the level flow refuses closes it
// without loading anything.
void PopupDebug::Goto() {
    const std::optional<int> number = InputLevel ? ParseLevelNumber(InputLevel->text()) : std::nullopt;
    if (!number) return;
    ::LevelSceneManager* levels = hub::LevelFlow();
    // LoadNextLevel runs only after CalculateLevelCanGo has accepted the number.
    if (levels != nullptr && levels->CalculateLevelCanGo(*number)) levels->LoadNextLevel();
    Hide();
}

void PopupDebug::Start() {
    PopupBase::Start();
    if (engine::Button* go = BtnGoto.Get()) go->onClick.AddListener([this] { Goto(); });
    auto playStory = [this](void (StoriesController::*form)()) {
        // The returned listener copies the method pointer, because playStory's parameter is gone
        // once Start returns.
        return [this, form] {
            if (StoriesController* story = hub::Story()) (story->*form)();
            Hide();
        };
    };
    if (engine::Button* manga = BtnStoryManga.Get()) manga->onClick.AddListener(playStory(&StoriesController::Manga));
    if (engine::Button* film = BtnStoryFilm.Get()) film->onClick.AddListener(playStory(&StoriesController::ShortFilm));
    if (engine::Button* take = BtnDiffGem.Get()) {
        take->onClick.AddListener([] {
            if (::MainController* main = hub::Main()) main->DiffGem(DEBUG_GEMS);
        });
    }
    if (engine::Button* give = BtnAddGem.Get()) {
        give->onClick.AddListener([] {
            if (::MainController* main = hub::Main()) main->AddGem(DEBUG_GEMS);
        });
    }
}
