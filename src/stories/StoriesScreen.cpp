#include "stories/StoriesScreen.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Sprite.h"
#include "stories/StoriesController.h"

namespace {

using Json = nlohmann::json;

void Stretch(engine::Node& node) {
    auto& t = node.Transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

// A node centred at `centre` (reference-canvas units from the lower-left corner) of `size`.
engine::Node& PlaceOnCanvas(engine::Node& parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size) {
    engine::Node& node = parent.CreateChild(name);
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = centre;
    t.sizeDelta = size;
    return node;
}

engine::Image& AddPicture(engine::Node& node, const std::string& sprite) {
    auto& image = node.AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(engine::Sprite::Load(sprite));
    return image;
}

// A number as a float; beyond float range (1e300) the cast would be undefined behaviour.
float Float(const Json& value) {
    const auto number = engine::JsonNumbers::ToFloat(value);
    if (!number) throw Json::type_error::create(302, "a number outside float range, or not a number", &value);
    return *number;
}

engine::Vector2 ReadPair(const Json& json, const char* key, engine::Vector2 fallback = {0, 0}) {
    if (!json.contains(key)) return fallback;
    const Json& pair = json.at(key);
    return {Float(pair.at(0)), Float(pair.at(1))};
}

// A skeleton graphic playing `animation` (its own start animation when empty), looping.
engine::SkeletonGraphic& AddSkeleton(engine::Node& node, const std::string& skeleton, const std::string& animation) {
    auto& graphic = node.AddComponent<engine::SkeletonGraphic>();
    graphic.raycastTarget = false;
    if (graphic.SetSkeletonDataPath(skeleton) && !animation.empty()) {
        graphic.SetSkeletonData(graphic.SkeletonDataAsset(), animation);
    }
    return graphic;
}

// One comic panel: its clipped frame, the panel's own skeleton, the characters acting in it and,
// last so that it draws over everything, the black cover.
engine::SkeletonGraphic& BuildPanel(engine::Node& page, const Json& panel, std::size_t index) {
    const std::string name = "Panel" + std::to_string(index + 1);
    const auto& rect = panel.at("rect");
    const engine::Vector2 size{Float(rect.at(2)), Float(rect.at(3))};
    const engine::Vector2 centre{Float(rect.at(0)) + size.x / 2, Float(rect.at(1)) + size.y / 2};
    engine::Node& node = PlaceOnCanvas(page, name, centre, size);
    node.AddComponent<engine::RectMask2D>();
    auto& graphic = AddSkeleton(node, panel.at("skeleton").get<std::string>(), panel.value("animation", ""));

    for (const Json& actor : panel.value("characters", Json::array())) {
        const std::string skeleton = actor.at("skeleton").get<std::string>();
        engine::Node& character = node.CreateChild(skeleton.substr(skeleton.rfind('/') + 1));
        auto& t = character.Transform();
        t.anchoredPosition = ReadPair(actor, "at");
        t.sizeDelta = {10, 10};
        const float scale = actor.contains("scale") ? Float(actor.at("scale")) : 1.0f;
        t.localScale = {scale, scale, 1};
        if (actor.value("flip", false)) t.localEulerAngles = {0, 180, 0};
        AddSkeleton(character, skeleton, actor.value("animation", ""));
    }

    engine::Node& cover = node.CreateChild("Cover");
    Stretch(cover);
    AddPicture(cover, "").SetColor(engine::Color::Black());
    return graphic;
}

void BuildManga(engine::Node& root, StoriesController& story, const Json& manga) {
    engine::Node& page = root.CreateChild("MangaObj");
    Stretch(page);
    AddPicture(page, manga.value("background", ""));
    story.MangaObj = &page;
    const Json& panels = manga.at("panels");
    for (std::size_t i = 0; i < panels.size(); ++i) story.SkeletonFrames.emplace_back(&BuildPanel(page, panels[i], i));
}

void BuildFilm(engine::Node& root, StoriesController& story, const Json& film) {
    engine::Node& strip = root.CreateChild("ShortFilmObj");
    Stretch(strip);
    AddPicture(strip, film.value("background", ""));
    story.ShortFilmObj = &strip;

    const engine::Vector2 size = ReadPair(film, "size", {900, 430});
    engine::Node& points = strip.CreateChild("StartStoryPoints");
    Stretch(points);
    story.StartStoryPoints = &points;
    const Json& places = film.at("points");
    for (std::size_t i = 0; i < places.size(); ++i) {
        PlaceOnCanvas(points, "Point" + std::to_string(i + 1), {Float(places[i].at(0)), Float(places[i].at(1))},
                      size);
    }

    // The skeleton waits beside the places; each screen moves it onto its own.
    engine::Node& screen = PlaceOnCanvas(strip, "StartStorySkeleton", {0, 0}, size);
    screen.AddComponent<engine::RectMask2D>();
    auto& graphic = AddSkeleton(screen, film.at("skeleton").get<std::string>(), "");
    graphic.startingLoop = false;
    story.StartStorySkeleton = &graphic;
    engine::Node& flash = screen.CreateChild("Flash");
    Stretch(flash);
    AddPicture(flash, "").raycastTarget = false;
    flash.SetActive(false);
}

}  // namespace

StoriesController& StoriesScreen::Build(engine::Scene& scene, std::string_view layout) {
    // Built apart and added whole, so that the controller wakes with its references in place.
    auto tree = std::make_unique<engine::Node>("Stories");
    engine::Node& root = *tree;
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = SORTING_ORDER;
    auto& story = root.AddComponent<StoriesController>();

    Json json;
    if (auto text = engine::Resources::LoadText(layout)) {
        // Bounded before parsing: the JSON library copies values recursively.
        const auto violation = engine::JsonLimits::Violation(*text);
        if (violation) engine::Log::Error("Story layout " + std::string(layout) + ": " + *violation);
        if (!violation) json = Json::parse(*text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            engine::Log::Error("Story layout " + std::string(layout) + " is not a JSON object");
            json = Json::object();
        }
    } else {
        json = Json::object();
    }

    engine::Node& cover = root.CreateChild("PanelCover");
    Stretch(cover);
    story.PanelCover = &AddPicture(cover, json.value("cover", ""));

    try {
        if (json.contains("manga")) BuildManga(root, story, json.at("manga"));
        if (json.contains("film")) BuildFilm(root, story, json.at("film"));
    } catch (const Json::exception& error) {
        engine::Log::Error("Story layout " + std::string(layout) + ": " + error.what());
    }
    scene.AddRoot(std::move(tree));
    return story;
}
