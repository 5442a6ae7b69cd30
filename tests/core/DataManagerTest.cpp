/*
 * Checks how player records travel between DataManager and the preference store as JSON text, and
 * how DateTime turns into ISO text and back. The first Instance() call of a launch loads the
 * records and writes them back in normalised form, so a test that needs stored text puts it in
 * place before that call. Relaunch() forgets the loaded records, which makes the next Instance()
 * read the store again. Setters on user and setting data save at once and then call listeners,
 * while progress data waits for SaveGame().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "core/RecordJson.h"
#include "engine/Log.h"

namespace {

class DataManagerTest : public test::GameStateFixture {};

TEST_F(DataManagerTest, FirstRunStoresThreeNewRecordsInCompactOrderedForm) {
    DataManager::Instance();
    // The raw text is compared, so member order, the absence of spaces and the new-record values
    // are all fixed here.
    EXPECT_EQ(Stored("UserData"), R"({"CurrentLevel":0,"Gem":0,"IsFirstOpen":true,"IsAcceptGDPR":false})");
    EXPECT_EQ(Stored("SettingData"),
              R"({"HasRate":false,"Sound":true,"Music":true,"Notification":true,"Vibration":false})");
    EXPECT_EQ(Stored("SaveGameData"),
              R"({"NumLevelCompleted":0,"NumVideoAdView":0,"NumInterAdView":0,"UserActiveSession":0,)"
              R"("UserActiveDay":0,"LastActiveDateTime":"0001-01-01T00:00:00"})");
    EXPECT_TRUE(engine::Log::RecentContains("Save Setting"));
}

TEST_F(DataManagerTest, StoredRecordsSurviveARelaunchAndAreReadBackInNormalisedForm) {
    // The odd spacing, the swapped members and the unknown one must all be gone after loading: the
    // text stored again below has the fixed order, lacks "Unknown" and includes the two members
    // missing here.
    engine::PlayerPrefs::SetString("UserData", R"({ "Gem" : 300, "CurrentLevel": 7, "Unknown": [1,2] })");
    auto& data = DataManager::Instance();
    EXPECT_EQ(data.UserData.Gem(), 300);
    EXPECT_EQ(data.UserData.CurrentLevel(), 7);
    EXPECT_TRUE(data.UserData.IsFirstOpen());  // missing member keeps the new-record value
    EXPECT_EQ(Stored("UserData"), R"({"CurrentLevel":7,"Gem":300,"IsFirstOpen":true,"IsAcceptGDPR":false})");
    // The log quotes the text as it was found, with its spacing, not the normalised form.
    EXPECT_TRUE(engine::Log::RecentContains(R"(User Data: { "Gem" : 300)"));

    // SetMusic() stores by itself, but the progress members are plain fields, so without
    // SaveGame() the 4 and the date would be lost at the relaunch.
    data.SettingData.SetMusic(false);
    data.SaveGameData.LastActiveDateTime = DateTime(test::LocalAt(2026, 12, 22, 0, 0, 60));
    data.SaveGameData.UserActiveSession = 4;
    data.SaveGame();
    Relaunch();
    // Asked for again because this call is what loads the records after a relaunch.
    auto& again = DataManager::Instance();
    EXPECT_FALSE(again.SettingData.Music());
    EXPECT_EQ(again.SaveGameData.UserActiveSession, 4);
    EXPECT_EQ(again.SaveGameData.LastActiveDateTime, DateTime(test::LocalAt(2026, 12, 22, 0, 0, 60)));
}

TEST_F(DataManagerTest, UnusableStoredTextsAreReplacedByNewRecordsAtOnce) {
    // The first text is malformed; the other four are valid JSON but not objects, so they cannot
    // hold a record either.
    for (const char* text : {"{not json", "null", "[1,2,3]", "\"text\"", "42"}) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::SetString("UserData", text);
        engine::PlayerPrefs::SetString("SettingData", text);
        engine::PlayerPrefs::SetString("SaveGameData", text);
        // From the second text on, the records of the previous pass are still loaded, and without
        // this Instance() would not read the new text.
        Relaunch();
        auto& data = DataManager::Instance();
        EXPECT_TRUE(data.UserData.IsFirstOpen());
        EXPECT_EQ(Stored("UserData"), R"({"CurrentLevel":0,"Gem":0,"IsFirstOpen":true,"IsAcceptGDPR":false})");
        EXPECT_EQ(Stored("SettingData").front(), '{');
        EXPECT_EQ(Stored("SaveGameData").front(), '{');
        EXPECT_TRUE(engine::Log::RecentContains("Stored UserData is unusable"));
    }
}

TEST_F(DataManagerTest, AMemberOfTheWrongTypeKeepsItsNewValueAndTheRestOfTheRecord) {
    // "x" is no number and 4294967296 is 2^32, too large for a 32-bit balance, so both members
    // stay at 0 while the valid false beside them is still taken.
    engine::PlayerPrefs::SetString("UserData", R"({"CurrentLevel":"x","Gem":4294967296,"IsFirstOpen":false})");
    // Dates follow the same rule: "yesterday" cannot be parsed, so the minimum date stays, and the
    // session count of 3 is kept.
    engine::PlayerPrefs::SetString("SaveGameData", R"({"UserActiveSession":3,"LastActiveDateTime":"yesterday"})");
    auto& data = DataManager::Instance();
    EXPECT_EQ(data.UserData.CurrentLevel(), 0);
    EXPECT_EQ(data.UserData.Gem(), 0);
    EXPECT_FALSE(data.UserData.IsFirstOpen());
    EXPECT_EQ(data.SaveGameData.UserActiveSession, 3);
    EXPECT_TRUE(data.SaveGameData.LastActiveDateTime.IsMinValue());
}

TEST_F(DataManagerTest, EverySetSavesAndCallsListenersEvenForAnUnchangedValue) {
    auto& data = DataManager::Instance();
    std::vector<std::string> calls;
    // Reads the store while it runs, so the recorded entry shows what had already been saved when
    // the listener was called.
    data.OnUserChangeCallback.AddListener([&] { calls.push_back("user1:" + Stored("UserData")); });
    data.OnUserChangeCallback.AddListener([&] { calls.push_back("user2"); });
    data.OnSettingChangeCallback.AddListener([&] { calls.push_back("music:" + Stored("SettingData")); });

    // A new record already has 0 gems, so this changes nothing, yet both user listeners must run,
    // in the order they were added.
    data.UserData.SetGem(0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], R"(user1:{"CurrentLevel":0,"Gem":0,"IsFirstOpen":true,"IsAcceptGDPR":false})");
    EXPECT_EQ(calls[1], "user2");

    data.SettingData.SetMusic(false);
    // Only one entry is added to the earlier two: a setting change does not reach the user
    // listeners.
    ASSERT_EQ(calls.size(), 3u);
    // The listener runs after the text is stored.
    EXPECT_EQ(calls[2], R"(music:{"HasRate":false,"Sound":true,"Music":false,"Notification":true,"Vibration":false})");
}

TEST_F(DataManagerTest, AThrowingChangeListenerStopsNeitherTheSaveNorTheListenersAfterIt) {
    auto& data = DataManager::Instance();
    std::vector<std::string> calls;
    // The throwing listener is added first; if its exception ended the loop, the entry of the one
    // after it would be missing.
    data.OnUserChangeCallback.AddListener([] { throw std::runtime_error("broken listener"); });
    data.OnUserChangeCallback.AddListener([&] { calls.push_back("user"); });
    data.OnSettingChangeCallback.AddListener([] { throw std::runtime_error("broken listener"); });
    data.OnSettingChangeCallback.AddListener([&] { calls.push_back("setting"); });

    data.UserData.SetGem(40);
    data.SettingData.SetSound(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"user", "setting"}));
    EXPECT_NE(Stored("UserData").find(R"("Gem":40)"), std::string::npos);
    EXPECT_NE(Stored("SettingData").find(R"("Sound":false)"), std::string::npos);
    EXPECT_TRUE(engine::Log::RecentContains("OnUserChangeCallback"));
}

TEST_F(DataManagerTest, ProgressCountersReachTheStoreOnlyWhenSaved) {
    auto& data = DataManager::Instance();
    data.SaveGameData.NumLevelCompleted = 5;
    // The store still holds the 0 written when the new record was created.
    EXPECT_NE(Stored("SaveGameData").find(R"("NumLevelCompleted":0)"), std::string::npos);
    ::SaveGameData replacement;
    // The replacement has its own NumLevelCompleted of 0, so saving it also discards the unsaved 5
    // in memory.
    replacement.NumInterAdView = 9;
    data.SaveGame(replacement);
    EXPECT_EQ(data.SaveGameData.NumLevelCompleted, 0);
    EXPECT_NE(Stored("SaveGameData").find(R"("NumInterAdView":9)"), std::string::npos);
}

TEST(DateTimeText, IsoTextRoundTripsWithOffsetsFractionsAndTheMinimumDate) {
    EXPECT_EQ(DateTime::MinValue().ToIso(), "0001-01-01T00:00:00");
    // The text shows local time followed by the offset in hours and minutes: 60 minutes gives
    // +01:00, and -330 below gives -05:30.
    EXPECT_EQ(DateTime(test::LocalAt(2026, 3, 9, 0, 0, 60)).ToIso(), "2026-03-09T00:00:00+01:00");
    EXPECT_EQ(DateTime(test::LocalAt(2026, 3, 9, 23, 5, -330)).ToIso(), "2026-03-09T23:05:00-05:30");
    engine::LocalDateTime withFraction = test::LocalAt(2026, 3, 9, 1, 2, 0);
    // 250 ms is written as .25, without the trailing zero.
    withFraction.instant += std::chrono::milliseconds(250);
    EXPECT_EQ(DateTime(withFraction).ToIso(), "2026-03-09T01:02:00.25+00:00");

    auto back = DateTime::ParseIso("2026-03-09T00:00:00+01:00");
    // Stops the test before an empty result would be dereferenced.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, DateTime(test::LocalAt(2026, 3, 9, 0, 0, 60)));
    EXPECT_TRUE(DateTime::ParseIso("0001-01-01T00:00:00")->IsMinValue());
    // The minimum date is accepted only as its exact text; one second later is refused, as are the
    // year 1200 and month 13.
    for (const char* bad : {"", "0001-01-01T00:00:01", "1200-01-01T00:00:00", "2026-13-01T00:00:00", "soon"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
    // A date that was never set sorts before a real one such as the start of 1970.
    EXPECT_LT(DateTime::MinValue(), DateTime(test::LocalAt(1970, 1, 1, 0, 0)));
}

}  // namespace
