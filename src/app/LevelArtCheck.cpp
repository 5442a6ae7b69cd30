#include "app/LevelArtCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "app/CanvasMask.h"
#include "app/SvgOverhang.h"
#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "puzzle/CanvasUnits.h"
#include "puzzle/PuzzleObject.h"

namespace app {
namespace {

using engine::Vector2;
using Corners = CanvasMask::Corners;

constexpr float CANVAS_WIDTH = CanvasUnits::WIDTH, CANVAS_HEIGHT = CanvasUnits::HEIGHT;
// A frame edge this close to (or past) the canvas edge is off screen: drawings bleed there.
constexpr float EDGE_SLACK = 8;

// The part of an image's frame its sprite is drawn in: all of it, or the letterboxed middle
// with preserveAspect (as the image draws itself).
Corners DrawnCorners(const engine::Image& image, const Corners& frame) {
    const auto& sprite = image.sprite();
    const engine::Rect r = image.Transform().rect();
    if (!image.preserveAspect || !sprite || r.width <= 0 || r.height <= 0) return frame;
    const Vector2 native = sprite->NativeSize();
    if (native.x <= 0 || native.y <= 0) return frame;
    const float aspect = native.x / native.y;
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (r.width / r.height > aspect) {
        const float share = r.height * aspect / r.width;
        u0 = (1 - share) / 2;
        u1 = u0 + share;
    } else {
        const float share = r.width / aspect / r.height;
        v0 = (1 - share) / 2;
        v1 = v0 + share;
    }
    return {CanvasMask::At(frame, u0, v0), CanvasMask::At(frame, u0, v1), CanvasMask::At(frame, u1, v1), CanvasMask::At(frame, u1, v0)};
}

std::string PathOf(const engine::Node& node, const engine::Node& root) {
    std::string path;
    for (const engine::Node* n = &node; n != nullptr && n != &root; n = n->Parent()) path = n->Name() + (path.empty() ? "" : "/" + path);
    return path.empty() ? root.Name() : path;
}

// Shown when its group is: every node from the image up to (not including) `group` is active.
bool ShownWith(const engine::Node& node, const engine::Node& group) {
    for (const engine::Node* n = &node; n != nullptr && n != &group; n = n->Parent()) {
        if (!n->ActiveSelf()) return false;
    }
    return true;
}

float Area(const Corners& c) {
    const Vector2 a = c[3] - c[0], b = c[1] - c[0];
    return std::abs(a.x * b.y - a.y * b.x);
}

// What a picture looks like where it stands: its drawing, tint and frame (to the unit).
std::string Signature(const engine::Image& image, const Corners& frame) {
    std::string key = (image.sprite() ? image.sprite()->Name() + "#" + std::to_string(std::hash<std::string>{}(image.sprite()->SvgText())) : "plain");
    const engine::Color c = image.color();
    for (float v : {c.r, c.g, c.b, c.a}) key += "/" + std::to_string(std::lround(v * 255));
    for (const Vector2& corner : frame) key += "/" + std::to_string(std::lround(corner.x)) + "," + std::to_string(std::lround(corner.y));
    return key;
}

std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + " %"; }

// Overhangs are a property of the drawing, shared by every level that shows it.
std::optional<SvgOverhang::Sides> OverhangOf(const engine::Sprite& sprite) {
    static std::map<std::size_t, std::optional<SvgOverhang::Sides>> measured;
    const std::size_t key = std::hash<std::string>{}(sprite.SvgText());
    auto found = measured.find(key);
    if (found == measured.end()) found = measured.emplace(key, SvgOverhang::Measure(sprite.SvgText())).first;
    return found->second;
}

bool OnScreen(Vector2 p) {
    return p.x > EDGE_SLACK && p.x < CANVAS_WIDTH - EDGE_SLACK && p.y > EDGE_SLACK && p.y < CANVAS_HEIGHT - EDGE_SLACK;
}

// "runs 8 % past its left and right edges" for the sides of the drawing cut off on screen.
std::string ClippedSides(const engine::Image& image, const Corners& drawn) {
    const auto& sprite = image.sprite();
    if (!sprite || !sprite->IsVector()) return "";
    const auto sides = OverhangOf(*sprite);
    if (!sides) return "";
    // The drawing's own sides and where each lies on the canvas (its edge's middle).
    const std::pair<const char*, std::pair<float, Vector2>> edges[] = {
        {"left", {sides->left, (drawn[0] + drawn[1]) / 2}},
        {"right", {sides->right, (drawn[2] + drawn[3]) / 2}},
        {"bottom", {sides->bottom, (drawn[0] + drawn[3]) / 2}},
        {"top", {sides->top, (drawn[1] + drawn[2]) / 2}},
    };
    std::string cut;
    for (const auto& [side, overhang] : edges) {
        if (overhang.first <= LevelArtCheck::CLIP_TOLERANCE || !OnScreen(overhang.second)) continue;
        cut += (cut.empty() ? "" : ", ") + Percent(overhang.first) + " past its " + side + " edge";
    }
    return cut;
}

}  // namespace

LevelArtCheck::Result LevelArtCheck::Check(const PuzzleObject& puzzle) {
    Result result;
    const engine::Node& root = puzzle.GetNode();
    const CanvasUnits canvas(root);

    for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
        const Corners drawn = DrawnCorners(*image, canvas.CornersOf(image->GetNode()));
        const std::string cut = ClippedSides(*image, drawn);
        if (cut.empty()) continue;
        const std::string picture = PathOf(image->GetNode(), root) + " (" + image->sprite()->Name() + ")";
        result.clipped.push_back(picture);
        result.problems.push_back("picture " + picture + " is cut off by its frame: its drawing runs " + cut);
    }

    if (!puzzle.DrawRectPoints() || puzzle.DrawRectPoints()->size() != 4 || !puzzle.GroupResult) {
        result.problems.push_back("the level has no target to check its solved picture against");
        return result;
    }
    const auto& world = *puzzle.DrawRectPoints();
    const Corners target{canvas.Of(world[0]), canvas.Of(world[1]), canvas.Of(world[2]), canvas.Of(world[3])};

    // Each shown picture of the result group on its own, then those that make the thing.
    struct Added {
        std::string path;
        CanvasMask mask;
        int inside = 0;
    };
    // A picture the puzzle state shows too, in the same place, is not added by the solution.
    std::vector<std::string> unsolved;
    if (puzzle.GroupPuzzle) {
        for (const engine::Image* image : puzzle.GroupPuzzle->GetComponentsInChildren<engine::Image>(true)) {
            if (image->Enabled() && ShownWith(image->GetNode(), *puzzle.GroupPuzzle)) {
                unsolved.push_back(Signature(*image, canvas.CornersOf(image->GetNode())));
            }
        }
    }
    std::vector<std::unique_ptr<Added>> added;
    const engine::Node& group = *puzzle.GroupResult;
    for (const engine::Image* image : group.GetComponentsInChildren<engine::Image>(true)) {
        if (!image->Enabled() || !ShownWith(image->GetNode(), group)) continue;
        const Corners frame = canvas.CornersOf(image->GetNode());
        if (std::find(unsolved.begin(), unsolved.end(), Signature(*image, frame)) != unsolved.end()) continue;
        const Corners drawn = DrawnCorners(*image, frame);
        if (Area(drawn) >= MOOD_LAYER_SHARE * CANVAS_WIDTH * CANVAS_HEIGHT) continue;
        auto picture = std::make_unique<Added>();
        picture->path = PathOf(image->GetNode(), root);
        picture->mask.Add(*image, drawn);
        if (picture->mask.Empty()) continue;
        picture->inside = picture->mask.CountInside(target);
        added.push_back(std::move(picture));
    }
    // The thing is the picture reaching into the target most, with every other picture that lies
    // mostly inside it (a spider in its web, a lamp on its beam).
    const Added* most = nullptr;
    for (const auto& picture : added) {
        if (picture->inside > 0 && (most == nullptr || picture->inside > most->inside)) most = picture.get();
    }
    if (most == nullptr) {
        result.problems.push_back("the solved picture adds nothing inside the target");
        return result;
    }
    CanvasMask thing;
    for (const auto& picture : added) {
        if (picture.get() == most || static_cast<float>(picture->inside) >= THING_SHARE * static_cast<float>(picture->mask.Count())) {
            thing.Add(picture->mask);
            result.thingNodes.push_back(picture->path);
        }
    }
    std::string names;
    for (const auto& name : result.thingNodes) names += (names.empty() ? "" : ", ") + name;

    result.thing = thing.Bounds();
    CanvasMask bounds;
    const engine::Rect& b = *result.thing;
    const Corners box{Vector2{b.x, b.y}, Vector2{b.x, b.yMax()}, Vector2{b.xMax(), b.yMax()}, Vector2{b.xMax(), b.y}};
    bounds.AddQuad(box);
    result.insideShare = bounds.Empty() ? 0 : static_cast<float>(bounds.CountInside(target)) / static_cast<float>(bounds.Count());
    if (result.insideShare < INSIDE_NEEDED) {
        result.problems.push_back("the solved thing (" + names + ") lies " + Percent(result.insideShare) +
                                  " inside the target, at least " + Percent(INSIDE_NEEDED) + " needed");
    }

    if (puzzle.HintPoints()) {
        int farthest = -1;
        const auto& hints = *puzzle.HintPoints();
        for (std::size_t i = 0; i < hints.size(); ++i) {
            const float distance = thing.DistanceTo(canvas.Of(hints[i]));
            if (distance > result.hintDistance) {
                result.hintDistance = distance;
                farthest = static_cast<int>(i);
            }
        }
        if (result.hintDistance > HINT_TOLERANCE) {
            result.problems.push_back("hint way-point " + std::to_string(farthest + 1) + " lies " +
                                      std::to_string(static_cast<int>(std::lround(result.hintDistance))) + " units off the solved thing (" +
                                      names + "), at most " + std::to_string(static_cast<int>(HINT_TOLERANCE)) + " allowed");
        }
    }
    return result;
}

}  // namespace app
