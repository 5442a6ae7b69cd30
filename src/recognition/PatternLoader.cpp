/*
 * Turns pattern JSON into GesturePattern objects, or into null with a reason. Load checks an asset
 * name and finds its file, LoadFile reads the text within the JSON limits, and Parse checks and
 * converts it. Parse reports only through `error`, while the two loading methods write the failure
 * to the log.
 */
#include "recognition/PatternLoader.h"

#include <nlohmann/json.hpp>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "recognition/GestureJson.h"

namespace {

// A missing flag counts as false, but one of the wrong type throws, so a value such as "true" in
// quotes rejects the pattern instead of being silently ignored.
bool ReadFlag(const nlohmann::json& object, const char* key) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean()) throw GestureJson::Error(std::string("\"") + key + "\" is not true or false");
    return object[key].get<bool>();
}

}  // namespace

std::shared_ptr<GesturePattern> PatternLoader::Parse(std::string_view text, const std::string& name,
                                                     std::string& error) {
    // The limits are checked on the raw text, before the parser builds anything from it.
    if (auto violation = engine::JsonLimits::Violation(text)) {
        error = *violation;
        return nullptr;
    }
    // The last argument turns parser exceptions off; bad syntax yields a discarded value, which
    // must be tested before any other use.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "malformed JSON";
        return nullptr;
    }
    // Every failed check below throws GestureJson::Error, so one handler turns them all into a
    // message and null, and the half-filled pattern is dropped with its shared pointer.
    try {
        if (!json.is_object()) throw GestureJson::Error("not a JSON object");
        if (!json.contains("gesture")) throw GestureJson::Error("no \"gesture\"");
        auto pattern = std::make_shared<GesturePattern>();
        pattern->name = name;
        if (json.contains("id")) {
            if (!json["id"].is_string()) throw GestureJson::Error("\"id\" is not a string");
            pattern->id = json["id"].get<std::string>();
        }
        if (json.contains("friendlyName")) {
            if (!json["friendlyName"].is_string()) throw GestureJson::Error("\"friendlyName\" is not a string");
            pattern->friendlyName = json["friendlyName"].get<std::string>();
            if (pattern->friendlyName.size() > 40) throw GestureJson::Error("\"friendlyName\" is longer than 40 characters");
        }
        // "points" is optional and leaves the pattern's default when absent, unlike "gesture",
        // which is required.
        if (json.contains("points")) pattern->points = GestureJson::ReadPoints(json["points"], "points");
        pattern->gesture = GestureJson::ReadData(json["gesture"], "gesture");
        pattern->useLinesOrder = ReadFlag(json, "useLinesOrder");
        pattern->useLinesDirections = ReadFlag(json, "useLinesDirections");
        return pattern;
    } catch (const GestureJson::Error& e) {
        error = e.what();
        return nullptr;
    }
}

std::shared_ptr<GesturePattern> PatternLoader::LoadFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = engine::JsonLimits::ReadFile(file, error);
    if (!text) {
        engine::Log::Error("Pattern rejected: " + error);
        return nullptr;
    }
    // The stem drops folder and extension, so "patterns/circle.json" is named "circle".
    auto pattern = Parse(*text, file.stem().string(), error);
    if (!pattern) engine::Log::Error("Pattern " + file.string() + " rejected: " + error);
    return pattern;
}

std::shared_ptr<GesturePattern> PatternLoader::Load(std::string_view name) {
    // The name is checked before it becomes part of a path, so a refused one never reaches the
    // lookup.
    if (!engine::Resources::IsSafeName(name)) {
        engine::Log::Error("Pattern name refused: \"" + std::string(name) + "\"");
        return nullptr;
    }
    const auto file = engine::Resources::Find("patterns/" + std::string(name), {".json"});
    if (!file) {
        engine::Log::Error("Pattern not found: " + std::string(name));
        return nullptr;
    }
    return LoadFile(*file);
}
