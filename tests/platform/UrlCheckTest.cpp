#include <gtest/gtest.h>

#include <string>

#include "platform/UrlCheck.h"

namespace {

struct UrlCase {
    const char* url;
    bool isHttp;
};

// What the game fetches or opens must be an http(s) address with a host, read the way the
// fetching library reads it.
TEST(UrlCheckTest, OnlyHttpAddressesWithAHostPass) {
    const UrlCase cases[] = {
        {"https://example.org/icons/a.png", true},
        {"HTTP://Example.org", true},
        {"http://127.0.0.1:8080/config.json?x=1#top", true},
        {"https://", false},
        {"http://:80/path", false},
        {"https://user@:80/", false},
        {"https://exa mple.org", false},
        {"https://example.org/\nInjected: yes", false},
        {"ftp://example.org/file", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"config/remote.json", false},
        {"market://details?id=com.example.app", false},
        {"", false},
    };
    for (const UrlCase& c : cases) {
        EXPECT_EQ(platform::IsHttpUrl(c.url), c.isHttp) << c.url;
    }
    EXPECT_FALSE(platform::IsHttpUrl(std::string("https://example.org\0.evil", 25)));
}

// The remote configuration source is an address when it has a scheme, otherwise a file.
TEST(UrlCheckTest, TheSchemeIsReadInLowerCaseAndAPathHasNone) {
    EXPECT_EQ(platform::UrlScheme("HTTPS://example.org/c.json"), "https");
    EXPECT_EQ(platform::UrlScheme("market://details?id=com.example.app"), "market");
    EXPECT_EQ(platform::UrlScheme("config/remote.json"), "");
    EXPECT_EQ(platform::UrlScheme("/tmp/remote.json"), "");
}

}  // namespace
