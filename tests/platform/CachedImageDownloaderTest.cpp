/*
 * Checks the image downloader against a local HTTP server, with a temporary directory as its
 * cache. The Load helper turns the asynchronous call into a blocking one, and the server's request
 * count then shows whether a picture came from the network or from the cache. Failed, damaged and
 * refused inputs are covered as well, and the SHA-256 function that names the cache files is
 * checked against known digests.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "FramePump.h"
#include "LocalHttpServer.h"
#include "TestDirs.h"
#include "engine/Log.h"
#include "platform/CachedImageDownloader.h"
#include "platform/CurlHttpClient.h"
#include "platform/Sha256.h"

namespace {

// A 4 × 3 PNG with one red pixel, made by SDL_image itself.
std::string SmallPng(const std::filesystem::path& dir) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
    // The picture goes through a file because the server needs the encoded bytes, not the
    // surface's pixels.
    const auto path = dir / "picture.png";
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Loaded {
    bool success = false;
    platform::SurfacePtr surface;
};

class CachedImageDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::ClearRecent();
        const std::string png = SmallPng(_files.Path());
        ASSERT_FALSE(png.empty());
        // The bytes are captured by value, since the handler runs long after SetUp's local string
        // is gone.
        _server.Http().Get("/icon.png", [png](const httplib::Request&, httplib::Response& response) {
            response.set_content(png, "image/png");
        });
        _server.Http().Get("/page.html", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not a picture</html>", "text/html");
        });
        _server.Start();
    }
    void TearDown() override { _server.Stop(); }

    Loaded Load(const std::string& url, bool useCache) {
        std::optional<Loaded> loaded;
        // The callback writes to a local variable of this method, so the method has to wait for
        // the answer. PumpUntil drains the dispatcher on this thread, which is what lets the
        // callback run.
        _downloader.LoadInto(url, useCache, _world.Dispatcher(), [&](bool success, platform::SurfacePtr surface) {
            loaded = Loaded{success, std::move(surface)};
        });
        EXPECT_TRUE(test::PumpUntil([&] { return loaded.has_value(); }));
        // If the wait runs out, the caller gets an unsuccessful result with no surface instead of
        // an access to an empty optional.
        return loaded.value_or(Loaded{});
    }

    // Answers from the services' threads arrive on this world's frame thread; it goes last.
    engine::World _world;
    // The source picture and the cache have separate directories, so the checks for cached files
    // see only what the downloader wrote.
    test::TempDir _files;
    test::TempDir _cache;
    test::LocalHttpServer _server;
    platform::CurlHttpClient _http;
    // The downloader is built from the client and the cache path, so it must be declared after
    // both; it is then also destroyed before them.
    platform::CachedImageDownloader _downloader{_http, _cache.Path()};
};

TEST_F(CachedImageDownloaderTest, SecondLoadComesFromTheCacheUnderAHashedName) {
    const std::string url = _server.Url("/icon.png");
    const Loaded first = Load(url, true);
    ASSERT_TRUE(first.success);
    EXPECT_EQ(first.surface->w, 4);
    EXPECT_EQ(first.surface->h, 3);
    // In this format the bytes of a pixel lie in the order red, green, blue, alpha, which is why
    // index 0 is red and index 2 is blue below.
    EXPECT_EQ(first.surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    const auto* pixel = static_cast<const Uint8*>(first.surface->pixels);
    EXPECT_EQ(pixel[0], 255);  // red corner
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(_server.Requests(), 1);

    const auto cached = _cache.Path() / "images" / (platform::Sha256Hex(url) + ".img");
    EXPECT_EQ(_downloader.CachePathFor(url), cached);
    EXPECT_TRUE(std::filesystem::exists(cached));

    const Loaded second = Load(url, true);
    ASSERT_TRUE(second.success);
    EXPECT_EQ(second.surface->w, 4);
    // The count is still 1, so the second picture did not come from the server.
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(CachedImageDownloaderTest, WithoutTheCacheEveryLoadDownloadsAndNothingIsStored) {
    const std::string url = _server.Url("/icon.png");
    EXPECT_TRUE(Load(url, false).success);
    EXPECT_TRUE(Load(url, false).success);
    EXPECT_EQ(_server.Requests(), 2);
    EXPECT_FALSE(std::filesystem::exists(_downloader.CachePathFor(url)));
}

TEST_F(CachedImageDownloaderTest, ADamagedCacheEntryIsReplacedByAFreshDownload) {
    const std::string url = _server.Url("/icon.png");
    // Nothing has been loaded yet in this test, so the cache's directory has to be made before a
    // file can be placed in it.
    std::filesystem::create_directories(_downloader.CachePathFor(url).parent_path());
    std::ofstream(_downloader.CachePathFor(url)) << "garbage";
    EXPECT_TRUE(Load(url, true).success);
    EXPECT_EQ(_server.Requests(), 1);
    EXPECT_TRUE(Load(url, true).success);
    // Still one request after the second load: the first one replaced the garbage with a usable
    // picture instead of merely going round it.
    EXPECT_EQ(_server.Requests(), 1);
}

TEST_F(CachedImageDownloaderTest, FailuresAreReportedAndNeverCached) {
    // The first path has no handler and fails at the HTTP level. The second is answered with
    // success but cannot be decoded, so a good status alone must not put a body into the cache.
    for (const std::string path : {"/missing.png", "/page.html"}) {
        SCOPED_TRACE(path);
        const std::string url = _server.Url(path);
        const Loaded loaded = Load(url, true);
        EXPECT_FALSE(loaded.success);
        EXPECT_EQ(loaded.surface, nullptr);
        EXPECT_FALSE(std::filesystem::exists(_downloader.CachePathFor(url)));
    }
}

TEST_F(CachedImageDownloaderTest, NonHttpAddressesAreRefusedWithALogLine) {
    for (const std::string url : {"file:///etc/hostname", "data:image/png;base64,AAAA", "../../etc/passwd"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Load(url, true).success);
    }
    EXPECT_TRUE(engine::Log::RecentContains("Image download refused"));
    EXPECT_EQ(_server.Requests(), 0);
    // A refusal comes before any cache work, so not even the directory is created.
    EXPECT_FALSE(std::filesystem::exists(_cache.Path() / "images"));
}

TEST(Sha256Test, MatchesPublishedDigests) {
    EXPECT_EQ(platform::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(platform::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This text is 56 bytes long. With the padding byte and the eight-byte length it needs 65, one
    // more than a block of 64, so the padding spills into a second block.
    EXPECT_EQ(platform::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(platform::Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
