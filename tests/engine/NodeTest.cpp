/*
 * Checks the scene tree and the life of its components: sibling order, lookups, reparenting,
 * activation, destruction and the order of callbacks. Components write tagged entries into a
 * shared journal, and the tests compare it after running frames. Many cases change the tree during
 * the frame's own walk, where destroyed nodes must be skipped, new components must wait for their
 * Start, and a nested walk must not disturb the outer one. Destruction takes two steps: the object
 * counts as gone at once, but its owner keeps it until the frame ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"

using engine::Component;
using engine::Node;

namespace {

// Records every hook it receives into a shared journal.
class JournalRecorder : public Component {
public:
    // The tag prefixes the entries, so callbacks from different recorders can be told apart in one
    // list.
    explicit JournalRecorder(std::vector<std::string>& journal, std::string tag = "c") : journal_(journal), tag_(tag) {}
    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update() override { journal_.push_back(tag_ + ".Update"); }
    void LateUpdate() override { journal_.push_back(tag_ + ".LateUpdate"); }
    void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
    void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { journal_.push_back(tag_ + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { journal_.push_back(tag_ + ".Quit"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

class NodeTest : public testsupport::EngineFixture {
protected:
    std::vector<std::string> journal;
};

std::vector<std::string> Names(const Node& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i)->Name());
    return names;
}

TEST_F(NodeTest, SiblingOrderMovesToFirstLastAndIndex) {
    for (const char* name : {"a", "b", "c", "d"}) Root().AddChild(name);
    Root().FindChild("c")->SetAsFirstSibling();
    EXPECT_EQ(Names(Root()), (std::vector<std::string>{"c", "a", "b", "d"}));
    Root().FindChild("c")->SetAsLastSibling();
    EXPECT_EQ(Names(Root()), (std::vector<std::string>{"a", "b", "d", "c"}));
    // The index is the final position: taking a out of a, b, d, c leaves b, d, c, and putting it
    // back at 2 gives b, d, a, c.
    Root().FindChild("a")->SetSiblingIndex(2);
    EXPECT_EQ(Names(Root()), (std::vector<std::string>{"b", "d", "a", "c"}));
    Root().FindChild("b")->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(Names(Root()), (std::vector<std::string>{"d", "a", "c", "b"}));
    EXPECT_EQ(Root().FindChild("c")->SiblingIndex(), 2u);
}

TEST_F(NodeTest, FindsChildrenByNameAndDescendantsByPath) {
    Node* panel = Root().AddChild("Panel");
    Node* buttons = panel->AddChild("Buttons");
    Node* ok = buttons->AddChild("Ok");
    // Paths start below the node that is searched, so the root's own name is not part of them;
    // Path gives the same form back.
    EXPECT_EQ(Root().Find("Panel/Buttons/Ok"), ok);
    EXPECT_EQ(Root().Find("Panel/Missing/Ok"), nullptr);
    EXPECT_EQ(panel->FindChild("Ok"), nullptr);  // only direct children
    // FindDeep searches below direct children, unlike FindChild.
    EXPECT_EQ(Root().FindDeep("Ok"), ok);
    EXPECT_EQ(ok->Path(), "Panel/Buttons/Ok");
}

TEST_F(NodeTest, ReparentingKeepsLocalValuesAndRefusesCycles) {
    Node* a = Root().AddChild("a");
    Node* b = Root().AddChild("b");
    a->SetLocalPosition({1, 2, 3});
    // The local position is carried over unchanged, not recomputed to hold the node's place in the
    // world.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), b);
    EXPECT_EQ(a->LocalPosition(), (engine::Vec3{1, 2, 3}));
    // Accepting this would make each node the other's ancestor and cut both off from the root.
    b->SetParent(a);  // a is b's child: refused
    EXPECT_EQ(b->Parent(), &Root());
}

TEST_F(NodeTest, InactiveSubtreeGetsNoFrameCallsUntilReactivated) {
    Node* parent = Root().AddChild("parent");
    Node* child = parent->AddChild("child");
    child->AddComponent<JournalRecorder>(journal);
    // This frame lets the child run its Start, so the list after reactivation holds OnEnable but
    // no second Start.
    Frames(1);
    parent->SetActive(false);
    // Clearing after SetActive drops the OnDisable entry, leaving only what the next frames add.
    journal.clear();
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{}));
    // ActiveSelf is the child's own flag, which the parent's change leaves alone;
    // ActiveInHierarchy also depends on the ancestors.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(NodeTest, HooksRunInLifeOrder) {
    Node* node = Root().AddChild("n");
    node->AddComponent<JournalRecorder>(journal);
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    Frames(2);
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.Quit();
    node->Destroy();
    Frames(1);
    // Two frames give one Start but two pairs of Update and LateUpdate. The frame run after
    // Destroy adds only OnDisable and OnDestroy, with no further Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                                                 "c.Update", "c.LateUpdate", "c.Pause", "c.Resume", "c.Quit",
                                                 "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(NodeTest, DestroyIsSeenByHandlesAtOnceAndFreesAtTheFrameEnd) {
    Node* node = Root().AddChild("doomed");
    Node* child = node->AddChild("child");
    // Handles are taken before Destroy because they can still be asked about the objects
    // afterwards, when the raw pointers must no longer be followed.
    engine::ObjectHandle nodeHandle = node->Handle();
    engine::ObjectHandle childHandle = child->Handle();
    node->Destroy();
    EXPECT_TRUE(nodeHandle.IsDestroyed());
    // Destroying a node marks its whole subtree at once, not just the node itself.
    EXPECT_TRUE(childHandle.IsDestroyed());
    EXPECT_EQ(Root().FindChild("doomed"), nullptr);  // lookups skip it already
    EXPECT_EQ(Root().ChildCount(), 1u);              // still owned until the frame ends
    Frames(1);
    EXPECT_EQ(Root().ChildCount(), 0u);
}

// A component that destroys a later sibling's node while the scene walks.
class Destroyer : public Component {
public:
    Node* victim = nullptr;
    void Update() override {
        if (victim) victim->Destroy();
        // Cleared after use, since the victim is gone by the next frame and the pointer would
        // dangle.
        victim = nullptr;
    }
};

TEST_F(NodeTest, DestroyingDuringTheWalkSkipsTheVictimSafely) {
    // The order of creation matters: first is walked before second, so the victim is destroyed
    // before its turn comes.
    Node* first = Root().AddChild("first");
    Node* second = Root().AddChild("second");
    second->AddComponent<JournalRecorder>(journal, "victim");
    first->AddComponent<Destroyer>()->victim = second;
    journal.clear();
    Frames(1);
    // There is no Start or Update entry: the victim was destroyed in its first frame before the
    // walk reached it.
    EXPECT_EQ(journal, (std::vector<std::string>{"victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_EQ(Root().ChildCount(), 1u);
}

TEST_F(NodeTest, ComponentDestroyRemovesOnlyThatComponent) {
    Node* node = Root().AddChild("n");
    auto* recorder = node->AddComponent<JournalRecorder>(journal);
    node->AddComponent<Destroyer>();
    recorder->Destroy();
    // The lookup ignores the component at once, while the component list is checked only after the
    // frame end has removed it.
    EXPECT_EQ(node->GetComponent<JournalRecorder>(), nullptr);
    Frames(1);
    EXPECT_EQ(node->Components().size(), 1u);
    EXPECT_NE(node->GetComponent<Destroyer>(), nullptr);
}

TEST_F(NodeTest, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    class Spawner : public Component {
    public:
        std::vector<std::string>* journal = nullptr;
        void Update() override {
            // The new component joins the very node whose components are being updated, so the
            // walk must cope with the list growing under it.
            if (journal) GetNode().AddComponent<JournalRecorder>(*journal, "spawned");
            // Dropping the pointer limits this to one spawn; otherwise the second frame would add
            // another recorder.
            journal = nullptr;
        }
    };
    Root().AddChild("n")->AddComponent<Spawner>()->journal = &journal;
    Frames(1);
    // The new component gets neither Start nor LateUpdate in the frame that added it.
    EXPECT_EQ(journal, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal.at(2), "spawned.Start");
}

// A pause broadcast asked for from inside Update (the back key closing the game) walks
// the scene while the frame's Update walk is still going: the outer walk must go on
// over its own list, even when a node went away before the broadcast.
TEST_F(NodeTest, APauseBroadcastFromUpdateLeavesTheUpdateWalkWhole) {
    class SelfDestroyer : public Component {
    public:
        void Update() override { GetNode().Destroy(); }
    };
    class Pauser : public Component {
    public:
        void Update() override { engine::Engine::Instance().SetPaused(true); }
    };
    // The three nodes run in this order: the first destroys itself, the second broadcasts the
    // pause with that node already marked, and the third shows whether the outer walk still gets
    // to the end.
    Root().AddChild("goes")->AddComponent<SelfDestroyer>();
    Root().AddChild("pauses")->AddComponent<Pauser>();
    Root().AddChild("late")->AddComponent<JournalRecorder>(journal, "late");
    journal.clear();
    Frames(1);
    // Pause comes before Start because the broadcast reaches late while the outer walk is still at
    // the node before it. The pause doesn't cut the running frame short, so Update and LateUpdate
    // still follow.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Pause", "late.Start", "late.Update", "late.LateUpdate"}));
}

}  // namespace
