#include <gtest/gtest.h>

#include <fstream>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Resources.h"

namespace {

using engine::Resources;

TEST(ResourcesTest, PathsOutsideTheAssetRulesAreRefused) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"Audios/BG", true},          {"Prefabs/LevelPuzzle/Levels/Level1", true},
        {"patterns/Pattern-I.json", true}, {"/etc/passwd", false},
        {"../secret", false},         {"Audios/../../x", false},
        {"Audios//BG", false},        {"Audios/B G", false},
        {"Audios/BG;rm", false},      {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafeResourcePath(c.path), c.safe) << c.path;
    EXPECT_TRUE(Resources::IsSafeName("Level12_night"));
    EXPECT_FALSE(Resources::IsSafeName("Level12/x"));
    EXPECT_FALSE(Resources::IsSafeName(""));
}

TEST(ResourcesTest, FindsAssetsInsideTheRootWithOrWithoutExtension) {
    test::TempDir dir;
    engine::Paths::SetAssetRoot(dir.Path());
    std::filesystem::create_directories(dir.Path() / "patterns");
    std::ofstream(dir.Path() / "patterns" / "PatternCircle.json") << "{}";

    EXPECT_EQ(Resources::LoadText("patterns/PatternCircle"), "{}");
    EXPECT_EQ(Resources::LoadText("patterns/PatternCircle.json"), "{}");
    EXPECT_FALSE(Resources::LoadText("patterns/Missing"));
    EXPECT_TRUE(engine::Log::RecentContains("Resource not found: patterns/Missing"));
    EXPECT_FALSE(Resources::Find("../patterns/PatternCircle", {".json"}));
    EXPECT_TRUE(engine::Log::RecentContains("Refused resource path \"../patterns/PatternCircle\""));
    engine::Paths::Reset();
}

}  // namespace
