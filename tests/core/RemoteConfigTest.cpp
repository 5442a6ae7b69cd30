/*
 * Starts the game with a remote-configuration source, either a loopback server or a JSON file, and
 * checks which ConfigGame values change and what the log says. StartWith() launches and steps
 * until the fetch is done and the game scene runs, so the checks read settled values. ConfigGame
 * and the log are shared by the process, so a test that starts the game several times restores and
 * clears them in between. The last two tests check the registered and built-in values without a
 * launch.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <thread>

#include "StartupFixture.h"
#include "core/CONST.h"

namespace {

// A remote-configuration document served on 127.0.0.1 at a port the OS picks.
class ConfigServer {
public:
    explicit ConfigServer(std::string document) : _document(std::move(document)) {
        // The handler reads _document on the server thread; this needs no lock because the text is
        // set before the thread starts and is not changed afterwards.
        _server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(_document, "application/json");
        });
        // Bound before the thread starts, so Url() has its port as soon as the constructor
        // returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A stop before the accept loop runs would be missed and leave the thread listening.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() { Stop(); }
    void Stop() {
        _server.stop();
        // Lets Stop() be called by hand and again by the destructor, since joining a thread twice
        // throws.
        if (_thread.joinable()) _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

private:
    std::string _document;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

class RemoteConfigTest : public test::StartupFixture {
protected:
    // Starts the game with `source` and waits for the fetch to be done and the game scene to run.
    void StartWith(const std::string& source, std::optional<std::chrono::seconds> minimumInterval = std::nullopt) {
        platform::PlatformOptions options;
        options.remoteConfigSource = source;
        // Left empty, this keeps the platform's own minimum interval, which the throttling test
        // relies on for its second start.
        options.remoteConfigMinimumFetchInterval = minimumInterval;
        Launch(options);
        ASSERT_TRUE(StepUntil([&] { return FetchDone() && InGame(); }));
    }
    std::string WriteDocument(const std::string& document) {
        auto file = dir.Path() / "remote.json";
        // The temporary stream is destroyed at the end of this statement, so the document is fully
        // written before its path is returned. Each call overwrites the same file.
        std::ofstream(file) << document;
        return file.string();
    }
};

TEST_F(RemoteConfigTest, AServerThatSetsOnlyTheWinRewardChangesOnlyThatAndTheVersionCode) {
    // The number is sent as a string, and 20 must still arrive as an integer.
    ConfigServer server(R"({"gem_win_level": "20"})");
    StartWith(server.Url());
    EXPECT_TRUE(engine::Log::RecentContains("RemoteConfig configured and ready!"));
    EXPECT_TRUE(engine::Log::RecentContains("Fetch completed successfully!"));
    EXPECT_TRUE(engine::Log::RecentContains("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(ConfigGame::GemWinLevel, 20);
    EXPECT_EQ(ConfigGame::LastestVersionCode, 0);  // registered as 0, not the built-in 10
    // Keys the server leaves out keep their built-in values, from here to the level list.
    EXPECT_EQ(ConfigGame::GemGiftFirstOpen, 250);
    EXPECT_EQ(ConfigGame::WaitTimeBetweenShowInterAd, 8);
    EXPECT_TRUE(ConfigGame::EnableGDPR);
    EXPECT_FLOAT_EQ(ConfigGame::ScoreDetectorDraw, 0.7f);
    EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
    EXPECT_TRUE(ConfigGame::CrossAdVideoRateProduct.empty());
    // The special-level map is empty and is reported, while the built-in order of 431 entries
    // keeps "No Config Order" out of the log.
    EXPECT_TRUE(engine::Log::RecentContains("No Config Special"));
    EXPECT_FALSE(engine::Log::RecentContains("No Config Order"));

    Hub()->RemoteConfigController->DisplayAllKeys();
    EXPECT_TRUE(engine::Log::RecentContains("Current Keys:"));
    EXPECT_TRUE(engine::Log::RecentContains("    number_level_for_start_show_cross_ad_video"));
}

// The name labels failures through SCOPED_TRACE, and check runs once the game has started with the
// document.
struct DocumentCase {
    const char* name;
    const char* document;
    std::function<void()> check;
};

TEST_F(RemoteConfigTest, DocumentsFromAFileApplyWithTheirErrorGuards) {
    const DocumentCase cases[] = {
        {"narrowed to 32 bits", R"({"inter_frequency": "4294967304", "inter_video_frequency": "-1"})",
         [] {
             // 4294967304 is 2^32 + 8, so its low 32 bits are 8. The -1 below is taken as it is,
             // with no lower bound applied.
             EXPECT_EQ(ConfigGame::WaitTimeBetweenShowInterAd, 8);
             EXPECT_EQ(ConfigGame::WaitTimeAfterShowVideoAd, -1);
         }},
        {"difficulty object", R"({"game_difficulty_control": {"score_detector": 0.6, "score_size": 0.25, "score_pos": 0.5}})",
         [] {
             EXPECT_FLOAT_EQ(ConfigGame::ScoreDetectorDraw, 0.6f);
             EXPECT_FLOAT_EQ(ConfigGame::PercentSizeDraw, 0.25f);
             EXPECT_FLOAT_EQ(ConfigGame::PercentPosDraw, 0.5f);
             // It now stands over the thresholds the level files carry.
             EXPECT_TRUE(ConfigGame::HasRemoteDifficultyControl);
         }},
        {"without a difficulty object the level files' thresholds stand", R"({"gem_win_level": "12"})",
         [] { EXPECT_FALSE(ConfigGame::HasRemoteDifficultyControl); }},
        {"non-boolean stops the mapping at that key",
         R"({"gem_win_level": "15", "enable_gdpr": "maybe", "enable_money_in_game": "false",
             "enable_cross_ad_scroll": "true", "level_order": ["Level3", "Level1", "LevelComingSoon"]})",
         [] {
             // Keys are mapped in a fixed order and "maybe" ends that pass. The win reward comes
             // before it and is applied; the two valid switches come after it and keep their
             // built-in values. The level order is read in a pass of its own, so it still changes.
             EXPECT_EQ(ConfigGame::GemWinLevel, 15);
             EXPECT_TRUE(ConfigGame::EnableGDPR);
             EXPECT_TRUE(ConfigGame::EnableMoneyInGame);
             EXPECT_FALSE(ConfigGame::EnableCrossAdScroll);
             EXPECT_EQ(ConfigGame::LevelOrderList, (std::vector<std::string>{"Level3", "Level1", "LevelComingSoon"}));
             EXPECT_TRUE(engine::Log::RecentContains("Remote configuration stopped at \"enable_gdpr\""));
         }},
        {"empty level order", R"({"level_order": []})",
         [] {
             // An empty list is a valid value: it replaces the built-in order and is reported,
             // unlike a malformed one, which leaves the order alone.
             EXPECT_TRUE(ConfigGame::LevelOrderList.empty());
             EXPECT_TRUE(engine::Log::RecentContains("No Config Order"));
         }},
        {"malformed or mistyped lists and maps keep the values in force",
         R"({"cross_ad_video_rate_product": "[3, 1", "level_order": "[\"Level1\","})",
         [] {
             // Both values are strings holding cut-off JSON. Each pass stops at its own bad key
             // and logs it with its own prefix, and the 431 built-in entries remain.
             EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
             EXPECT_FALSE(engine::Log::RecentContains("No Config Order"));
             EXPECT_TRUE(engine::Log::RecentContains("Level configuration stopped at \"level_order\": malformed JSON"));
             EXPECT_TRUE(engine::Log::RecentContains("stopped at \"cross_ad_video_rate_product\": malformed JSON"));
         }},
        {"a wrong type inside a list keeps the value in force", R"({"level_order": ["Level1", 7]})",
         [] { EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u); }},
        {"numbers beyond their type are refused, not cast",
         R"({"game_difficulty_control": {"score_detector": 1e300}, "cross_ad_video_rate_product": [1e300],
             "level_difficult": {"Level2": [60, 50, 4294967296]}})",
         [] {
             // 1e300 is far beyond the largest float, about 3.4e38, so the threshold stays at 0.7.
             EXPECT_FLOAT_EQ(ConfigGame::ScoreDetectorDraw, 0.7f);
             EXPECT_TRUE(ConfigGame::CrossAdVideoRateProduct.empty());
             // 4294967296 is 2^32, and this one bad number discards the whole entry, including the
             // valid 60 and 50.
             EXPECT_TRUE(ConfigGame::LevelDifficultDic.empty());
             EXPECT_TRUE(engine::Log::RecentContains("\"score_detector\" is not a number within range"));
             EXPECT_TRUE(engine::Log::RecentContains("holds 4294967296, which is not a 32-bit integer"));
         }},
        {"weights after a refused difficulty control", R"({"cross_ad_video_rate_product": [1e300]})",
         [] {
             // With no difficulty object in the document, the mapping reaches the weights and logs
             // their own refusal.
             EXPECT_TRUE(ConfigGame::CrossAdVideoRateProduct.empty());
             EXPECT_TRUE(engine::Log::RecentContains("holds 1e+300, which is not a 32-bit integer"));
         }},
        {"null lists and maps keep their values",
         R"({"level_order": "null", "level_special": "null", "cross_ad_video_rate_product": "null",
             "cross_ad_scroll_list_item": "null"})",
         [] {
             // The text "null" counts as no value: nothing is replaced and no stop is logged.
             EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
             EXPECT_FALSE(engine::Log::RecentContains("stopped at"));
         }},
        {"a level id that is no scene name is refused and the built-in order stays",
         R"({"level_order": ["Level1", "../../etc/passwd"], "level_special": {"Level1": "b"}})",
         [] {
             // One bad id refuses the whole list, even the valid Level1. It also ends the level
             // pass there, so the well-formed special entry after it is not applied.
             EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
             EXPECT_TRUE(ConfigGame::LevelSpecialDic.empty());
             EXPECT_TRUE(engine::Log::RecentContains("Level configuration stopped at \"level_order\""));
         }},
        {"an unsafe variant suffix is refused", R"({"level_special": {"Level2": "x/../../y"}})",
         [] { EXPECT_TRUE(ConfigGame::LevelSpecialDic.empty()); }},
        {"level maps and cross-promotion lists",
         R"({"level_special": {"Level2": "b"}, "level_difficult": {"Level2": [60, 50, 25]},
             "cross_ad_video_rate_product": [3, 1], "enable_cross_ad_video": true,
             "cross_ad_scroll_list_item": [{"package_name": "com.other.app", "icon_url": "https://x.test/i.png"}]})",
         [] {
             EXPECT_EQ(ConfigGame::LevelSpecialDic.at("Level2"), "b");
             EXPECT_EQ(ConfigGame::LevelDifficultDic.at("Level2"), (std::vector<std::int32_t>{60, 50, 25}));
             EXPECT_EQ(ConfigGame::CrossAdVideoRateProduct, (std::vector<std::int32_t>{3, 1}));
             EXPECT_TRUE(ConfigGame::EnableCrossAdVideo);
             // Guards the index below; a failure returns from this lambda only.
             ASSERT_EQ(ConfigGame::ListItemCrossAdScroll.size(), 1u);
             EXPECT_EQ(ConfigGame::ListItemCrossAdScroll[0].package_name, "com.other.app");
         }},
        {"difficulty entries need three values", R"({"level_difficult": {"Level2": [60]}})",
         [] { EXPECT_TRUE(ConfigGame::LevelDifficultDic.empty()); }},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Every case starts from the built-in values and an empty log, so neither settings nor
        // messages of the previous case can satisfy its checks.
        ConfigGame::RestoreDefaults();
        engine::Log::ClearRecent();
        // The old world goes before the platform services it was launched with.
        world.reset();
        platform::Platform::Uninstall();
        // Without this, the fetch state left by the previous case could throttle the next fetch,
        // and the new document would not be applied.
        std::filesystem::remove(dir.Path() / "remote-config-state.json");
        StartWith(WriteDocument(testCase.document));
        testCase.check();
    }
}

TEST_F(RemoteConfigTest, ADeeplyNestedValueIsRefusedWithAReasonAndTheGameStarts) {
    // The brackets balance, so the text is well-formed and only its depth of 60000 can be the
    // reason for refusal. A parser that recursed once per level could exhaust the stack here.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    StartWith(WriteDocument(R"({"gem_win_level": "15", "cross_ad_video_rate_product": ")" + deep +
                            R"(", "level_special": ")" + deep + R"("})"));
    // The win reward is mapped before the refused key, so its 15 stands.
    EXPECT_EQ(ConfigGame::GemWinLevel, 15);
    EXPECT_TRUE(engine::Log::RecentContains(
        "Remote configuration stopped at \"cross_ad_video_rate_product\": refused JSON: nested deeper than 64 levels"));
    EXPECT_TRUE(engine::Log::RecentContains("Level configuration stopped at \"level_special\": refused JSON"));
    EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
}

TEST_F(RemoteConfigTest, AThrottledFetchKeepsTheBuiltInValuesAndStillReleasesTheGame) {
    ConfigServer server(R"({"gem_win_level": "20"})");
    // Nothing has been fetched yet, so the one-hour interval does not hold this fetch back and the
    // served 20 arrives.
    StartWith(server.Url(), std::chrono::seconds(3600));
    EXPECT_EQ(ConfigGame::GemWinLevel, 20);

    // Puts the reward back to 10, so that finding 10 after the second start shows the served 20
    // was not applied. The fetch state is deliberately left in place here, because it is what
    // throttles the second fetch.
    ConfigGame::RestoreDefaults();
    engine::Log::ClearRecent();
    StartWith(server.Url());
    EXPECT_TRUE(engine::Log::RecentContains("Fetch throttled until "));
    EXPECT_EQ(ConfigGame::GemWinLevel, 10);
}

TEST_F(RemoteConfigTest, AnUnreachableServerLeavesTheDefaultsInForce) {
    std::string url;
    {
        // Lives just long enough to yield an address; once the block ends, its server has stopped
        // and the fetch cannot connect.
        ConfigServer gone("{}");
        url = gone.Url();
    }
    StartWith(url);
    EXPECT_TRUE(engine::Log::RecentContains("Fetch encountered an error."));
    EXPECT_TRUE(engine::Log::RecentContains("Fetch failed for unknown reason"));
    EXPECT_EQ(ConfigGame::GemWinLevel, 10);
    // A failed fetch leaves the built-in 10, whereas the successful fetch in the first test
    // brought in the registered 0.
    EXPECT_EQ(ConfigGame::LastestVersionCode, 10);
}

TEST(RemoteConfigDefaults, RegisterTheCurrentValuesForEveryKey) {
    ConfigGame::RestoreDefaults();
    auto defaults = RemoteConfigController::BuildDefaults();
    // Adding or removing a key has to change this count as well.
    EXPECT_EQ(defaults.size(), 26u);
    // Registered as 0 although the built-in value is 10; the other scalars checked here match
    // their built-in values.
    EXPECT_EQ(defaults.at("latest_version_code").Text(), "0");
    EXPECT_EQ(defaults.at("gem_gift_first_open").Text(), "250");
    EXPECT_EQ(defaults.at("inter_frequency").Text(), "8");
    EXPECT_EQ(defaults.at("enable_gdpr").Text(), "true");
    // The level order and the difficulty control are registered as empty text, not as JSON of
    // their current values.
    EXPECT_EQ(defaults.at("level_order").Text(), "");
    EXPECT_EQ(defaults.at("game_difficulty_control").Text(), "");
}

TEST(ConfigGameDefaults, LevelOrderEndsWithTheComingSoonScene) {
    ConfigGame::RestoreDefaults();
    ASSERT_EQ(ConfigGame::LevelOrderList.size(), 431u);
    EXPECT_EQ(ConfigGame::LevelOrderList.front(), "Level1");
    // Indexes start at 0, so Level430 sits at MAX_LEVEL - 1 and the closing scene at MAX_LEVEL,
    // which makes 431 entries.
    EXPECT_EQ(ConfigGame::LevelOrderList[CONST::MAX_LEVEL - 1], "Level430");
    EXPECT_EQ(ConfigGame::LevelOrderList[CONST::MAX_LEVEL], "LevelComingSoon");
    // A number and a list are both altered, so RestoreDefaults() has to undo real changes and
    // refill an emptied list.
    ConfigGame::GemWinLevel = 99;
    ConfigGame::LevelOrderList.clear();
    ConfigGame::RestoreDefaults();
    EXPECT_EQ(ConfigGame::GemWinLevel, 10);
    EXPECT_EQ(ConfigGame::LevelOrderList.size(), 431u);
}

}  // namespace
