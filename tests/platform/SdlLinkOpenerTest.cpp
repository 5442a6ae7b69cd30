/*
 * Checks which links an opener passes on to the system: web addresses and store pages with a
 * well-formed package id. A launcher that records URLs takes the place of the system, so tests can
 * compare the returned result with what was launched.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "platform/SdlLinkOpener.h"

namespace {

class SdlLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
    }
    std::vector<std::string> _launched;
    platform::SdlLinkOpener _opener{[this](const std::string& url) {
        _launched.push_back(url);
        return true;
    }};
};

TEST_F(SdlLinkOpenerTest, OnlyWebAndWellFormedStoreLinksReachTheOs) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // A package id needs at least two non-empty parts joined by dots: com.example.game passes,
    // while com, com..game and com.game. fail. The web scheme is accepted in capitals too, and a
    // space or line break refuses the link.
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com", true},
        {"http://example.com:8080/a?b=c#d", true},
        {"market://details?id=com.example.game", true},
        {"market://details?id=com.Example_2.game_3", true},
        {"market://details?id=com", false},
        {"market://details?id=com..game", false},
        {"market://details?id=.com.game", false},
        {"market://details?id=com.game.", false},
        {"market://details?id=com.game&referrer=x", false},
        {"market://details?id=com.game extra", false},
        {"market://search?q=com.game", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false},
        {"https://", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each link, so the count below belongs to this case alone.
        _launched.clear();
        EXPECT_EQ(_opener.OpenUrl(c.url), c.allowed);
        EXPECT_EQ(_launched.size(), c.allowed ? 1u : 0u);
    }
    EXPECT_TRUE(engine::Log::RecentContains("Refused to open link"));
}

TEST_F(SdlLinkOpenerTest, StorePageIsOpenedByPackageId) {
    EXPECT_TRUE(_opener.OpenStorePage("com.sketchfill.game"));
    EXPECT_FALSE(_opener.OpenStorePage("com.sketchfill.game;x"));
    EXPECT_FALSE(_opener.OpenStorePage(""));
    // The two refused ids add nothing, which leaves the URL built from the first id.
    EXPECT_EQ(_launched, std::vector<std::string>{"market://details?id=com.sketchfill.game"});
}

}  // namespace
