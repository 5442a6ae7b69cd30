/*
 * Loads level trees from JSON templates, checks that they are playable and lists the levels on
 * disk. LoadLevelTemplate goes from the name check through the file check and the build to
 * CheckPuzzle, and the first failure ends it with a null root and a message naming the file and
 * the place. CheckPuzzle borrows the built tree, lays it out on a temporary canvas to measure it,
 * and gives it back with its layout restored. LevelNumber is the shared rule for names, used for
 * accepting as well as for sorting them.
 */
#include "puzzle/LevelTemplates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <regex>
#include <tuple>

#include "core/CONST.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/templates/TemplateLoader.h"
#include "puzzle/DrawRect.h"
#include "puzzle/GroupPuzzleMain.h"
#include "puzzle/GroupPuzzleResult.h"
#include "puzzle/HintPoints.h"
#include "puzzle/PuzzleComponentFactories.h"
#include "puzzle/PuzzleObject.h"
#include "puzzle/MyFunc.h"
#include "recognition/Recognizer.h"

namespace {

constexpr float CANVAS_WIDTH = 1080;
constexpr float CANVAS_HEIGHT = 1920;
// Way-points and target corners may stand a little off the canvas (a rounded outline), not more.
constexpr float CANVAS_MARGIN = 40;

struct TreeFault {
    std::string where;
    std::string reason;
};

// Walks up from the node and stops at the root, so a temporary canvas above the root does not show
// up in messages.
std::string PathOf(const engine::Node& node, const engine::Node& root) {
    if (&node == &root) return root.Name();
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up != nullptr && up != &root; up = up->Parent()) path = up->Name() + "/" + path;
    return root.Name() + "/" + path;
}

// With the margin, x may run from -40 to 1120 and y from -40 to 1960.
bool OnCanvas(engine::Vector3 p) {
    return p.x >= -CANVAS_MARGIN && p.x <= CANVAS_WIDTH + CANVAS_MARGIN && p.y >= -CANVAS_MARGIN &&
           p.y <= CANVAS_HEIGHT + CANVAS_MARGIN;
}

template <class T>
std::optional<TreeFault> ExactlyOne(const engine::Node& below, const engine::Node& root, const char* type) {
    const auto found = below.GetComponentsInChildren<T>(true);
    if (found.size() == 1) return std::nullopt;
    return TreeFault{PathOf(below, root), std::to_string(found.size()) + " " + type + " below the PuzzleObject, expected exactly one"};
}

// Returns the first fault found, or nothing for a good tree. The target box is filled before the
// area and canvas checks, so it is meaningful only when no fault comes back.
std::optional<TreeFault> CheckPuzzle(std::unique_ptr<engine::Node>& owner, bool mayBePicture, std::optional<engine::Rect>& target) {
    engine::Node& root = *owner;
    const auto puzzles = root.GetComponentsInChildren<PuzzleObject>(true);
    // A tree that may be a mere picture passes without a puzzle and leaves the target empty; if it
    // does hold puzzles, the normal rules apply.
    if (puzzles.empty() && mayBePicture) return std::nullopt;
    if (puzzles.size() != 1) return TreeFault{root.Name(), std::to_string(puzzles.size()) + " PuzzleObject, expected exactly one"};
    const engine::Node& puzzle = puzzles[0]->GetNode();
    if (auto fault = ExactlyOne<DrawRect>(puzzle, root, "DrawRect")) return fault;
    if (auto fault = ExactlyOne<HintPoints>(puzzle, root, "HintPoints")) return fault;
    if (auto fault = ExactlyOne<GroupPuzzleMain>(puzzle, root, "GroupPuzzleMain")) return fault;
    if (auto fault = ExactlyOne<GroupPuzzleResult>(puzzle, root, "GroupPuzzleResult")) return fault;
    if (auto fault = ExactlyOne<Recognizer>(puzzle, root, "Recognizer")) return fault;

    // Measured on the reference canvas, as the level scene will place the root.
    engine::Node canvas("Canvas");
    // Zero anchors and pivot put the canvas's lower-left corner at the origin, so world positions
    // can be compared directly with canvas coordinates.
    canvas.Transform().anchorMin = canvas.Transform().anchorMax = canvas.Transform().pivot = {0, 0};
    canvas.Transform().sizeDelta = {CANVAS_WIDTH, CANVAS_HEIGHT};
    auto& t = root.Transform();
    // The stretch values set below serve only the measurement; the caller must get the root with
    // the layout its template gave it.
    const auto saved = std::make_tuple(t.anchorMin, t.anchorMax, t.sizeDelta, t.anchoredPosition);
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
    // Only ownership moves to the canvas. The node itself stays where it is in memory, so the
    // references to the root, its transform and the puzzle remain valid.
    engine::Node& placed = canvas.AddChild(std::move(owner));
    std::optional<TreeFault> fault;
    // Can be dereferenced unchecked, because the ExactlyOne calls above have already established
    // that both components exist.
    const DrawRect& rect = *puzzle.GetComponentInChildren<DrawRect>(true);
    const HintPoints& hints = *puzzle.GetComponentInChildren<HintPoints>(true);
    engine::Vector3 corners[4];
    rect.Transform().GetWorldCorners(corners);
    const std::size_t hintCount = hints.GetNode().ChildCount();
    const Vector2 flat[4] = {{corners[0].x, corners[0].y}, {corners[1].x, corners[1].y}, {corners[2].x, corners[2].y}, {corners[3].x, corners[3].y}};
    target = MyFunc::Bounds(flat);
    // Measured on the canvas, after every scale between the target and the root: a target scaled
    // to nothing would make every size share a division by zero.
    auto side = [](engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.y - a.y); };
    // Compares the two sides that meet at corner 0, each of which must be longer than one unit.
    // Written as a negated "greater than", the test also rejects NaN lengths, for which every such
    // comparison is false.
    if (!(side(corners[0], corners[1]) > 1 && side(corners[0], corners[3]) > 1)) {
        fault = TreeFault{PathOf(rect.GetNode(), root), "the target rectangle has no area"};
    } else if (!std::all_of(std::begin(corners), std::end(corners), OnCanvas)) {
        fault = TreeFault{PathOf(rect.GetNode(), root), "the target rectangle leaves the 1080 x 1920 canvas"};
    } else if (hintCount < 1 || hintCount > MAX_HINT_POINTS) {
        fault = TreeFault{PathOf(hints.GetNode(), root),
                          std::to_string(hintCount) + " hint way-points, expected 1 to " + std::to_string(MAX_HINT_POINTS)};
    } else {
        for (const auto& child : hints.GetNode().Children()) {
            if (!OnCanvas(child->Transform().position())) {
                fault = TreeFault{PathOf(*child, root), "a hint way-point lies off the 1080 x 1920 canvas"};
                break;
            }
        }
    }
    // Every path after the move must reach this line. An early return would destroy the tree
    // together with the local canvas and leave the caller's pointer empty.
    owner = canvas.DetachChild(placed);
    std::tie(t.anchorMin, t.anchorMax, t.sizeDelta, t.anchoredPosition) = saved;
    return fault;
}

// Gives -1 for a name that does not match as a whole. "Level7_Xmas" gives 7 with the suffix
// "_Xmas", underscore included, and "Level7" gives 7 with an empty suffix.
int LevelNumber(const std::string& name, std::string& suffix) {
    static const std::regex pattern("Level([0-9]+)(_[A-Za-z0-9][A-Za-z0-9_]*)?");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return -1;
    suffix = match[2].str();
    // At most six digits are accepted, leading zeros included, so std::stoi cannot overflow.
    return match[1].str().size() > 6 ? -1 : std::stoi(match[1].str());
}

}  // namespace

bool IsLevelSceneName(const std::string& sceneName) {
    std::string suffix;
    return sceneName == COMING_SOON_SCENE || LevelNumber(sceneName, suffix) >= 0;
}

bool LevelTemplateExists(const std::string& sceneName) {
    // The name is checked first, so other strings are not looked up as paths.
    return IsLevelSceneName(sceneName) && engine::TemplateLoader::Exists(LEVEL_TEMPLATE_FOLDER + sceneName);
}

LevelTemplate LoadLevelTemplate(const std::string& sceneName) {
    // Done before the build, which needs the factories to create the puzzle components a template
    // names.
    RegisterPuzzleComponentFactories();
    const std::string path = LEVEL_TEMPLATE_FOLDER + sceneName;
    const std::string file = path + ".json";
    if (!IsLevelSceneName(sceneName)) return {nullptr, "Template " + file + ": /: \"" + sceneName + "\" is not a level scene name", std::nullopt};
    if (!engine::TemplateLoader::Exists(path)) return {nullptr, "Template " + file + ": /: no such level file", std::nullopt};
    auto built = engine::TemplateLoader::Build(path);
    if (!built.root) return {nullptr, built.error, std::nullopt};
    std::optional<engine::Rect> target;
    if (auto fault = CheckPuzzle(built.root, sceneName == COMING_SOON_SCENE, target)) {
        return {nullptr, "Template " + file + ": (tree) " + fault->where + ": " + fault->reason, std::nullopt};
    }
    return {std::move(built.root), {}, target};
}

std::vector<std::string> ShippedLevelNames() {
    struct Entry {
        int number;
        std::string suffix;
        std::string name;
    };
    std::vector<Entry> entries;
    // With an error code, a folder that cannot be opened yields an empty iteration instead of an
    // exception, and so an empty list.
    std::error_code error;
    const auto folder = engine::Paths::AssetRoot() / LEVEL_TEMPLATE_FOLDER;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        if (file.path().extension() != ".json") continue;
        const std::string name = file.path().stem().string();
        std::string suffix;
        // 1 << 30 is above the largest level number, 999999, which sorts the coming-soon scene
        // last.
        const int number = name == COMING_SOON_SCENE ? 1 << 30 : LevelNumber(name, suffix);
        if (number >= 0) entries.push_back({number, suffix, name});
    }
    // Comparing numbers instead of names puts Level9 before Level10. Within one number the empty
    // suffix sorts first, so Level7 precedes Level7_Xmas.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.number != b.number ? a.number < b.number : a.suffix < b.suffix;
    });
    std::vector<std::string> names;
    for (auto& entry : entries) names.push_back(std::move(entry.name));
    return names;
}
