/*
 * Checks that ISO 8601 texts become an instant plus a UTC offset, that impossible or
 * unrepresentable ones are refused, and that Now reads an injected source until it is cleared.
 */
#include <gtest/gtest.h>

#include "engine/WallClock.h"

namespace {

using namespace std::chrono;
using engine::WallClock;

TEST(WallClockTest, ParsesIsoTextsWithAndWithoutOffsets) {
    auto utc = WallClock::ParseIso("2026-12-22T10:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(duration_cast<seconds>(utc->instant.time_since_epoch()).count(), 1797935400);

    auto east = WallClock::ParseIso("2026-12-22T12:30:00+02:00");
    ASSERT_TRUE(east);
    // 12:30 at +02:00 is 10:30 UTC, so the instants agree while the offset is kept beside them.
    EXPECT_EQ(east->instant, utc->instant);
    EXPECT_EQ(east->utcOffset, minutes(120));
    // Date cuts to local midnight, so its local reading is a whole number of days.
    EXPECT_EQ(east->Date().Local().time_since_epoch() % days(1), system_clock::duration::zero());

    EXPECT_TRUE(WallClock::ParseIso("2200-12-31T23:59:59+14:00"));
    EXPECT_TRUE(WallClock::ParseIso("1900-01-01T00:00:00-12:00"));

    auto fraction = WallClock::ParseIso("2026-12-22T10:30:00.25Z");
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->instant - utc->instant, milliseconds(250));

    // The last two lie just outside what a signed 64-bit count of nanoseconds since 1970 can hold.
    for (const char* bad : {"", "2026-13-01", "2026-02-30T00:00:00", "2026-12-22T25:00:00", "yesterday",
                            "2026-12-22T10:30:00+2", "2026-12-22T10:30:00+99:99", "2026-12-22T10:30:00+10:60",
                            "2026-12-22T10:30:00-18:01", "2262-04-12T00:00:00Z", "1677-09-21T00:00:00Z"}) {
        EXPECT_FALSE(WallClock::ParseIso(bad)) << bad;
    }
}

TEST(WallClockTest, AnInjectedSourceReplacesTheSystemClock) {
    auto fixed = *WallClock::ParseIso("2027-01-05T08:00:00-05:00");
    WallClock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(WallClock::Now().instant, fixed.instant);
    EXPECT_EQ(WallClock::Now().utcOffset, minutes(-300));
    // An empty source brings back the system clock.
    WallClock::SetSource({});
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now().instant - system_clock::now()).count()), 5);
}

}  // namespace
