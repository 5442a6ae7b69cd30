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
    EXPECT_EQ(east->instant, utc->instant);
    EXPECT_EQ(east->utcOffset, minutes(120));
    EXPECT_EQ(east->Date().Local().time_since_epoch() % days(1), system_clock::duration::zero());

    auto fraction = WallClock::ParseIso("2026-12-22T10:30:00.25Z");
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->instant - utc->instant, milliseconds(250));

    for (const char* bad : {"", "2026-13-01", "2026-02-30T00:00:00", "2026-12-22T25:00:00", "yesterday",
                            "2026-12-22T10:30:00+2"}) {
        EXPECT_FALSE(WallClock::ParseIso(bad)) << bad;
    }
}

TEST(WallClockTest, AnInjectedSourceReplacesTheSystemClock) {
    auto fixed = *WallClock::ParseIso("2027-01-05T08:00:00-05:00");
    WallClock::SetSource([fixed] { return fixed; });
    EXPECT_EQ(WallClock::Now().instant, fixed.instant);
    EXPECT_EQ(WallClock::Now().utcOffset, minutes(-300));
    WallClock::SetSource({});
    EXPECT_LT(abs(duration_cast<seconds>(WallClock::Now().instant - system_clock::now()).count()), 5);
}

}  // namespace
