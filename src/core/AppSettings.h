#pragma once

#include <filesystem>
#include <string>

// Deployment settings of the app beside the platform ids: its store package and the page that
// the connection diagnostic probes.
class AppSettings {
public:
    static inline std::string PackageName = "com.sketchfill.game";
    // The connection diagnostic fetches this page and looks for the marker in its first 80
    // characters.
    static inline std::string InternetProbeUri = "https://www.example.com/";
    static inline std::string InternetProbeMarker = "<!doctype html>";
    // The privacy policy the consent popup links to; only an http(s) address is ever opened.
    static inline std::string PrivacyPolicyUri = "https://sketchfill.example.com/privacy";

    // Reads overrides from a JSON object of name → text ("PackageName", "InternetProbeUri",
    // "InternetProbeMarker", "PrivacyPolicyUri" and the PLUGIN_ID names such as "AD_APP_ID_ANDROID"). A missing file
    // changes nothing; unknown names and non-text values are logged and skipped.
    static void Load(const std::filesystem::path& file);
};
