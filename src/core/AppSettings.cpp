/*
 * Overlays the built-in settings and platform ids with texts from an optional JSON file. Load
 * reads the file, has JsonLimits accept the text, parses it, then writes each known entry through
 * the name table. A failure before the loop changes nothing, while a bad entry inside it costs
 * only itself.
 */
#include "core/AppSettings.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/PLUGIN_ID.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace {

// The pointers lead to static members, so writing through them changes the live setting. A setting
// without a row here cannot be overridden from the file.
std::map<std::string, std::string*> SettingsByName() {
    return {
        {"PackageName", &AppSettings::PackageName},
        {"InternetProbeUri", &AppSettings::InternetProbeUri},
        {"InternetProbeMarker", &AppSettings::InternetProbeMarker},
        {"PrivacyPolicyUri", &AppSettings::PrivacyPolicyUri},
        {"SOCIAL_APP_ID", &PLUGIN_ID::SOCIAL_APP_ID},
        {"SERVICES_APP_ID", &PLUGIN_ID::SERVICES_APP_ID},
        {"AD_APP_ID_ANDROID", &PLUGIN_ID::AD_APP_ID_ANDROID},
        {"AD_BANNER_ID_ANDROID", &PLUGIN_ID::AD_BANNER_ID_ANDROID},
        {"AD_INTERSTITIAL_ID_ANDROID", &PLUGIN_ID::AD_INTERSTITIAL_ID_ANDROID},
        {"AD_REWARDED_ID_ANDROID", &PLUGIN_ID::AD_REWARDED_ID_ANDROID},
        {"AD_REWARDED_INTERSTITIAL_ID_ANDROID", &PLUGIN_ID::AD_REWARDED_INTERSTITIAL_ID_ANDROID},
        {"AD_APP_ID_IOS", &PLUGIN_ID::AD_APP_ID_IOS},
        {"AD_BANNER_ID_IOS", &PLUGIN_ID::AD_BANNER_ID_IOS},
        {"AD_INTERSTITIAL_ID_IOS", &PLUGIN_ID::AD_INTERSTITIAL_ID_IOS},
        {"AD_REWARDED_ID_IOS", &PLUGIN_ID::AD_REWARDED_ID_IOS},
        {"AD_REWARDED_INTERSTITIAL_ID_IOS", &PLUGIN_ID::AD_REWARDED_INTERSTITIAL_ID_IOS},
    };
}

}  // namespace

void AppSettings::Load(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code overload does not throw: a path whose status cannot be read counts as absent.
    if (!std::filesystem::exists(file, error)) return;
    std::string refused;
    auto text = engine::JsonLimits::ReadFile(file, refused);
    if (!text || !engine::JsonLimits::Accept(*text, file.string(), refused)) {
        engine::Log::Error("Settings refused, built-in settings stay: " + refused);
        return;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object, so it
    // ends in the same branch as a top-level array.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Error("Settings " + file.string() + " is not a JSON object; built-in settings stay");
        return;
    }
    auto settings = SettingsByName();
    for (auto& [name, value] : parsed.items()) {
        auto target = settings.find(name);
        if (target == settings.end() || !value.is_string()) {
            engine::Log::Error("Settings " + file.string() + ": \"" + name + "\" is unknown or not a text; skipped");
            continue;
        }
        *target->second = value.get<std::string>();
    }
}
