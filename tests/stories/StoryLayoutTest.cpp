// The story layout file: checked whole before the story layer is built, and a faulty one costs
// the story only, never the scene it is built into.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/GameStateFixture.h"
#include "core/MainController.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "platform/PlatformServices.h"
#include "stories/StoriesController.h"
#include "stories/StoriesScreen.h"
#include "stories/StoryLayout.h"

namespace {

// One faulty layout and the message it must give. The name also becomes part of the test's name,
// so it has to be unique and may hold only letters, digits and underscores.
struct BadLayout {
    const char* name;
    std::string json;
    // Only the beginning of the message is compared, so the parser may add details after it.
    std::string error;  // the pointer and the reason
};

// GoogleTest finds this overload through the parameter's type and prints the case's name in place
// of the struct's raw bytes.
void PrintTo(const BadLayout& c, std::ostream* out) { *out << c.name; }

// Puts the members behind a panel whose rect and skeleton are valid, so the fault lies in them
// alone. They must begin with a comma, as they follow the skeleton member directly.
std::string Panel(const std::string& members) { return R"({"manga": {"panels": [{"rect": [0, 0, 10, 10], "skeleton": "s/p")" + members + "}]}}"; }

// Sets a comma before every entry but the first: Points(3) gives "[0, 0],[0, 0],[0, 0]", and
// Points(0) an empty text.
std::string Points(int count) {
    std::string points;
    for (int i = 0; i < count; ++i) points += std::string(i ? "," : "") + "[0, 0]";
    return points;
}

// The pointers count from 0, so /manga/panels/0/rect/2 is the width of the first panel. A required
// member that is absent is still named by the pointer it would have. 1e300 fits a double but not a
// float and is refused as no number, while -10 is a number and so out of range. Points(17) is one
// entry over the limit of 16.
const BadLayout BAD_LAYOUTS[] = {
    {"CoverNumber", R"({"cover": 5})", "/cover: expected a resource path"},
    {"NotAnObject", R"([1, 2])", "/: expected an object"},
    {"NotJson", R"({"cover": )", "/: not valid JSON"},
    {"UnknownMember", R"({"covers": "stories/cover"})", "/covers: unknown member"},
    {"UnsafeCover", R"({"cover": "../../etc/passwd"})", "/cover: unsafe resource path"},
    {"MangaList", R"({"manga": []})", "/manga: expected an object"},
    {"PanelsObject", R"({"manga": {"panels": {}}})", "/manga/panels: expected a list"},
    {"PanelNotObject", R"({"manga": {"panels": [3]}})", "/manga/panels/0: expected an object"},
    {"RectShort", R"({"manga": {"panels": [{"rect": [0, 0, 10], "skeleton": "s/p"}]}})", "/manga/panels/0/rect: expected [x, y, width, height]"},
    {"RectText", R"({"manga": {"panels": [{"rect": [0, "0", 10, 10], "skeleton": "s/p"}]}})", "/manga/panels/0/rect/1: expected a number"},
    {"RectHuge", R"({"manga": {"panels": [{"rect": [0, 0, 1e300, 10], "skeleton": "s/p"}]}})", "/manga/panels/0/rect/2: expected a number"},
    {"NegativeWidth", R"({"manga": {"panels": [{"rect": [0, 0, -10, 10], "skeleton": "s/p"}]}})", "/manga/panels/0/rect/2: out of range"},
    {"PanelWithoutSkeleton", R"({"manga": {"panels": [{"rect": [0, 0, 10, 10]}]}})", "/manga/panels/0/skeleton: required"},
    {"AnimationNumber", Panel(R"(, "animation": 1)"), "/manga/panels/0/animation: expected a name"},
    {"CharactersObject", Panel(R"(, "characters": {})"), "/manga/panels/0/characters: expected a list"},
    {"CharacterScaleText", Panel(R"(, "characters": [{"skeleton": "s/c", "scale": "big"}])"),
     "/manga/panels/0/characters/0/scale: expected a number"},
    {"CharacterAtShort", Panel(R"(, "characters": [{"skeleton": "s/c", "at": [1]}])"), "/manga/panels/0/characters/0/at: expected [x, y]"},
    {"CharacterFlipText", Panel(R"(, "characters": [{"skeleton": "s/c", "flip": "yes"}])"),
     "/manga/panels/0/characters/0/flip: expected true or false"},
    {"FilmPointShort", R"({"film": {"skeleton": "s/f", "points": [[1]]}})", "/film/points/0: expected [x, y]"},
    {"FilmSizeNegative", R"({"film": {"skeleton": "s/f", "size": [-1, 4]}})", "/film/size/0: out of range"},
    {"FilmSkeletonMissing", R"({"film": {"points": []}})", "/film/skeleton: required"},
    {"TooManyPoints", R"({"film": {"skeleton": "s/f", "points": [)" + Points(17) + "]}}", "/film/points: more than 16 entries"},
};

class BadLayoutTest : public ::testing::TestWithParam<BadLayout> {};

TEST_P(BadLayoutTest, IsRefusedWithPointerAndReason) {
    std::string error;
    EXPECT_FALSE(StoryLayout::Parse(GetParam().json, error));
    // substr cuts the message to the expected length; a shorter message stays as it is and fails
    // the comparison. The whole message is printed on failure.
    EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
}

// Names each test after its case, so a failure shows BadLayoutTest with the case's name and not a
// bare index.
INSTANTIATE_TEST_SUITE_P(Cases, BadLayoutTest, ::testing::ValuesIn(BAD_LAYOUTS), [](const auto& info) { return std::string(info.param.name); });

TEST(StoryLayoutTest, TheShippedLayoutIsRead) {
    // Read straight from the source tree, so no asset root has to be set.
    const auto text = engine::ReadFileText(std::filesystem::path(SKETCHFILL_SOURCE_DIR) / "assets/stories/layout.json");
    ASSERT_TRUE(text);
    std::string error;
    const auto layout = StoryLayout::Parse(*text, error);
    ASSERT_TRUE(layout) << error;
    EXPECT_EQ(layout->cover, "stories/cover");
    ASSERT_TRUE(layout->manga && layout->film);
    ASSERT_EQ(layout->manga->panels.size(), 4u);
    // The four numbers of a rect are split into a corner (x, y) and a size (width, height).
    EXPECT_EQ(layout->manga->panels[0].corner, (engine::Vector2{40, 1300}));
    EXPECT_EQ(layout->manga->panels[0].size, (engine::Vector2{1000, 560}));
    EXPECT_TRUE(layout->manga->panels[0].characters[2].flip);
    EXPECT_FLOAT_EQ(layout->manga->panels[0].characters[2].scale, 0.6f);
    EXPECT_EQ(layout->film->points.size(), 4u);
}

// A story layer built from a faulty layout in a world with the hub.
class FaultyLayoutTest : public test::GameStateFixture {
protected:
    // The faulty file is written and the asset root pointed at its folder before a test builds the
    // story layer, which looks the layout up by resource path.
    void SetUp() override {
        GameStateFixture::SetUp();
        std::filesystem::create_directories(assets.Path() / "stories");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement. Only the cover is at fault here.
        std::ofstream(assets.Path() / "stories/bad.json") << R"({"cover": 5, "manga": {"panels": []}})";
        engine::Paths::SetAssetRoot(assets.Path());
        platform::Platform::Install(platform::PlatformServices::CreateLocal({}));
        world = std::make_unique<engine::World>();
        world->ActiveScene().CreateRoot("MainController").AddComponent<MainController>();
    }
    // The world is destroyed while the platform it was built on is still installed.
    void TearDown() override {
        world.reset();
        platform::Platform::Uninstall();
        GameStateFixture::TearDown();
    }
    // Declared before the world, so the folder outlives it even without TearDown's reset.
    test::TempDir assets;
    std::unique_ptr<engine::World> world;
};

TEST_F(FaultyLayoutTest, SkipsTheStoryAndUncoversTheGameAtOnce) {
    StoriesController* story = nullptr;
    // The assignment stands inside the check: if Build throws, the test ends here and the null
    // pointer is never used.
    ASSERT_NO_THROW(story = &StoriesScreen::Build(world->ActiveScene(), "stories/bad"));
    world->StepFrames(1);
    EXPECT_TRUE(engine::Log::RecentContains("Story layout stories/bad: /cover: expected a resource path; the story is skipped"));
    // One fault in the cover costs the pages too, as nothing is taken from a layout that was
    // refused.
    EXPECT_FALSE(story->MangaObj);
    EXPECT_FALSE(story->ShortFilmObj);
    ASSERT_TRUE(story->PanelCover);
    // With no page to show, both forms go straight to fading the cover, so the game is not left
    // hidden behind it.
    for (auto play : {&StoriesController::Manga, &StoriesController::ShortFilm}) {
        // Each pass ends with the cover switched off, so it is switched on again; otherwise the
        // second form would pass without doing anything.
        story->PanelCover->GetNode().SetActive(true);
        (story->*play)();
        world->StepSeconds(StoriesController::COVER_FADE_SECONDS + 0.1);
        EXPECT_FALSE(story->PanelCover->GetNode().ActiveSelf());
    }
}

}  // namespace
