/*
 * Reads a skeleton from JSON, validates it and shares the result between callers. Parse handles
 * bones, then animations, then the start animation, and needs that order because each section
 * looks up names stored by the ones before. A broken rule throws SkeletonFormatError with the
 * place in its message; Load catches it, logs it and returns null. Load also caches parsed files
 * by their modification time.
 */
#include "engine/skeleton/SkeletonData.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "engine/JsonNumbers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonErrors.h"

namespace engine {
namespace {

using nlohmann::json;

// Callers depend on this never returning: Number, for one, reads its optional straight after the
// check.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SkeletonFormatError(where + ": " + what);
}

// The fallback stands in only for an absent key. One that is present with another type, null
// included, is an error.
float Number(const json& object, const char* key, float fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    if (!value.is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    const auto number = JsonNumbers::ToFloat(value);
    if (!number) Fail(where, std::string("\"") + key + "\" must be finite");
    return *number;
}

Vector2 Pair(const json& object, const char* key, Vector2 fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    const json& value = object.at(key);
    // The type and length tests come first because the later ones index into the array.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
        !JsonNumbers::ToFloat(value[0]) || !JsonNumbers::ToFloat(value[1])) {
        Fail(where, std::string("\"") + key + "\" must be [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Keys are [time, value] for rotations and [time, x, y] for translations and scales, in time order.
std::vector<Keyframe> Keys(const json& list, std::size_t values, const std::string& where) {
    // `values` is how many numbers follow the time: 1 for rotations, 2 for the others. Since an
    // empty list is refused, an empty vector in a timeline means that the file has no keys of that
    // kind for the bone.
    if (!list.is_array() || list.empty()) Fail(where, "keys must be a non-empty list");
    std::vector<Keyframe> keys;
    for (const json& key : list) {
        if (!key.is_array() || key.size() != values + 1) {
            Fail(where, values == 1 ? "a key is [time, degrees]" : "a key is [time, x, y]");
        }
        for (const json& number : key) {
            if (!JsonNumbers::ToFloat(number)) Fail(where, "keys hold finite numbers");
        }
        // A rotation uses only the first component: [0.5, 90] becomes time 0.5 with the value {90,
        // 0}.
        Keyframe frame{key[0].get<float>(), {key[1].get<float>(), values == 2 ? key[2].get<float>() : 0.0f}};
        if (frame.time < 0) Fail(where, "key times are not negative");
        // Equal times are allowed; only a step backwards is refused.
        if (!keys.empty() && frame.time < keys.back().time) Fail(where, "keys are in time order");
        keys.push_back(frame);
    }
    return keys;
}

std::string JoinPath(std::string_view folder, const std::string& file) {
    return folder.empty() ? file : std::string(folder) + "/" + file;
}

SkeletonPart ParsePart(const json& part, std::string_view partFolder, const std::string& where) {
    if (!part.is_object() || !part.contains("svg") || !part.at("svg").is_string()) {
        Fail(where, "\"part\" needs an \"svg\" file name");
    }
    SkeletonPart parsed;
    parsed.svg = JoinPath(partFolder, part.at("svg").get<std::string>());
    // Tests the joined path, so the folder is covered along with the file name.
    if (!Resources::IsSafeResourcePath(parsed.svg)) Fail(where, "part file \"" + parsed.svg + "\" is not a safe path");
    // The zero defaults fail the next check, which makes both sizes required.
    parsed.size = {Number(part, "width", 0, where), Number(part, "height", 0, where)};
    if (parsed.size.x <= 0 || parsed.size.y <= 0) Fail(where, "a part has a positive \"width\" and \"height\"");
    parsed.pivot = Pair(part, "pivot", parsed.pivot, where);
    return parsed;
}

}  // namespace

// While Parse is running, this sees only the bones stored so far. Parse relies on that to detect
// duplicate names and to insist on earlier parents.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        if (_bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer leads into _animations and is good only as long as this object; TrackEntry keeps
// such a pointer.
const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimation& animation : _animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view partFolder) {
    // Checked on the raw text, before the parser builds anything from it.
    if (auto violation = JsonLimits::Violation(text)) throw SkeletonFormatError(*violation);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        // Also a number beyond any double (out_of_range), not only malformed text.
        throw SkeletonFormatError(std::string("not JSON: ") + error.what());
    }
    if (!root.is_object()) throw SkeletonFormatError("the top level is an object");
    SkeletonData data;
    // A name of another type is ignored rather than refused. Load fills in the resource path when
    // none is set.
    if (root.contains("name") && root.at("name").is_string()) data._name = root.at("name").get<std::string>();

    if (!root.contains("bones") || !root.at("bones").is_array() || root.at("bones").empty()) {
        throw SkeletonFormatError("\"bones\" must be a non-empty list");
    }
    for (const json& bone : root.at("bones")) {
        const std::string where = "bone " + std::to_string(data._bones.size());
        if (!bone.is_object() || !bone.contains("name") || !bone.at("name").is_string() ||
            bone.at("name").get<std::string>().empty()) {
            Fail(where, "needs a \"name\"");
        }
        SkeletonBone parsed;
        parsed.name = bone.at("name").get<std::string>();
        if (data.FindBone(parsed.name) >= 0) Fail(where, "duplicate name \"" + parsed.name + "\"");
        if (bone.contains("parent")) {
            if (!bone.at("parent").is_string()) Fail(where, "\"parent\" is a bone name");
            // The bone itself is not stored yet, so it can name neither itself nor a later bone. A
            // named parent therefore has a lower index than its child, which rules out cycles and
            // lets a single pass in index order meet parents first.
            parsed.parent = data.FindBone(bone.at("parent").get<std::string>());
            if (parsed.parent < 0) Fail(where, "parent \"" + bone.at("parent").get<std::string>() + "\" is not an earlier bone");
        }
        parsed.position = {Number(bone, "x", 0, where), Number(bone, "y", 0, where)};
        parsed.rotation = Number(bone, "rotation", 0, where);
        parsed.scale = {Number(bone, "scaleX", 1, where), Number(bone, "scaleY", 1, where)};
        if (bone.contains("part")) parsed.part = ParsePart(bone.at("part"), partFolder, where + " (" + parsed.name + ")");
        data._bones.push_back(std::move(parsed));
    }

    if (root.contains("animations")) {
        if (!root.at("animations").is_object()) throw SkeletonFormatError("\"animations\" maps names to animations");
        for (const auto& [name, animation] : root.at("animations").items()) {
            const std::string where = "animation \"" + name + "\"";
            if (!animation.is_object()) Fail(where, "is an object");
            SkeletonAnimation parsed;
            parsed.name = name;
            // Collects the latest key time over all bones as the default duration: timelines
            // ending at 0.5 and 1.2 give 1.2, and an animation without keys gives 0. A duration in
            // the file takes precedence, even a shorter one.
            float lastKey = 0;
            if (animation.contains("bones")) {
                if (!animation.at("bones").is_object()) Fail(where, "\"bones\" maps bone names to timelines");
                for (const auto& [boneName, timelines] : animation.at("bones").items()) {
                    const std::string boneWhere = where + ", bone \"" + boneName + "\"";
                    BoneTimeline timeline;
                    timeline.bone = data.FindBone(boneName);
                    if (timeline.bone < 0) Fail(boneWhere, "no such bone");
                    if (!timelines.is_object()) Fail(boneWhere, "is an object of timelines");
                    for (const auto& [kind, keys] : timelines.items()) {
                        if (kind == "rotate") timeline.rotate = Keys(keys, 1, boneWhere + " rotate");
                        else if (kind == "translate") timeline.translate = Keys(keys, 2, boneWhere + " translate");
                        else if (kind == "scale") timeline.scale = Keys(keys, 2, boneWhere + " scale");
                        else Fail(boneWhere, "unknown timeline \"" + kind + "\"");
                    }
                    for (const auto* keys : {&timeline.rotate, &timeline.translate, &timeline.scale}) {
                        if (!keys->empty()) lastKey = std::max(lastKey, keys->back().time);
                    }
                    parsed.timelines.push_back(std::move(timeline));
                }
            }
            parsed.duration = Number(animation, "duration", lastKey, where);
            if (parsed.duration < 0) Fail(where, "\"duration\" is not negative");
            data._animations.push_back(std::move(parsed));
        }
    }

    if (root.contains("startAnimation")) {
        if (!root.at("startAnimation").is_string()) throw SkeletonFormatError("\"startAnimation\" is a name");
        data._startAnimation = root.at("startAnimation").get<std::string>();
        if (!data._startAnimation.empty() && data.FindAnimation(data._startAnimation) == nullptr) {
            throw SkeletonFormatError("start animation \"" + data._startAnimation + "\" is not defined");
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) {
        // For a path that fails this test, the method returns null without logging anything
        // itself.
        if (Resources::IsSafeResourcePath(path)) Log::Error("Skeleton " + std::string(path) + " not found");
        return nullptr;
    }
    // Levels share their characters: each file is parsed once, and again only when it changes.
    struct Parsed {
        std::filesystem::file_time_type written;
        std::shared_ptr<const SkeletonData> data;
    };
    static std::map<std::string, Parsed, std::less<>> parsed;
    std::error_code statError;
    // The error_code overload does not throw. If the time cannot be read, the cache is neither
    // consulted nor filled, and the file is parsed on each call.
    const auto written = std::filesystem::last_write_time(*file, statError);
    // The requested path belongs in the key because the result depends on it: it supplies the
    // folder of the part files and the fallback name.
    const std::string key = file->string() + "|" + std::string(path);
    if (auto it = parsed.find(key); !statError && it != parsed.end() && it->second.written == written) return it->second.data;
    auto text = ReadFileText(*file);
    if (!text) {
        Log::Error("Skeleton " + file->string() + " could not be read");
        return nullptr;
    }
    const std::string resource(path);
    const std::size_t slash = resource.rfind('/');
    try {
        // Part files are relative to the skeleton's own folder: for "hero/body" the folder is
        // "hero", so "arm.svg" becomes "hero/arm.svg". A path without a slash adds no folder.
        auto data = std::make_shared<SkeletonData>(Parse(*text, slash == std::string::npos ? "" : resource.substr(0, slash)));
        if (data->_name.empty()) data->_name = resource;
        // Replaces the entry of a changed file, while holders of the old data keep it through
        // their shared pointer. Only successful parses are stored, so a broken file is tried again
        // on the next call.
        if (!statError) parsed[key] = Parsed{written, data};
        return data;
    } catch (const SkeletonFormatError& error) {
        Log::Error("Skeleton " + file->string() + " is invalid: " + error.what());
        return nullptr;
    }
}

}  // namespace engine
