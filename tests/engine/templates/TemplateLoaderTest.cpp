// Template files: building node trees from data, bases and overrides, and refusing bad input with
// the file, the JSON pointer and the reason.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestDirs.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Paths.h"
#include "engine/Prefabs.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {

using engine::TemplateLoader;

// Fixture that gives each test an asset root of its own. GoogleTest makes a new fixture object per
// test, so templates written by one test cannot serve as bases in the next. The asset root and the
// log echo are set through static calls and outlive the object, which is why TearDown has to put
// them back.
class TemplateLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        namespace fs = std::filesystem;
        const fs::path source = fs::path(SKETCHFILL_SOURCE_DIR) / "assets";
        // Only these three folders come from the source tree, so names such as "skeletons/boy" and
        // "art/LevelShell/check" resolve. Prefabs is not among them, so a test that loads a
        // template by name has to Write it first.
        for (const char* shared : {"skeletons", "art", "patterns"}) test::ShareAssets(source / shared, dir.Path() / shared);
        engine::Paths::SetAssetRoot(dir.Path());
    }
    // GoogleTest runs this even after a failed ASSERT has left the test body, so a failing test
    // does not pass its asset root or its silenced log on to the next one.
    void TearDown() override {
        engine::Paths::Reset();
        engine::Log::SetEchoToStderr(true);
    }
    // Takes the path the way TemplateLoader::Build does, relative to the asset root and without
    // the extension: "Prefabs/Levels/Level9" lands in Prefabs/Levels/Level9.json. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the caller
    // goes on to Build.
    void Write(const std::string& path, const std::string& json) {
        const auto file = dir.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // As a member it exists before SetUp and is destroyed after TearDown, by which time the asset
    // root no longer points into it.
    test::TempDir dir;
};

TEST_F(TemplateLoaderTest, BuildsNodesRectsAndEngineComponents) {
    // BuildText takes the JSON itself; the second argument is only the name that error messages
    // give to the text.
    auto built = TemplateLoader::BuildText(R"({"format": 1, "palette": {"sky": "#336699"},
      "root": {"name": "Root", "rect": {"stretch": true}, "children": [
        {"name": "Sky", "rect": {"anchor": [0, 0], "pivot": [0, 1], "position": [10, 20], "size": [30, 40],
                                 "rotation": 15, "scale": [2, 3]},
         "components": [{"type": "Image", "color": "@sky", "sprite": "art/LevelShell/check", "preserveAspect": true}]},
        {"name": "Hidden", "active": false, "components": [{"type": "Text", "text": "Hi", "fontSize": 50, "alignment": "MiddleCenter"}]},
        {"name": "Boy", "components": [{"type": "SkeletonGraphic", "skeleton": "skeletons/boy", "animation": "wave", "loop": false}]}
      ]}})",
                                           "inline.json");
    // The ASSERT leaves the test before a null root is dereferenced. The references taken below
    // point into the tree that built holds, so they are good only while built is in scope.
    ASSERT_TRUE(built.root) << built.error;
    engine::Node& root = *built.root;
    EXPECT_EQ(root.Transform().anchorMax, (engine::Vector2{1, 1}));
    engine::Node& sky = *root.Find("Sky");
    EXPECT_EQ(sky.Transform().pivot, (engine::Vector2{0, 1}));
    EXPECT_EQ(sky.Transform().anchoredPosition, (engine::Vector2{10, 20}));
    EXPECT_EQ(sky.Transform().sizeDelta, (engine::Vector2{30, 40}));
    // The template gives rotation as one number, which becomes the turn about z, and scale as a
    // pair, of which 3 is the y part.
    EXPECT_FLOAT_EQ(sky.Transform().localEulerAngles.z, 15);
    EXPECT_FLOAT_EQ(sky.Transform().localScale.y, 3);
    auto* image = sky.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // The blue byte of "#336699" is 0x99, so 153 / 255 = 0.6. Finding it here shows that "@sky"
    // was looked up in the palette.
    EXPECT_NEAR(image->color().b, 0x99 / 255.0f, 1e-6f);
    EXPECT_TRUE(image->sprite());
    // The template does not mention raycastTarget, so this pins down the value a loaded image gets
    // when the key is left out.
    EXPECT_FALSE(image->raycastTarget);
    // Find has to reach inactive nodes too, since "Hidden" is switched off by the template itself.
    EXPECT_FALSE(root.Find("Hidden")->ActiveSelf());
    EXPECT_EQ(root.Find("Hidden")->GetComponent<engine::Text>()->text(), "Hi");
    auto* boy = root.Find("Boy")->GetComponent<engine::SkeletonGraphic>();
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ(boy->StartingAnimation(), "wave");
    EXPECT_FALSE(boy->startingLoop);
}

// Level9 stands on ParkDusk, which stands on Park. Only Park has a tree; the other two change
// colours and nodes in it, so what is checked below is the result of all three files together.
TEST_F(TemplateLoaderTest, BaseTemplatesWithOverridesAndPalettes) {
    Write("Prefabs/Themes/Park", R"({"palette": {"grass": "#00ff00", "sky": "#0000ff"},
      "root": {"name": "Park", "children": [
        {"name": "Sky", "components": [{"type": "Image", "color": "@sky"}]},
        {"name": "Props", "children": [{"name": "Tree", "rect": {"position": [1, 2], "size": [5, 5]}}]}]}})");
    // Redefines "sky" alone. "grass" still has to come through from Park, because Level9 uses it
    // two files further on.
    Write("Prefabs/Themes/ParkDusk", R"({"base": "Prefabs/Themes/Park", "palette": {"sky": "#ff8800"}})");
    // Override keys are node paths below the root, so the root's own name is not part of them.
    // Tree has no components in Park, so its Image entry has to add one, whereas the rect entry
    // changes a rect that is already there.
    Write("Prefabs/Levels/Level9", R"({"base": "Prefabs/Themes/ParkDusk",
      "overrides": {"Props/Tree": {"rect": {"position": [7, 8]}, "components": [{"type": "Image", "color": "@grass"}]},
                    "Props": {"addChildren": [{"name": "Bench"}]},
                    "Sky": {"active": false}}})");
    auto built = TemplateLoader::Build("Prefabs/Levels/Level9");
    ASSERT_TRUE(built.root) << built.error;
    engine::Node& root = *built.root;
    // Park's own sky, #0000ff, has a red of 0 and the dusk sky, #ff8800, has 255 / 255 = 1. A red
    // of 1 therefore shows that a palette nearer the top wins even for a node declared in the
    // base.
    EXPECT_NEAR(root.Find("Sky")->GetComponent<engine::Image>()->color().r, 1.0f, 1e-6f);  // the dusk palette
    EXPECT_FALSE(root.Find("Sky")->ActiveSelf());
    engine::Node& tree = *root.Find("Props/Tree");
    EXPECT_EQ(tree.Transform().anchoredPosition, (engine::Vector2{7, 8}));
    EXPECT_EQ(tree.Transform().sizeDelta, (engine::Vector2{5, 5}));  // untouched keys stay
    EXPECT_NEAR(tree.GetComponent<engine::Image>()->color().g, 1.0f, 1e-6f);
    EXPECT_NE(root.Find("Props/Bench"), nullptr);

    // A reusable template builds a fresh tree each time, through the template store too.
    TemplateLoader::InstallPrefabResolver();
    engine::Prefab prefab = engine::Prefabs::Load("Prefabs/Themes/Park");
    ASSERT_TRUE(prefab);
    auto first = prefab();
    auto second = prefab();
    // Both trees are still alive at this point, so different addresses do mean different trees and
    // not one address used twice.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(second->Find("Props/Tree"), nullptr);
    // The prefab store is reached through static calls, so it is emptied here to keep Park from
    // lasting beyond this test's directory.
    engine::Prefabs::Clear();
}

// Recolouring is judged by sprite identity: the same target colour must give the same sprite
// again, and another target a different one.
TEST_F(TemplateLoaderTest, RecolouredSpritesReplaceWholeColoursOnly) {
    std::filesystem::create_directories(dir.Path() / "art/Test");
    // Two 2 by 2 squares side by side fill the 4 by 2 picture. The first fill is written "#AA0000"
    // while the recolor key below says "#aa0000".
    std::ofstream(dir.Path() / "art/Test/two.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"><rect width="2" height="2" fill="#AA0000"/><rect x="2" width="2" height="2" fill="#00aa00"/></svg>)";
    // Builds a one-node template with the target colour spliced in and hands back its sprite. The
    // tree is destroyed on return, so the sprite has to outlast the node that used it. EXPECT is
    // used because ASSERT returns without a value, which a lambda with a result does not allow.
    auto sprite = [](const std::string& to) {
        auto built = TemplateLoader::BuildText(
            R"({"root": {"name": "R", "components": [{"type": "Image", "sprite": "art/Test/two", "recolor": {"#aa0000": ")" + to + R"("}}]}})",
            "r.json");
        EXPECT_TRUE(built.root) << built.error;
        return built.root ? built.root->GetComponent<engine::Image>()->sprite() : nullptr;
    };
    auto blue = sprite("#0000ff");
    ASSERT_TRUE(blue);
    EXPECT_TRUE(blue->IsVector());
    EXPECT_EQ(sprite("#0000ff"), blue);  // the same colouring is shared
    EXPECT_NE(sprite("#00ff00"), blue);
}

// One malformed template and the message it must produce.
struct BadCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string json;
    std::string where;   // the JSON pointer the message names
    std::string reason;  // a part of the reason
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages;
// otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }

// Inherits the fixture for its asset root: MissingAnimation needs skeletons/boy to load before the
// animation name can be what fails.
class BadTemplateTest : public TemplateLoaderTest, public ::testing::WithParamInterface<BadCase> {};

// Wraps a component list in the smallest template around it, so a single component always sits at
// /root/components/0.
std::string Node(const std::string& components) { return R"({"root": {"name": "R", "components": [)" + components + "]}}"; }

// Each row should have one fault, or the expected one must be met first, as in
// FirstDollarInTheFile, where the root's rect comes before the child and the overrides. A text
// that does not parse is reported at "/". An override with the key "" means the root node and
// leaves an empty step in the pointer, hence "/overrides//rect". The 1e30 of HugeSize still fits a
// float, so it is a range limit that refuses it and not an overflow.
const BadCase BAD_CASES[] = {
    {"NotJson", "{\"root\": ", "/", "not valid JSON"},
    {"UnknownTopKey", R"({"rot": {}})", "/rot", "unknown field"},
    {"UnknownType", Node(R"({"type": "Sprocket"})"), "/root/components/0/type", "unknown component type \"Sprocket\""},
    {"UnknownField", Node(R"({"type": "Image", "colour": "#ffffff"})"), "/root/components/0/colour", "unknown field"},
    {"WrongFieldType", Node(R"({"type": "Image", "preserveAspect": "yes"})"), "/root/components/0/preserveAspect", "expected true or false"},
    {"BadColour", Node(R"({"type": "Image", "color": "red"})"), "/root/components/0/color", "expected a colour"},
    {"MissingPaletteName", Node(R"({"type": "Image", "color": "@sky"})"), "/root/components/0/color", "no palette colour \"sky\""},
    {"UnsafeSpritePath", Node(R"({"type": "Image", "sprite": "../../etc/passwd"})"), "/root/components/0/sprite", "unsafe resource path"},
    {"AbsoluteSpritePath", Node(R"({"type": "Image", "sprite": "/etc/passwd"})"), "/root/components/0/sprite", "unsafe resource path"},
    {"MissingSprite", Node(R"({"type": "Image", "sprite": "Art/Nothing/here"})"), "/root/components/0/sprite", "no asset"},
    {"MissingAnimation", Node(R"({"type": "SkeletonGraphic", "skeleton": "skeletons/boy", "animation": "fly"})"),
     "/root/components/0/animation", "no animation \"fly\""},
    {"NotANumberSize", R"({"root": {"name": "R", "rect": {"size": [NaN, 4]}}})", "/", "not valid JSON"},
    {"HugeSize", R"({"root": {"name": "R", "rect": {"size": [1e30, 4]}}})", "/root/rect/size", "out of range"},
    {"NegativeSize", R"({"root": {"name": "R", "rect": {"size": [-4, 4]}}})", "/root/rect/size", "0 or more"},
    {"NameWithSlash", R"({"root": {"name": "a/b"}})", "/root/name", "node name"},
    {"DuplicateSiblings", R"({"root": {"name": "R", "children": [{"name": "A"}, {"name": "A"}]}})", "/root/children/1/name",
     "same parent"},
    {"NodeListNotAList", R"({"root": {"name": "R", "children": {"name": "A"}}})", "/root/children", "expected a list"},
    {"OverrideOfMissingNode", R"({"root": {"name": "R"}, "overrides": {"Nope": {"active": false}}})", "/overrides/Nope", "no node at path"},
    {"OverrideRenames", R"({"root": {"name": "R", "children": [{"name": "A"}]}, "overrides": {"A": {"name": "B"}}})",
     "/overrides/A/name", "unknown field"},
    {"RootAndBase", R"({"base": "Prefabs/X", "root": {"name": "R"}})", "/root", "no root of its own"},
    {"MissingBase", R"({"base": "Prefabs/Nowhere"})", "/base", "no template"},
    {"UnsafeBase", R"({"base": "../outside"})", "/base", "unsafe resource path"},
    {"Format2", R"({"format": 2, "root": {"name": "R"}})", "/format", "unsupported format"},
    {"DeepJson", std::string(100, '[') + std::string(100, ']'), "/", "nested deeper than 64"},
    // Members named "$..." mean nothing in a template file, wherever they stand.
    {"DollarInRect", R"({"root": {"name": "R", "rect": {"$at": {"size": []}, "size": 1}}})", "/root/rect/$at", "unknown field"},
    {"DollarInOverrideRect",
     R"({"root": {"name": "R", "children": [{"name": "A"}]}, "overrides": {"A": {"rect": {"$at": {"size": []}, "size": 1}}}})",
     "/overrides/A/rect/$at", "unknown field"},
    {"DollarFileInOverrideRect", R"({"root": {"name": "R"}, "overrides": {"": {"rect": {"$file": 5}}}})", "/overrides//rect/$file",
     "unknown field"},
    {"DollarInListEntry",
     Node(R"({"type": "Image", "recolor": {"$at": {"recolor": []}}})"), "/root/components/0/recolor/$at", "unknown field"},
    {"DollarInPalette", R"({"palette": {"$ptr": "#ffffff"}, "root": {"name": "R"}})", "/palette/$ptr", "unknown field"},
    {"FirstDollarInTheFile", R"({"root": {"name": "R", "rect": {"$a": 1}, "children": [{"name": "A", "rect": {"$b": 1}}]}, "overrides": {"": {"rect": {"$c": 1}}}})",
     "/root/rect/$a", "unknown field"},
    // Every member of an override is held to the same rules as in the tree.
    {"OverrideRectUnknownKey", R"({"root": {"name": "R", "children": [{"name": "A"}]}, "overrides": {"A": {"rect": {"sise": [1, 1]}}}})",
     "/overrides/A/rect/sise", "unknown field"},
    {"OverrideRectBadSize", R"({"root": {"name": "R", "children": [{"name": "A"}]}, "overrides": {"A": {"rect": {"size": []}}}})",
     "/overrides/A/rect/size", "expected [x, y]"},
    {"OverrideActiveNotBool", R"({"root": {"name": "R", "children": [{"name": "A"}]}, "overrides": {"A": {"active": 1}}})",
     "/overrides/A/active", "expected true or false"},
    {"OverrideComponentWithoutType", R"({"root": {"name": "R"}, "overrides": {"": {"components": [{"color": "#ffffff"}]}}})",
     "/overrides//components/0/type", "expected a component type name"},
};

TEST_P(BadTemplateTest, IsRefusedWithFilePointerAndReason) {
    const BadCase& c = GetParam();
    auto built = TemplateLoader::BuildText(c.json, "bad.json");
    EXPECT_FALSE(built.root);
    // File, pointer and closing colon are matched as one piece, so the pointer must be exact: a
    // message about /root/rect/size does not satisfy a row that names /root/rect.
    EXPECT_NE(built.error.find("Template bad.json: " + c.where + ": "), std::string::npos) << built.error;
    EXPECT_NE(built.error.find(c.reason), std::string::npos) << built.error;
}

// The row's name replaces the default index, so a failure reads as
// IsRefusedWithFilePointerAndReason/BadColour and can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Cases, BadTemplateTest, ::testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplateLoaderTest, BaseCyclesAndOverrideFaultsNameTheirOwnFile) {
    // Loading A leads to B, and B's base leads back to A. The loop closes in B, so the message has
    // to name B although A was asked for.
    Write("Prefabs/A", R"({"base": "Prefabs/B"})");
    Write("Prefabs/B", R"({"base": "Prefabs/A"})");
    auto cycle = TemplateLoader::Build("Prefabs/A");
    EXPECT_FALSE(cycle.root);
    EXPECT_NE(cycle.error.find("Template Prefabs/B.json: /base: base templates form a cycle"), std::string::npos) << cycle.error;

    Write("Prefabs/Base", R"({"root": {"name": "R", "children": [{"name": "A", "components": [{"type": "Image"}]}]}})");
    // Base is valid by itself; the number given as a colour is Child's. The fault only matters
    // once merged into Base's tree, yet the pointer must lead to the override in Child and not to
    // /root/children/0 in Base.
    Write("Prefabs/Child", R"({"base": "Prefabs/Base", "overrides": {"A": {"components": [{"type": "Image", "color": 7}]}}})");
    auto wrong = TemplateLoader::Build("Prefabs/Child");
    EXPECT_FALSE(wrong.root);
    EXPECT_NE(wrong.error.find("Template Prefabs/Child.json: /overrides/A/components/0/color: "), std::string::npos) << wrong.error;
}

// The limit counts bases, not files: B8 has eight bases and so is the ninth file of its chain.
TEST_F(TemplateLoaderTest, AChainOfEightBasesLoadsAndANinthIsRefused) {
    // B0 has the tree; Bn starts from B(n-1), so Bn stands on n bases.
    Write("Prefabs/B0", R"({"root": {"name": "R"}})");
    // For n = 3 this writes {"base": "Prefabs/B2"} to Prefabs/B3.json. The files up to B9 are
    // needed to step one past the limit.
    for (int n = 1; n <= 9; ++n) Write("Prefabs/B" + std::to_string(n), R"({"base": "Prefabs/B)" + std::to_string(n - 1) + "\"}");
    EXPECT_TRUE(TemplateLoader::Build("Prefabs/B8").root) << TemplateLoader::Build("Prefabs/B8").error;
    // Inline text counts like a file: standing on B7 it has the eight bases B7 to B0, and standing
    // on B8, as below, it has nine.
    EXPECT_TRUE(TemplateLoader::BuildText(R"({"base": "Prefabs/B7"})", "text.json").root);
    auto expectRefused = [](const TemplateLoader::Built& refused) {
        EXPECT_FALSE(refused.root);
        EXPECT_NE(refused.error.find("more than 8 base templates"), std::string::npos) << refused.error;
    };
    expectRefused(TemplateLoader::Build("Prefabs/B9"));
    expectRefused(TemplateLoader::BuildText(R"({"base": "Prefabs/B8"})", "text.json"));
}

TEST_F(TemplateLoaderTest, OversizedAndOverfullTemplatesAreRefusedWithoutExhaustingAnything) {
    // The text value alone is MAX_FILE_BYTES long, so the JSON around it takes the file past the
    // limit. The template is otherwise valid, which leaves its size as the only reason to refuse
    // it.
    Write("Prefabs/Huge", R"({"root": {"name": "R", "components": [{"type": "Text", "text": ")" + std::string(TemplateLoader::MAX_FILE_BYTES, 'x') + "\"}]}}");
    auto huge = TemplateLoader::Build("Prefabs/Huge");
    EXPECT_FALSE(huge.root);
    EXPECT_NE(huge.error.find("larger than"), std::string::npos) << huge.error;

    std::string many = R"({"root": {"name": "R", "children": [)";
    // The <= makes one child more than MAX_NODES, and the root comes on top. The numbered names
    // keep siblings distinct, so the duplicate-name rule cannot refuse the template first.
    for (int i = 0; i <= TemplateLoader::MAX_NODES; ++i) many += std::string(i ? "," : "") + R"({"name": "N)" + std::to_string(i) + "\"}";
    auto overfull = TemplateLoader::BuildText(many + "]}}", "many.json");
    EXPECT_FALSE(overfull.root);
    EXPECT_NE(overfull.error.find("more than 4000 nodes"), std::string::npos) << overfull.error;

    // Each file within the JSON depth bound, but overrides stacking nodes past the node depth bound.
    std::string chain = R"({"name": "N"})";
    std::string path;
    // Twenty rounds leave 21 nodes in the chain and 20 names in the path, which leaves out the
    // root and so leads to the deepest node. Each round adds an object and a list, so the chain is
    // 41 levels of JSON and both files stay below 64.
    for (int i = 0; i < 20; ++i) {
        chain = R"({"name": "N", "children": [)" + chain + "]}";
        path += (i ? "/" : "") + std::string("N");
    }
    Write("Prefabs/Tall", R"({"root": )" + chain + "}");
    // Hangs a second chain of 21 under the last node of the first, which makes 42 levels of nodes
    // against the 32 allowed.
    Write("Prefabs/Taller", R"({"base": "Prefabs/Tall", "overrides": {")" + path + R"(": {"addChildren": [)" + chain + "]}}}");
    auto tooDeep = TemplateLoader::Build("Prefabs/Taller");
    EXPECT_FALSE(tooDeep.root);
    EXPECT_NE(tooDeep.error.find("nodes nested deeper than 32 levels"), std::string::npos) << tooDeep.error;
}

}  // namespace
