/*
 * Turns the fields of level template components into live components on engine nodes.
 * RegisterPuzzleComponentFactories ties each component name to a builder, which adds the component
 * to the node it is given and fills it from the fields. References to other nodes are handed over
 * as callbacks that complete the component when they are bound. Recognition patterns go through a
 * cache shared by all recognizers.
 */
#include "puzzle/PuzzleComponentFactories.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "puzzle/DrawRect.h"
#include "puzzle/GroupPuzzleMain.h"
#include "puzzle/GroupPuzzleResult.h"
#include "puzzle/HintPoints.h"
#include "puzzle/LevelTemplates.h"
#include "puzzle/PerfectGuy.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/SexyWomen.h"
#include "puzzle/SkeletonSprite.h"
#include "recognition/PatternLoader.h"
#include "recognition/Recognizer.h"

namespace {

using engine::Node;
using engine::TemplateFields;

// Sanity limits only: whether a name is in its stable form and whether a prompt fits its line
// is for check-levels to say; a level with an odd name still plays.
constexpr std::size_t MAX_PUZZLE_NAME_LENGTH = 64;
constexpr std::size_t MAX_PROMPT_LENGTH = 200;

// Reads a text field and reports control characters, line breaks and tabs included, against the
// field's key. The bytes are compared as unsigned because a signed char would make the bytes of
// non-ASCII UTF-8 letters negative, and they would then count as below 0x20.
std::string OneLine(TemplateFields& fields, std::string_view key, std::size_t maxLength) {
    std::string text = fields.String(key, "", maxLength);
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) fields.Fail(key, "must be one line of text (no control characters)");
    }
    return text;
}

void BuildPuzzleObject(Node& node, TemplateFields& fields) {
    auto& puzzle = node.AddComponent<PuzzleObject>();
    puzzle.MultiScoreSize = fields.Float("MultiScoreSize", 1, 0.01f, 10);
    puzzle.IsEnNight = fields.Bool("IsEnNight", false);
    puzzle.IsEnResultBright = fields.Bool("IsEnResultBright", false);
    puzzle.IsChangePos = fields.Bool("IsChangePos", false);
    puzzle.IsChangeScale = fields.Bool("IsChangeScale", false);
    puzzle.GuyFlip = fields.Bool("GuyFlip", false);
    puzzle.WomenFlip = fields.Bool("WomenFlip", false);
    // The result is cast straight to ECharacter, so the order of these names has to follow the
    // order of the enum's values.
    puzzle.CharacterOnFront = static_cast<ECharacter>(fields.Enum("CharacterOnFront", {"None", "PerfectGuy", "SexyWomen", "Tuesday"}, 0));
    // Percentages in the order LevelThresholds reads them: shape score, place, size. {70, 65, 30}
    // becomes 0.7, 0.65 and 0.3, and only a list of exactly three values takes effect there.
    puzzle.LevelDifficult = fields.Ints("LevelDifficult", 3, {1, 1, 1}, {100, 100, 1000});
    puzzle.Scene = OneLine(fields, "Scene", MAX_PUZZLE_NAME_LENGTH);
    puzzle.Missing = OneLine(fields, "Missing", MAX_PUZZLE_NAME_LENGTH);
    puzzle.Prompt = OneLine(fields, "Prompt", MAX_PROMPT_LENGTH);
    engine::Ref<PuzzleObject> target = &puzzle;
    fields.NodeRef("GuyPos", [target](Node& marker) { target->GuyPos = &marker; });
    fields.NodeRef("WomenPos", [target](Node& marker) { target->WomenPos = &marker; });
    fields.Objects("resultTransforms", 64, [target](TemplateFields& entry) {
        // Each entry is completed by its two references; an entry is added once both are bound.
        auto slot = std::make_shared<SkeletonSpriteTransform>();
        // The counter is shared because `done` is copied into both callbacks; with a plain int
        // each copy would count to 1 and the entry would never be added. Either reference may be
        // bound first, and the second one adds the entry.
        auto bound = std::make_shared<int>(0);
        auto done = [target, slot, bound] {
            if (++*bound == 2) target->resultTransforms.push_back(*slot);
        };
        // Both keys are checked here because an entry with only one reference would never reach a
        // count of two and would be dropped without a message.
        if (!entry.Has("sources")) entry.Fail("sources", "required");
        if (!entry.Has("transform")) entry.Fail("transform", "required");
        entry.NodeRef("sources", [slot, done](Node& source) {
            auto* sprite = source.GetComponent<SkeletonSprite>();
            // Thrown before done(), so an entry whose source has no SkeletonSprite is not added.
            if (sprite == nullptr) throw std::invalid_argument("node \"" + source.Name() + "\" has no SkeletonSprite");
            slot->sources = sprite;
            done();
        });
        entry.NodeRef("transform", [slot, done](Node& marker) {
            slot->transform = &marker;
            done();
        });
    });
}

// For components that take no settings: the fields go unread, and the component's presence on the
// node is what PuzzleObject::Gather searches for.
template <class Marker>
void BuildMarker(Node& node, TemplateFields&) {
    node.AddComponent<Marker>();
}

// Each way-point becomes a child node named in path order, "P1" for the first, so the order of the
// list in the template is the order of the children.
void BuildHintPoints(Node& node, TemplateFields& fields) {
    node.AddComponent<HintPoints>();
    const auto points = fields.Points("points", MAX_HINT_POINTS);
    for (std::size_t i = 0; i < points.size(); ++i) {
        Node& child = node.CreateChild("P" + std::to_string(i + 1));
        auto& t = child.Transform();
        // Both anchors sit on the same corner of the parent, so every point is an offset from that
        // corner.
        t.anchorMin = t.anchorMax = {0, 0};
        t.sizeDelta = {24, 24};
        t.anchoredPosition = points[i];
    }
}

// Serves any component type with an `animationResult` member that takes a string; the three
// character types share it.
template <class Character>
void BuildCharacter(Node& node, TemplateFields& fields) {
    node.AddComponent<Character>().animationResult = fields.String("animationResult", "");
}

// Patterns are immutable once loaded; levels sharing one share the asset.
std::shared_ptr<GesturePattern> SharedPattern(const std::string& name) {
    // Keyed by the file found, not by the name asked for, so two names that lead to the same file
    // share one pattern. Entries stay for the life of the program.
    static std::map<std::filesystem::path, std::shared_ptr<GesturePattern>> loaded;
    auto file = engine::Resources::Find("patterns/" + name, {".json"});
    if (!file) return nullptr;
    // The lookup creates an empty slot first. If loading throws, the slot stays null and the next
    // request tries the file again.
    auto& slot = loaded[*file];
    if (!slot) slot = PatternLoader::LoadFile(*file);
    return slot;
}

std::vector<std::shared_ptr<GesturePattern>> PatternList(TemplateFields& fields, const char* key, std::size_t minCount) {
    std::vector<std::shared_ptr<GesturePattern>> list;
    const auto names = fields.Names(key, minCount, 32);
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto pattern = SharedPattern(names[i]);
        // The key carries the zero-based index, so a bad second entry is reported at "patterns/1".
        if (!pattern) fields.Fail(std::string(key) + "/" + std::to_string(i), "unknown pattern \"" + names[i] + "\"");
        list.push_back(std::move(pattern));
    }
    return list;
}

// A recognizer needs at least one pattern of its own, while rivals may be left out or be an empty
// list.
void BuildRecognizer(Node& node, TemplateFields& fields) {
    auto& recognizer = node.AddComponent<Recognizer>();
    recognizer.patterns = PatternList(fields, "patterns", 1);
    if (fields.Has("rivals")) recognizer.rivals = PatternList(fields, "rivals", 0);
}

}  // namespace

// These strings are the component names that level templates use, so renaming one here also means
// changing the templates.
void RegisterPuzzleComponentFactories() {
    engine::TemplateRegistry::Register("PuzzleObject", BuildPuzzleObject);
    engine::TemplateRegistry::Register("DrawRect", BuildMarker<DrawRect>);
    engine::TemplateRegistry::Register("GroupPuzzleMain", BuildMarker<GroupPuzzleMain>);
    engine::TemplateRegistry::Register("GroupPuzzleResult", BuildMarker<GroupPuzzleResult>);
    engine::TemplateRegistry::Register("HintPoints", BuildHintPoints);
    engine::TemplateRegistry::Register("PerfectGuy", BuildCharacter<PerfectGuy>);
    engine::TemplateRegistry::Register("SexyWomen", BuildCharacter<SexyWomen>);
    engine::TemplateRegistry::Register("SkeletonSprite", BuildCharacter<SkeletonSprite>);
    engine::TemplateRegistry::Register("Recognizer", BuildRecognizer);
}
