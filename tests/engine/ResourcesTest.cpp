/*
 * Checks how asset paths are vetted and resolved: first the rules on the text alone, then lookups
 * in a temporary asset root, then symbolic links that lead out of that root. The lookup tests
 * point the static asset root in Paths at their own folder and call Paths::Reset after their
 * checks. Refusals are read from the recent log as well as from the empty result.
 */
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
    // Slashes may separate segments, but a leading slash, a doubled slash, a ".." segment, a space
    // or a semicolon gets the path refused.
    const Case cases[] = {
        {"Audios/BG", true},          {"Prefabs/LevelPuzzle/Levels/Level1", true},
        {"patterns/Pattern-I.json", true}, {"/etc/passwd", false},
        {"../secret", false},         {"Audios/../../x", false},
        {"Audios//BG", false},        {"Audios/B G", false},
        {"Audios/BG;rm", false},      {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Resources::IsSafeResourcePath(c.path), c.safe) << c.path;
    // A name is a single segment, so the slash that a path may contain is refused here.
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
    // This path matches no file of the setup either, so the empty result alone could not tell a
    // refusal from a miss; the log line below does.
    EXPECT_FALSE(Resources::Find("../patterns/PatternCircle", {".json"}));
    EXPECT_TRUE(engine::Log::RecentContains("Refused resource path \"../patterns/PatternCircle\""));
    engine::Paths::Reset();
}

TEST(ResourcesTest, LinksLeadingOutOfTheAssetRootAreRefused) {
    namespace fs = std::filesystem;
    test::TempDir outside;
    test::TempDir dir;
    const fs::path root = dir.Path() / "assets";
    fs::create_directories(root / "Prefabs");
    std::ofstream(outside.Path() / "secret.json") << "secret";
    fs::create_directories(outside.Path() / "folder");
    std::ofstream(outside.Path() / "folder" / "inner.json") << "inner";
    std::ofstream(root / "Prefabs" / "Real.json") << "real";
    fs::create_symlink(outside.Path() / "secret.json", root / "Prefabs" / "Secret.json");
    fs::create_symlink("/etc/passwd", root / "Prefabs" / "passwd");
    fs::create_directory_symlink(outside.Path() / "folder", root / "Prefabs" / "Folder");
    // A relative link target counts from the link's own folder, so this one ends at
    // Prefabs/Real.json, inside the root, and stays readable.
    fs::create_symlink("Real.json", root / "Prefabs" / "Alias.json");
    // The root itself may be reached through a link (the build folder links the assets).
    fs::create_directory_symlink(root, dir.Path() / "linked-root");

    struct Case {
        const char* path;
        const char* text;  // null: refused
    } cases[] = {
        {"Prefabs/Secret", nullptr}, {"Prefabs/passwd", nullptr}, {"Prefabs/Folder/inner", nullptr},
        {"Prefabs/Alias", "real"},   {"Prefabs/Real", "real"},
    };
    // Files under linked-root resolve to places under assets, so a check that compared them with
    // the unresolved root would refuse even Real.json.
    for (const fs::path& assetRoot : {root, dir.Path() / "linked-root"}) {
        engine::Paths::SetAssetRoot(assetRoot);
        for (const Case& c : cases) {
            const auto text = Resources::LoadText(c.path);
            if (c.text == nullptr) {
                EXPECT_FALSE(text) << c.path;
                EXPECT_FALSE(Resources::Find(c.path, {".json"})) << c.path;
            } else {
                EXPECT_EQ(text, c.text) << c.path;
            }
        }
    }
    EXPECT_TRUE(engine::Log::RecentContains("leads out of the asset root"));
    engine::Paths::Reset();
}

}  // namespace
