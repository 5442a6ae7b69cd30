#pragma once

#include <filesystem>
#include <string>

// Platform ids of the deployment. They are settings, not code: the values here are placeholders
// that a deployment replaces through its settings file (see AppSettings::Load).
class PLUGIN_ID {
public:
    static inline std::string SOCIAL_APP_ID = "000000000000000";
    static inline std::string SERVICES_APP_ID = "";

    static inline std::string AD_APP_ID_ANDROID = "ca-app-pub-0000000000000000~0000000000";
    static inline std::string AD_BANNER_ID_ANDROID = "ca-app-pub-0000000000000000/0000000001";
    static inline std::string AD_INTERSTITIAL_ID_ANDROID = "ca-app-pub-0000000000000000/0000000002";
    static inline std::string AD_REWARDED_ID_ANDROID = "ca-app-pub-0000000000000000/0000000003";
    static inline std::string AD_REWARDED_INTERSTITIAL_ID_ANDROID = "ca-app-pub-0000000000000000/0000000004";

    static inline std::string AD_APP_ID_IOS = "";
    static inline std::string AD_BANNER_ID_IOS = "";
    static inline std::string AD_INTERSTITIAL_ID_IOS = "";
    static inline std::string AD_REWARDED_ID_IOS = "";
    static inline std::string AD_REWARDED_INTERSTITIAL_ID_IOS = "";
};
