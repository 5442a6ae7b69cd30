/*
 * Wire names of the analytics events, kept in one place as compile-time strings that
 * AnalyticController passes to its outlets. The constant and its text can differ in wording, so
 * search reports by the text: the AD_REWARD_INTER names send "ad_inter_reward_...", the
 * CROSS_SCROLL names send "cross_icon_...". Changing a text starts a new event for whoever reads
 * the stream, while renaming a constant changes nothing that is sent.
 */
#pragma once

// Event names of the analytics stream. Campaign names end in a running count that the caller
// appends ("campaign_complete_level_" + 5).
struct ANALYTIC_EVENT {
    static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_END = "level_end";
    static constexpr const char* RATE_SHOW = "rate_show";
    static constexpr const char* RATE_NOT_NOW = "rate_not_now";
    static constexpr const char* RATE_SUBMIT = "rate_submit";
    static constexpr const char* AD_VIDEO_IMPRESSION = "ad_video_impression";
    static constexpr const char* AD_VIDEO_LOAD_SUCCESS = "ad_video_load_success";
    static constexpr const char* AD_VIDEO_LOAD_FAILED = "ad_video_load_failed";
    static constexpr const char* AD_VIDEO_SHOW = "ad_video_show";
    static constexpr const char* AD_VIDEO_REWARD = "ad_video_reward";
    // The four rewarded interstitial texts begin with "ad_inter_reward_", so a filter on the
    // prefix "ad_inter_" catches them together with the plain interstitial events below.
    static constexpr const char* AD_REWARD_INTER_LOAD_SUCCESS = "ad_inter_reward_load_success";
    static constexpr const char* AD_REWARD_INTER_LOAD_FAILED = "ad_inter_reward_load_failed";
    static constexpr const char* AD_REWARD_INTER_SHOW = "ad_inter_reward_show";
    static constexpr const char* AD_REWARD_INTER_REWARD = "ad_inter_reward_rewarded";
    static constexpr const char* AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
    static constexpr const char* AD_INTER_LOAD_FAILED = "ad_inter_load_failed";
    static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
    static constexpr const char* AD_BANNER_SHOW = "ad_banner_show";
    static constexpr const char* ECONOMY_SPEND = "economy_spend";
    static constexpr const char* ECONOMY_EARN = "economy_earn";
    // A prefix, not a full event name. The constant is a char pointer, so adding an int to it
    // moves the pointer instead of appending digits; build a std::string first, then append
    // std::to_string(5) to get "campaign_complete_level_5".
    static constexpr const char* CAMPAIN_COMPLETE_LEVEL = "campaign_complete_level_";
    static constexpr const char* CAMPAIN_AD_TOTAL_VIEW = "campaign_ad_total_view_";
    static constexpr const char* CAMPAIN_AD_INTER_VIEW = "campaign_ad_inter_view_";
    static constexpr const char* CAMPAIN_AD_VIDEO_VIEW = "campaign_ad_video_view_";
    // Complete as it stands: without the trailing underscore of its neighbours, it takes no count.
    static constexpr const char* CAMPAIN_FIRST_OPEN = "campaign_first_open";
    static constexpr const char* CAMPAIN_DAY = "campaign_day_";
    static constexpr const char* CAMPAIN_SESSION = "campaign_session_";
    static constexpr const char* GAMEPLAY_HINT = "gameplay_hint";
    static constexpr const char* GAMEPLAY_SKIP = "gameplay_skip";
    static constexpr const char* GAMEPLAY_NEXT = "gameplay_next";
    static constexpr const char* SETTING_SOUND = "setting_sound";
    static constexpr const char* SETTING_MUSIC = "setting_music";
    static constexpr const char* SETTING_VIBRATE = "setting_vibrate";
    static constexpr const char* GENERAL_USER_ACTIVE = "general_user_active";
    static constexpr const char* GENERAL_ACCEPT_GDPR = "general_accept_gdpr";
    static constexpr const char* LOADING_START = "loading_start";
    static constexpr const char* LOADING_END = "loading_end";
    static constexpr const char* CROSS_VIDEO_SHOW = "cross_video_show";
    static constexpr const char* CROSS_VIDEO_CLICK = "cross_video_click";
    // The text says "icon" where the constant says "scroll"; the parameter keys sent with the
    // click event use "cross_icon_" too.
    static constexpr const char* CROSS_SCROLL_SHOW = "cross_icon_show";
    static constexpr const char* CROSS_SCROLL_CLICK = "cross_icon_click";
    static constexpr const char* LOAD_LEVEL_FIRST_TIME = "load_level_first_time";
};
