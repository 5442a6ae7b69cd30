/*
 * Checks the icon list inside the settings popup, where the popup itself sets it up and connects
 * it to analytics. The popup reads the configuration when it first opens, so the items and the
 * switch have to be in place before the first Open. One test opens it with the switch on, taps an
 * icon and opens it again, the other leaves the switch off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/PopupFixture.h"
#include "RecordingLinkOpener.h"
#include "core/ConfigGame.h"
#include "crossads/CrossScrollAdController.h"
#include "crossads/ItemScroll.h"
#include "engine/ui/LayoutRebuilder.h"
#include "platform/PlatformServices.h"
#include "ui/PopupSetting.h"

namespace {

// The icon list as the settings popup holds it: set up when the popup first opens, from the
// configured items, reporting shows and taps to analytics.
class SettingsIconListTest : public test::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Read by the popup's set-up, which runs when it first opens.
        ConfigGame::ListItemCrossAdScroll = {{"com.sketchfill.paperplanes", "http://127.0.0.1:9/paperplanes.svg"},
                                             {"com.sketchfill.tinytower", "http://127.0.0.1:9/tinytower.svg"}};
        // The services exist only after the base set-up, so the opener is replaced here, before
        // the popup can open a link.
        platform::Platform::Services().linkOpener = std::make_unique<test::RecordingLinkOpener>(opened);
    }
    PopupSetting& Setting() const { return *Popups()->PopupSetting; }
    std::vector<CrossAds::ItemScroll*> Items() const {
        return Setting().CrossScrollAd->ContentObj->GetComponentsInChildren<CrossAds::ItemScroll>(true);
    }

    std::vector<std::string> opened;
};

TEST_F(SettingsIconListTest, SwitchedOnTheListShowsTheConfiguredAppsAndEachShowIsLogged) {
    // Must come before Open, as the popup's set-up does not run again on later openings.
    ConfigGame::EnableCrossAdScroll = true;
    Open(Setting());
    ASSERT_TRUE(Setting().CrossScrollAd);
    EXPECT_TRUE(Setting().CrossScrollAd->GetNode().ActiveInHierarchy());
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    engine::LayoutRebuilder::RebuildDirty(*world);  // where the player sees the row
    Tap(items[1]->GetNode());
    EXPECT_EQ(opened, (std::vector<std::string>{"store:com.sketchfill.tinytower"}));
    // Hiding and opening again gives the second show that is counted below.
    Setting().Hide();
    Open(Setting());
    auto analytics = OutletLines("analytics.jsonl");
    int shows = 0;
    for (const auto& line : analytics) shows += line.find("\"cross_icon_show\"") != std::string::npos ? 1 : 0;
    // Two openings give two lines. With two icons in the list, a line for each icon at each
    // opening would make 4.
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(AnyContains(analytics, "\"cross_icon_package\":\"com.sketchfill.tinytower\""));
}

TEST_F(SettingsIconListTest, SwitchedOffTheListIsDeactivatedAndNothingIsLogged) {
    // The switch is left at its default, which is off.
    Open(Setting());
    ASSERT_TRUE(Setting().CrossScrollAd);
    EXPECT_FALSE(Setting().CrossScrollAd->GetNode().ActiveSelf());
    // SetUp has configured two items, so it is the switch and not a lack of items that leaves the
    // list empty.
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(AnyContains(OutletLines("analytics.jsonl"), "cross_icon_show"));
}

}  // namespace
