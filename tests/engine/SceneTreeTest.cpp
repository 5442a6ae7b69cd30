/*
 * Compares the exact order of lifecycle calls while node trees are built, attached, switched on
 * and off, and destroyed. Recorder components write their hooks into one shared journal, which the
 * fixture empties before each test and the tests empty again between phases, so that a comparison
 * covers one phase only. The other tests check lookups, which pass over inactive nodes by default,
 * and moving a node to a new parent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace {

using engine::Node;
using engine::World;

// One list for all recorders, since the order between components matters as much as the order
// within one.
std::vector<std::string> journal;

// Writes every lifecycle call to the journal as "<name>.<hook>".
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    // One hook serves both directions; the journal splits it into "pause" and "resume" so that the
    // order of the two shows.
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(_name + "." + hook); }
    std::string _name;
};

class Other : public engine::Component {};

class SceneTreeTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
};

TEST_F(SceneTreeTest, LifecycleRunsInTreeOrderAndOnlyOnceTheTreeIsLive) {
    // This scene belongs to no World, so components can be added without waking.
    engine::Scene scene("Built");
    Node& root = scene.CreateRoot("root");
    root.AddComponent<Recorder>("a");
    root.CreateChild("child").AddComponent<Recorder>("b");
    Node& sleeping = root.CreateChild("sleeping");
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>("c");
    EXPECT_TRUE(journal.empty()) << "nothing wakes while the scene is being built";

    auto& live = world.ActiveScene();
    // DetachRoot hands over ownership of the whole tree. On joining the live scene each component
    // gets Awake and OnEnable before the next one in tree order is touched; c stays silent because
    // its node is inactive.
    live.AddRoot(scene.DetachRoot(root));
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    journal.clear();
    world.StepFrames(2);
    // Start waits for the first frame and reaches both components before either is updated. The
    // second step brings updates only.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update", "a.Update",
                                                 "b.Update"}));

    journal.clear();
    sleeping.SetActive(true);
    world.StepFrames(1);
    // The first activation makes up for the Awake that c missed. Its Start comes ahead of this
    // frame's updates, in which it takes its place after b.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "a.Update", "b.Update",
                                                 "c.Update"}));

    journal.clear();
    // Only the root is switched off, yet the components below it are disabled too, parent first,
    // and the next step updates none of them.
    root.SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "c.OnDisable"}));
}

TEST_F(SceneTreeTest, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    Node& node = world.ActiveScene().CreateRoot("n");
    auto& recorder = node.AddComponent<Recorder>("r");
    // The node is live, so AddComponent has already run Awake and OnEnable. Disabling now holds
    // back the Start that was still due.
    recorder.SetEnabled(false);
    world.StepFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    journal.clear();
    recorder.SetEnabled(true);
    world.StepFrames(1);
    // Awake is not repeated; the delayed Start runs in the first frame in which the component is
    // enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(SceneTreeTest, LookupsSkipInactiveNodesUnlessAsked) {
    Node& root = world.ActiveScene().CreateRoot("root");
    Node& hidden = root.CreateChild("hidden");
    hidden.AddComponent<Other>();
    Node& shown = root.CreateChild("shown");
    auto& visible = shown.AddComponent<Other>();
    hidden.SetActive(false);

    // The hidden node comes first in the tree, so this result shows that it was passed over.
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &visible);
    EXPECT_EQ(root.GetComponentsInChildren<Other>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Other>(true).size(), 2u);
    // The search begins at the node itself, so an inactive starting point hides even its own
    // component.
    EXPECT_EQ(hidden.GetComponentInChildren<Other>(), nullptr);
    EXPECT_NE(hidden.GetComponentInChildren<Other>(true), nullptr);
    // GetComponent looks at this node alone, whereas the parent search in the next check begins
    // with the node it is called on.
    EXPECT_EQ(root.GetComponent<Other>(), nullptr);
    EXPECT_EQ(shown.GetComponentInParent<Other>(), &visible);
    EXPECT_EQ(world.FindObjectOfType<Other>(), &visible);
    EXPECT_EQ(world.FindObjectsOfType<Other>(true).size(), 2u);
    EXPECT_EQ(world.ActiveScene().Find("root/shown"), &shown);
}

TEST_F(SceneTreeTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    Node& root = world.ActiveScene().CreateRoot("root");
    Node& child = root.CreateChild("child");
    child.AddComponent<Recorder>("r");
    engine::Ref<Node> handle(&child);
    engine::Ref<Recorder> component(child.GetComponent<Recorder>());
    world.StepFrames(1);
    journal.clear();

    engine::Destroy(&child);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    world.StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(root.ChildCount(), 0u);
    // The doomed node still gets this frame's Update; then OnDisable comes before OnDestroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(SceneTreeTest, AppLifecycleReachesLiveComponents) {
    world.ActiveScene().CreateRoot("n").AddComponent<Recorder>("r");
    // Drops the Awake and OnEnable that AddComponent has just caused on the live node.
    journal.clear();
    world.NotifyPause(true);
    world.NotifyPause(false);
    world.NotifyQuit();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.pause", "r.resume", "r.quit"}));
}

TEST_F(SceneTreeTest, ReparentingKeepsTheNodeAndMovesItsSubtree) {
    Node& a = world.ActiveScene().CreateRoot("a");
    Node& b = world.ActiveScene().CreateRoot("b");
    Node& moved = a.CreateChild("moved");
    moved.CreateChild("leaf");
    // The node changes owner but not address, so the reference stays valid and the leaf can be
    // found under the new path.
    moved.SetParent(&b);
    EXPECT_EQ(moved.Parent(), &b);
    EXPECT_EQ(a.ChildCount(), 0u);
    EXPECT_EQ(world.ActiveScene().Find("b/moved/leaf")->Parent(), &moved);
    // By now b is the parent of moved, so accepting this would leave the two holding each other,
    // cut off from the scene.
    b.SetParent(&moved);  // a cycle is refused
    EXPECT_EQ(b.Parent(), nullptr);
}

}  // namespace
