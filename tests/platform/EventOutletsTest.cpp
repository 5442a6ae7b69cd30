/*
 * Checks the two services that write events as JSON lines, one for analytics and one for a social
 * SDK, and the line writer tested on its own below. Logging only queues an event; Flush or
 * destruction brings it to the file, so a test must do one of them before it reads. The clock is
 * replaced by a fixed time so that timestamps can be compared exactly. The later tests cover a
 * blocked file, a full disk and a half-written last line.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <iterator>

#include "FileSizeLimit.h"
#include "FramePump.h"
#include "OutletLines.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "platform/FileAnalyticsService.h"
#include "platform/FileSocialSdk.h"
#include "platform/JsonLinesWriter.h"

namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

class EventOutletsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // 2026-12-22 10:30:00.250 at UTC+02:00.
        engine::WallClock::SetSource([] {
            // The time point is in UTC and the offset is given separately: 08:30 plus 120 minutes
            // is written as 10:30 with +02:00.
            return engine::LocalDateTime{std::chrono::system_clock::time_point(std::chrono::milliseconds(1797928200250)),
                                         std::chrono::minutes(120)};
        });
    }
    // An empty source takes the fixed clock away again, so it does not reach into other tests.
    void TearDown() override { engine::WallClock::SetSource({}); }

    // Answers from the services' threads arrive on this world's frame thread; it goes last.
    engine::World _world;
    test::TempDir _data;
};

TEST_F(EventOutletsTest, AnalyticsLinesCarryTimeEventAndOrderedParams) {
    {
        platform::FileAnalyticsService analytics(_data.Path());
        analytics.LogEvent("rate_not_now");
        analytics.LogEvent("rate_show", "rate_position", std::int64_t{12});
        analytics.LogEvent("ratio", "value", 0.5);
        analytics.LogEvent("level_start", {{"level_name", std::string("3")}, {"day", std::int64_t{0}},
                                           {"session", std::int64_t{2}}});
        // Without the flush, the events could still be waiting in the queue when the file is read.
        analytics.Flush();
        const auto lines = test::ReadJsonLines(_data.Path() / "analytics.jsonl");
        ASSERT_EQ(lines.size(), 4u);
        for (const auto& line : lines) EXPECT_EQ(test::MemberNames(line), (Strings{"time", "event", "params"}));
        EXPECT_EQ(lines[0]["time"], "2026-12-22T10:30:00.250+02:00");
        EXPECT_EQ(lines[0]["event"], "rate_not_now");
        EXPECT_TRUE(lines[0]["params"].empty());
        EXPECT_EQ(lines[1]["params"]["rate_position"], 12);
        EXPECT_EQ(lines[2]["params"]["value"], 0.5);
        // The parameters keep the order of the call. Sorted names would put day before level_name.
        EXPECT_EQ(test::MemberNames(lines[3]["params"]), (Strings{"level_name", "day", "session"}));
        EXPECT_EQ(lines[3]["params"]["level_name"], "3");
        EXPECT_EQ(lines[3]["params"]["session"], 2);

        // This event is deliberately not flushed; the end of the scope destroys the service, which
        // has to write it.
        analytics.LogEvent("after_flush");
    }
    // Shutdown writes what was still queued, after the earlier lines.
    const auto lines = test::ReadJsonLines(_data.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4]["event"], "after_flush");
}

TEST_F(EventOutletsTest, SocialSdkLogsOnlyOnceInitialisedAndKeepsNoMapApartFromAnEmptyOne) {
    platform::FileSocialSdk social(_data.Path());
    // Both calls before Initialize must leave no trace, which the count of four lines at the end
    // confirms.
    social.LogAppEvent("too_early", 1.0, std::nullopt);
    social.ActivateApp();
    EXPECT_FALSE(social.IsInitialized());

    bool initialised = false;
    social.Initialize(_world.Dispatcher(), [&] { initialised = true; });
    // The callback is not run inside Initialize. It waits for the dispatcher, which PumpUntil
    // drains next.
    EXPECT_FALSE(initialised);
    ASSERT_TRUE(test::PumpUntil([&] { return initialised; }));
    EXPECT_TRUE(social.IsInitialized());

    social.ActivateApp();
    // No map at all leaves the params member out of the line, while an empty map is written as an
    // empty object.
    social.LogAppEvent("rate_not_now", 1.0, std::nullopt);
    social.LogAppEvent("empty_map", 1.0, platform::EventParams{});
    social.LogAppEvent("level_end", 1.0, platform::EventParams{{"level_name", std::string("4")},
                                                               {"draw_times", std::int64_t{3}}});
    social.Flush();

    const auto lines = test::ReadJsonLines(_data.Path() / "social-events.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "activate_app");
    EXPECT_EQ(test::MemberNames(lines[1]), (Strings{"time", "event", "valueToSum"}));
    EXPECT_EQ(lines[1]["event"], "rate_not_now");
    EXPECT_EQ(lines[1]["valueToSum"], 1.0);
    EXPECT_EQ(test::MemberNames(lines[2]), (Strings{"time", "event", "valueToSum", "params"}));
    EXPECT_TRUE(lines[2]["params"].empty());
    EXPECT_EQ(lines[3]["params"]["draw_times"], 3);
    EXPECT_EQ(lines[3]["params"]["level_name"], "4");
}

TEST_F(EventOutletsTest, LoggingReturnsWhileTheDiskIsStuck) {
    // A FIFO with no reader blocks any writer that opens it: only the writer thread may wait.
    const auto path = _data.Path() / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto analytics = std::make_unique<platform::FileAnalyticsService>(_data.Path());
    // Logging happens on another thread so that a blocking LogEvent would show as a missed time
    // limit instead of hanging the test.
    auto logged = std::async(std::launch::async, [&] {
        for (int i = 0; i < 100; ++i) analytics->LogEvent("event_" + std::to_string(i));
    });
    const bool returned = logged.wait_for(5s) == std::future_status::ready;

    // Read the FIFO so that the writer (and a failed test) can finish.
    const int reader = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    // The flush cannot end until the FIFO has been read, and this thread does the reading, so it
    // must not wait for the flush here.
    auto flushed = std::async(std::launch::async, [&] { analytics->Flush(); });
    std::string received;
    char buffer[4096];
    // The writer opens the file per batch, so the reader sees end-of-file between batches.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Events are written in order, so the last name marks the end. The deadline keeps a lost event
    // from looping forever.
    while (received.find("event_99") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        const ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n > 0) {
            received.append(buffer, static_cast<std::size_t>(n));
        } else {
            std::this_thread::sleep_for(1ms);
        }
    }
    // The reader stays open until the flush is done and the service is gone, since a writer that
    // opens a FIFO without a reader would block again.
    flushed.wait();
    analytics.reset();
    ::close(reader);
    EXPECT_TRUE(returned);
    EXPECT_NE(received.find("\"event\":\"event_0\""), std::string::npos);
    EXPECT_NE(received.find("\"event\":\"event_99\""), std::string::npos);
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(EventOutletsTest, AFullDiskNeverLeavesATornLineToBeGluedToTheNext) {
    const auto path = _data.Path() / "analytics.jsonl";
    const std::string first = R"({"event":"first"})";
    const std::string big = R"({"event":"big","pad":")" + std::string(200, 'x') + "\"}";
    const std::string after = R"({"event":"after"})";
    platform::JsonLinesWriter writer(path);
    writer.Append(first);
    writer.Flush();
    {
        // Room for a part of a line only.
        test::FileSizeLimit full(first.size() + 1 + 10);
        // The file holds 17 bytes and a newline, and the limit is 28. Ten bytes of the long line
        // could therefore get through before the write fails.
        writer.Append(big);
        writer.Append(after);
        writer.Flush();
        // The part that was written has been taken back, so the file ends at a line boundary
        // again.
        EXPECT_EQ(FileText(path), first + "\n");
    }
    EXPECT_TRUE(engine::Log::RecentContains("Could not append"));
    writer.Append(after);
    writer.Flush();
    // The text appears once: the two lines that failed are dropped and not tried again when there
    // is room.
    EXPECT_EQ(FileText(path), first + "\n" + after + "\n");
}

TEST_F(EventOutletsTest, ATornLastLineFromAnEarlierRunIsRemovedBeforeTheFirstAppend) {
    const auto path = _data.Path() / "analytics.jsonl";
    // The cases are a whole line followed by a fragment, a fragment alone, a complete file and an
    // empty one. Whatever follows the last newline is cut, so a file without a newline is emptied.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"{\"event\":\"a\"}\n{\"event\":\"b", "{\"event\":\"a\"}\n{\"event\":\"c\"}\n"},
        {"{\"event\":\"b", "{\"event\":\"c\"}\n"},
        {"{\"event\":\"a\"}\n", "{\"event\":\"a\"}\n{\"event\":\"c\"}\n"},
        {"", "{\"event\":\"c\"}\n"},
    };
    for (const auto& c : cases) {
        // Truncating starts each case with exactly its own content, without the previous case's
        // lines.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.before;
        {
            // The scope makes the writer's destructor write the line before the file is compared.
            platform::JsonLinesWriter writer(path);
            writer.Append(R"({"event":"c"})");
        }
        EXPECT_EQ(FileText(path), c.after) << c.before;
    }
}

}  // namespace
