#include "stories/StoriesScreen.h"

#include <memory>
#include <string>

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
#include "stories/StoryLayout.h"

namespace {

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
engine::SkeletonGraphic& BuildPanel(engine::Node& page, const StoryPanel& panel, std::size_t index) {
    const std::string name = "Panel" + std::to_string(index + 1);
    engine::Node& node = PlaceOnCanvas(page, name, panel.corner + panel.size * 0.5f, panel.size);
    node.AddComponent<engine::RectMask2D>();
    auto& graphic = AddSkeleton(node, panel.skeleton, panel.animation);

    for (const StoryCharacter& actor : panel.characters) {
        engine::Node& character = node.CreateChild(actor.skeleton.substr(actor.skeleton.rfind('/') + 1));
        auto& t = character.Transform();
        t.anchoredPosition = actor.at;
        t.sizeDelta = {10, 10};
        t.localScale = {actor.scale, actor.scale, 1};
        if (actor.flip) t.localEulerAngles = {0, 180, 0};
        AddSkeleton(character, actor.skeleton, actor.animation);
    }

    engine::Node& cover = node.CreateChild("Cover");
    Stretch(cover);
    AddPicture(cover, "").SetColor(engine::Color::Black());
    return graphic;
}

void BuildManga(engine::Node& root, StoriesController& story, const StoryManga& manga) {
    engine::Node& page = root.CreateChild("MangaObj");
    Stretch(page);
    AddPicture(page, manga.background);
    story.MangaObj = &page;
    for (std::size_t i = 0; i < manga.panels.size(); ++i) story.SkeletonFrames.emplace_back(&BuildPanel(page, manga.panels[i], i));
}

void BuildFilm(engine::Node& root, StoriesController& story, const StoryFilm& film) {
    engine::Node& strip = root.CreateChild("ShortFilmObj");
    Stretch(strip);
    AddPicture(strip, film.background);
    story.ShortFilmObj = &strip;

    engine::Node& points = strip.CreateChild("StartStoryPoints");
    Stretch(points);
    story.StartStoryPoints = &points;
    for (std::size_t i = 0; i < film.points.size(); ++i) PlaceOnCanvas(points, "Point" + std::to_string(i + 1), film.points[i], film.size);

    // The skeleton waits beside the places; each screen moves it onto its own.
    engine::Node& screen = PlaceOnCanvas(strip, "StartStorySkeleton", {0, 0}, film.size);
    screen.AddComponent<engine::RectMask2D>();
    auto& graphic = AddSkeleton(screen, film.skeleton, "");
    graphic.startingLoop = false;
    story.StartStorySkeleton = &graphic;
    engine::Node& flash = screen.CreateChild("Flash");
    Stretch(flash);
    AddPicture(flash, "").raycastTarget = false;
    flash.SetActive(false);
}

// The layout at resource path `layout`; an unreadable or faulty one gives an empty layout (a
// plain cover and no story), with a log line saying why.
StoryLayout ReadLayout(std::string_view layout) {
    auto text = engine::Resources::LoadText(layout);
    if (!text) return {};
    std::string error;
    auto parsed = StoryLayout::Parse(*text, error);
    if (!parsed) {
        engine::Log::Error("Story layout " + std::string(layout) + ": " + error + "; the story is skipped");
        return {};
    }
    return std::move(*parsed);
}

}  // namespace

StoriesController& StoriesScreen::Build(engine::Scene& scene, std::string_view layout) {
    // Built apart and added whole, so that the controller wakes with its references in place.
    auto tree = std::make_unique<engine::Node>("Stories");
    engine::Node& root = *tree;
    root.AddComponent<engine::CanvasScaler>();
    root.AddComponent<engine::Canvas>().sortingOrder = SORTING_ORDER;
    auto& story = root.AddComponent<StoriesController>();

    const StoryLayout parts = ReadLayout(layout);
    engine::Node& cover = root.CreateChild("PanelCover");
    Stretch(cover);
    story.PanelCover = &AddPicture(cover, parts.cover);
    if (parts.manga) BuildManga(root, story, *parts.manga);
    if (parts.film) BuildFilm(root, story, *parts.film);
    scene.AddRoot(std::move(tree));
    return story;
}
