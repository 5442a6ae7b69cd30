/*
 * Runs a remote config service through fetching, activation and typed reads, with sources that are
 * a file, a local HTTP server or unusable. The fixture provides the document, the server and a
 * clock that tests move by hand, so cache age and throttling are checked without waiting. Its
 * helpers turn asynchronous calls into blocking ones by pumping frames until the callback has
 * stored a result. Tests outside the fixture check the saved state file and the text conversions
 * of single values directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "FramePump.h"
#include "LocalHttpServer.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/CurlHttpClient.h"
#include "platform/LocalRemoteConfigService.h"

namespace {

using namespace std::chrono_literals;
using platform::FetchFailureReason;
using platform::FetchTaskOutcome;
using platform::LastFetchStatus;
using Clock = std::chrono::system_clock;

// Mixes the kinds of member a source may hold: plain strings, an array, an object, a number, a
// boolean and a null. 4294967304 is 2^32 + 8, so a read cut to 32 bits would give 8.
constexpr const char* DOCUMENT = R"({
    "gem_win_level": "20",
    "inter_frequency": "4294967304",
    "enable_gdpr": "sometimes",
    "level_order": ["Level2", "Level1"],
    "game_difficulty_control": {"score_detector": 0.6},
    "number_as_json": 7,
    "flag_as_json": true,
    "nothing": null
})";

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        _sourceFile = _files.Path() / "remote.json";
        // The temporary stream closes at the end of the statement, so the whole document is on
        // disk before a service reads it.
        std::ofstream(_sourceFile) << DOCUMENT;
        _server.Http().Get("/config.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(DOCUMENT, "application/json");
        });
        // Answers successfully but with a truncated object, so the failure comes from parsing and
        // not from the HTTP status.
        _server.Http().Get("/broken.json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"a\": ", "application/json");
        });
        _server.HoldUntilReleased("/slow.json", "{}");
        _server.Start();
    }
    // Stop() releases the held route before joining, so a request still waiting on /slow.json does
    // not delay the end of the test.
    void TearDown() override { _server.Stop(); }

    // The clock lambda reads _now on every call, so a test can move time after the service exists.
    // Services made here share _data, which lets a second one pick up the state that the first one
    // saved.
    std::unique_ptr<platform::LocalRemoteConfigService> Service(const std::string& source) {
        return std::make_unique<platform::LocalRemoteConfigService>(source, _http, _data.Path(), [this] { return _now; });
    }

    // Blocks until the outcome arrives. If it does not, the expectation fails and Canceled is
    // returned, a value that no caller of this helper expects. The default expiration of zero
    // rules out an answer from the cache.
    FetchTaskOutcome Fetch(platform::IRemoteConfigService& service, std::chrono::seconds cacheExpiration = 0s) {
        std::optional<FetchTaskOutcome> outcome;
        service.FetchAsync(cacheExpiration, _world.Dispatcher(), [&](FetchTaskOutcome result) { outcome = result; });
        EXPECT_TRUE(test::PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(FetchTaskOutcome::Canceled);
    }

    // Returns what the service reported: true when fetched values newly took effect, false when
    // there was nothing to activate. A missing answer also reads as false, but the expectation has
    // then already failed.
    bool Activate(platform::IRemoteConfigService& service) {
        std::optional<bool> activated;
        service.ActivateAsync(_world.Dispatcher(), [&](bool result) { activated = result; });
        EXPECT_TRUE(test::PumpUntil([&] { return activated.has_value(); }));
        return activated.value_or(false);
    }

    // The defaults differ from DOCUMENT wherever a test tells the two apart: gem_win_level is 10
    // here and 20 there. The ratio key exists only here, so it shows that defaults survive an
    // activation.
    void SetDefaults(platform::IRemoteConfigService& service) {
        bool done = false;
        service.SetDefaultsAsync({{"gem_win_level", 10}, {"enable_gdpr", true}, {"level_order", ""},
                                  {"inter_frequency", std::int64_t{8}}, {"ratio", 0.25}},
                                 _world.Dispatcher(), [&] { done = true; });
        EXPECT_FALSE(done);  // completes on a later frame, never inside the call
        EXPECT_TRUE(test::PumpUntil([&] { return done; }));
    }

    // Answers from the services' threads arrive on this world's frame thread; it goes last.
    engine::World _world;
    test::TempDir _files;
    test::TempDir _data;
    std::filesystem::path _sourceFile;
    test::LocalHttpServer _server;
    platform::CurlHttpClient _http;
    // Starts 20000 days after the clock's epoch and moves only when a test changes it, so fetch
    // times can be compared for exact equality.
    Clock::time_point _now = Clock::time_point(std::chrono::hours(24 * 20000));
};

TEST_F(LocalRemoteConfigServiceTest, FetchedValuesApplyOnlyAfterActivationFromFileOrServer) {
    for (const std::string& source : {_sourceFile.string(), _server.Url("/config.json")}) {
        SCOPED_TRACE(source);
        // A fresh directory for each source keeps values activated in the first pass from showing
        // up in the second.
        test::TempDir data;
        platform::LocalRemoteConfigService service(source, _http, data.Path(), [this] { return _now; });
        SetDefaults(service);
        EXPECT_EQ(service.Info().status, LastFetchStatus::NoFetchYet);

        ASSERT_EQ(Fetch(service), FetchTaskOutcome::Completed);
        EXPECT_EQ(service.Info().status, LastFetchStatus::Success);
        EXPECT_EQ(service.Info().failureReason, FetchFailureReason::None);
        EXPECT_EQ(service.Info().fetchTime, _now);
        EXPECT_EQ(service.GetValue("gem_win_level").AsInt64(), 10);  // not yet activated
        EXPECT_EQ(service.GetValue("gem_win_level").Source(), platform::ConfigValueSource::Default);

        // Activation is what moves the fetched values into use; the reads above still gave the
        // default 10, the ones below give 20.
        EXPECT_TRUE(Activate(service));
        EXPECT_FALSE(Activate(service));  // nothing new the second time
        EXPECT_EQ(service.GetValue("gem_win_level").AsInt64(), 20);
        EXPECT_EQ(service.GetValue("gem_win_level").Source(), platform::ConfigValueSource::Remote);
        EXPECT_EQ(service.GetValue("inter_frequency").AsInt64(), 4294967304);
        // Arrays and objects are read back as compact JSON text, without the spaces that the
        // document has between elements.
        EXPECT_EQ(service.GetValue("level_order").AsString(), R"(["Level2","Level1"])");
        EXPECT_EQ(service.GetValue("game_difficulty_control").AsString(), R"({"score_detector":0.6})");
        EXPECT_EQ(service.GetValue("number_as_json").AsInt64(), 7);
        EXPECT_TRUE(service.GetValue("flag_as_json").AsBool());
        EXPECT_DOUBLE_EQ(service.GetValue("ratio").AsDouble(), 0.25);  // default only
        // A null member counts as absent: the value comes from neither the document nor the
        // defaults, and the key is missing from Keys() below.
        EXPECT_EQ(service.GetValue("nothing").Source(), platform::ConfigValueSource::Static);
        EXPECT_EQ(service.GetValue("unknown").AsString(), "");

        // Keys() joins the remote and default names, each once and in sorted order; ratio comes
        // from the defaults alone.
        const std::vector<std::string> keys = service.Keys();
        EXPECT_EQ(keys, (std::vector<std::string>{"enable_gdpr", "flag_as_json", "game_difficulty_control",
                                                  "gem_win_level", "inter_frequency", "level_order",
                                                  "number_as_json", "ratio"}));
    }
    // Both passes together cost one request: the file pass never contacts the server, and
    // activating or reading values does not fetch again.
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(LocalRemoteConfigServiceTest, CacheExpiryDecidesWhetherTheSourceIsRead) {
    auto service = Service(_server.Url("/config.json"));
    ASSERT_EQ(Fetch(*service), FetchTaskOutcome::Completed);
    // The cached values are now 30 minutes old, which is within the 1 h limit of the next call but
    // beyond the 10 min limit of the one after it.
    _now += 30min;
    EXPECT_EQ(Fetch(*service, 1h), FetchTaskOutcome::Completed);  // young enough: from the cache
    EXPECT_EQ(_server.Requests(), 1);
    EXPECT_EQ(Fetch(*service, 10min), FetchTaskOutcome::Completed);  // too old for this caller
    EXPECT_EQ(_server.Requests(), 2);
    // The previous call has just read the source, so the cached age is 0 here; a zero expiration
    // still goes to the server.
    EXPECT_EQ(Fetch(*service, 0s), FetchTaskOutcome::Completed);  // zero always reads the source
    EXPECT_EQ(_server.Requests(), 3);
    EXPECT_EQ(service->Info().fetchTime, _now);
}

TEST_F(LocalRemoteConfigServiceTest, FetchesWithinTheMinimumIntervalAreThrottledAcrossRestarts) {
    const Clock::time_point start = _now;
    {
        // The enclosing scope destroys this service before the second one is created on the same
        // data directory.
        auto service = Service(_server.Url("/config.json"));
        service->SetMinimumFetchInterval(60s);
        ASSERT_EQ(Fetch(*service), FetchTaskOutcome::Completed);
        ASSERT_TRUE(Activate(*service));
        _now += 10s;
        // Only 10 s of the 60 s interval have passed, so the fetch fails without a request, as the
        // unchanged count below confirms.
        EXPECT_EQ(Fetch(*service), FetchTaskOutcome::Failed);
        const platform::FetchInfo info = service->Info();
        EXPECT_EQ(info.status, LastFetchStatus::Failure);
        EXPECT_EQ(info.failureReason, FetchFailureReason::Throttled);
        EXPECT_EQ(info.throttledEndTime, start + 60s);
        EXPECT_EQ(info.fetchTime, start);  // the last success stays on record
        // A throttled fetch changes the status only; values activated earlier stay in use.
        EXPECT_EQ(service->GetValue("gem_win_level").AsInt64(), 20);
        EXPECT_EQ(_server.Requests(), 1);
    }
    // A restart keeps the interval, the last read and the activated values.
    auto restarted = Service(_server.Url("/config.json"));
    // No fetch is awaited before the checks below, so the worker must finish first. The interval
    // is not set again on this service, so 60 s can only come from the saved state.
    restarted->WaitForWorker();
    EXPECT_EQ(restarted->MinimumFetchInterval(), 60s);
    EXPECT_EQ(restarted->Info().failureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(restarted->GetValue("gem_win_level").AsInt64(), 20);
    // The two clock settings test the boundary: at 59 s the fetch is still refused, at exactly 60
    // s it is let through.
    _now = start + 59s;
    EXPECT_EQ(Fetch(*restarted), FetchTaskOutcome::Failed);
    EXPECT_EQ(_server.Requests(), 1);
    _now = start + 60s;
    EXPECT_EQ(Fetch(*restarted), FetchTaskOutcome::Completed);
    EXPECT_EQ(restarted->Info().status, LastFetchStatus::Success);
    EXPECT_EQ(_server.Requests(), 2);
}

TEST_F(LocalRemoteConfigServiceTest, UnreadableSourcesFailWithAnErrorAndKeepTheDefaults) {
    int closedPort = 0;
    {
        // Starting a server and letting it go out of scope yields a port that was free a moment
        // ago and no longer has a listener.
        test::LocalHttpServer closed;
        closed.Start();
        closedPort = closed.Port();
    }
    std::ofstream(_files.Path() / "array.json") << "[1, 2]";
    const std::string sources[] = {
        "",                                                         // offline device
        "http://127.0.0.1:" + std::to_string(closedPort) + "/x",  // nobody listening
        _server.Url("/missing.json"),                               // 404
        _server.Url("/broken.json"),                                // not JSON
        (_files.Path() / "array.json").string(),                    // not an object
        (_files.Path() / "absent.json").string(),
        "ftp://127.0.0.1/config.json",
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        test::TempDir data;
        platform::LocalRemoteConfigService service(source, _http, data.Path(), [this] { return _now; });
        SetDefaults(service);
        EXPECT_EQ(Fetch(service), FetchTaskOutcome::Failed);
        const platform::FetchInfo info = service.Info();
        EXPECT_EQ(info.status, LastFetchStatus::Failure);
        EXPECT_EQ(info.failureReason, FetchFailureReason::Error);
        EXPECT_FALSE(info.failureMessage.empty());
        // A failed fetch leaves nothing to activate, so the default of 10 still applies
        // afterwards.
        EXPECT_FALSE(Activate(service));
        EXPECT_EQ(service.GetValue("gem_win_level").AsInt64(), 10);
    }
}

TEST_F(LocalRemoteConfigServiceTest, OfflineDeviceSaysTheNetworkIsUnavailable) {
    auto service = Service("");
    EXPECT_EQ(Fetch(*service), FetchTaskOutcome::Failed);
    // Only one word is matched, which leaves the rest of the message free to change.
    EXPECT_NE(service->Info().failureMessage.find("network"), std::string::npos);
}

TEST_F(LocalRemoteConfigServiceTest, AFetchInFlightIsPendingAndIsCanceledByShutdown) {
    auto service = Service(_server.Url("/slow.json"));
    std::vector<FetchTaskOutcome> outcomes;
    // The first fetch is held at the server while the second waits behind it. The outcomes are
    // collected in order of arrival, which the checks at the end rely on.
    service->FetchAsync(0s, _world.Dispatcher(), [&](FetchTaskOutcome outcome) { outcomes.push_back(outcome); });
    service->FetchAsync(0s, _world.Dispatcher(), [&](FetchTaskOutcome outcome) { outcomes.push_back(outcome); });
    EXPECT_EQ(service->Info().status, LastFetchStatus::Pending);
    while (_server.Requests() == 0) std::this_thread::sleep_for(1ms);
    // reset() below waits for the held fetch, so the release has to come from another thread. The
    // 50 ms delay gives the shutdown time to begin while that fetch is still running.
    std::thread releaser([this] {
        std::this_thread::sleep_for(50ms);
        _server.ReleaseHeld();
    });
    service.reset();  // the running fetch finishes, the queued one never starts
    releaser.join();
    // The service is already gone here; both outcomes are still delivered by pumping the world's
    // frames.
    ASSERT_TRUE(test::PumpUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[0], FetchTaskOutcome::Completed);
    EXPECT_EQ(outcomes[1], FetchTaskOutcome::Canceled);
}

TEST(RemoteConfigStateTest, TimesAndIntervalsOutsideTheClocksRangeAreDamage) {
    test::TempDir dir;
    const auto file = dir.Path() / platform::RemoteConfigState::FILE_NAME;
    // Saving a default state gives a valid file to start from, so each case below is damaged by
    // its one changed member alone.
    platform::RemoteConfigState().Save(file);
    const auto saved = nlohmann::json::parse(*engine::ReadFileText(file));
    // 1e300 fits no 64-bit integer. 9e18 milliseconds does fit, but would overflow once converted
    // to microseconds or finer. The intervals cover a negative value and one that is far too
    // large.
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"fetchTimeMs", 1e300},
        {"throttledEndTimeMs", 9'000'000'000'000'000'000LL},
        {"lastSourceReadMs", -9'000'000'000'000LL},
        {"minimumFetchIntervalSeconds", -1},
        {"minimumFetchIntervalSeconds", 1e12},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        auto changed = saved;
        changed[key] = value;
        std::ofstream(file) << changed.dump();
        // Without clearing, the message logged for an earlier case would satisfy the check for
        // this one.
        engine::Log::ClearRecent();
        platform::RemoteConfigState::Load(file);
        EXPECT_TRUE(engine::Log::RecentContains("is damaged, starting afresh"));
    }
}

TEST_F(LocalRemoteConfigServiceTest, ADamagedStateFileStartsAfresh) {
    // The truncated file must be in place before the service is created, so that it is found as
    // saved state.
    std::ofstream(_data.Path() / platform::RemoteConfigState::FILE_NAME) << "{\"minimumFetchIntervalSeconds\": ";
    auto service = Service(_sourceFile.string());
    service->WaitForWorker();
    EXPECT_EQ(service->Info().status, LastFetchStatus::NoFetchYet);
    EXPECT_EQ(Fetch(*service), FetchTaskOutcome::Completed);
}

TEST(RemoteConfigValueTest, TypedReadsFailOnTextThatDoesNotConvert) {
    using platform::ConfigValueError;
    using platform::ConfigValueSource;
    // An empty optional means the text does not convert: the Try read returns nothing and the
    // matching As read throws.
    struct Case {
        const char* text;
        std::optional<std::int64_t> integer;
        std::optional<bool> boolean;
        std::optional<double> number;
    };
    // 9223372036854775808 is 2^63, one above the largest int64, so it reads as a double but not as
    // an integer. Among the numbers only 1 and 0 are also booleans. Surrounding spaces, trailing
    // letters, nan and the overflowing 1e999 are all refused.
    const Case cases[] = {
        {"42", 42, std::nullopt, 42.0},
        {"-7", -7, std::nullopt, -7.0},
        {"+5", 5, std::nullopt, 5.0},
        {"4294967304", 4294967304, std::nullopt, 4294967304.0},
        {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808.0},
        {"1", 1, true, 1.0},
        {"0", 0, false, 0.0},
        {"TRUE", std::nullopt, true, std::nullopt},
        {"off", std::nullopt, false, std::nullopt},
        {"0.25", std::nullopt, std::nullopt, 0.25},
        {"1e999", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {" 3", std::nullopt, std::nullopt, std::nullopt},
        {"3 ", std::nullopt, std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt, std::nullopt},
        {"maybe", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const platform::RemoteConfigValue value(c.text, ConfigValueSource::Remote);
        EXPECT_EQ(value.TryInt64(), c.integer);
        EXPECT_EQ(value.TryBool(), c.boolean);
        EXPECT_EQ(value.TryDouble(), c.number);
        if (c.integer) {
            EXPECT_EQ(value.AsInt64(), *c.integer);
        } else {
            EXPECT_THROW(value.AsInt64(), ConfigValueError);
        }
        if (!c.boolean) {
            EXPECT_THROW(value.AsBool(), ConfigValueError);
        }
        if (!c.number) {
            EXPECT_THROW(value.AsDouble(), ConfigValueError);
        }
    }
}

TEST(RemoteConfigValueTest, DefaultsAreStoredAsTheTextTheReadsAccept) {
    // Entries pair with expected by index, so both arrays must keep the same length and order. 0.6
    // has to give the short text 0.6, not a longer expansion of its binary value.
    const platform::ConfigDefault cases[] = {250, std::int64_t{4294967304}, true, false, 0.6, "", "text"};
    const char* expected[] = {"250", "4294967304", "true", "false", "0.6", "", "text"};
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].Text(), expected[i]);
}

}  // namespace
