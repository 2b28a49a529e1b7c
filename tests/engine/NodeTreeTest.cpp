/*
 * Builds small trees of nodes and checks that children stay ordered by z and then by arrival, that
 * removal detaches and releases them, and that hooks, timers and drawing follow the tree. The
 * fixture adds two helpers: one puts a tagged child under a parent, the other turns the child list
 * into its tags, so an expected order can be written as plain numbers. Nodes are reference
 * counted, and a drain of the autorelease pool can free one that nothing else holds. Tests that
 * run frames or look at a node after its removal therefore take references of their own where they
 * need them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {

using core_test::DirectorFixture;
using core_test::LoggingNode;
using core_test::Tracked;
using engine::Node;

class NodeTreeTest : public DirectorFixture {
protected:
    // Children's tags in drawing order.
    static std::vector<int> tagsOf(const Node* parent) {
        // The list holds plain Ref pointers, and the cast to Node is unchecked. It holds because
        // addChild puts nothing but nodes into it.
        std::vector<int> tags;
        for (engine::Ref* child : *parent->getChildren()) tags.push_back(static_cast<Node*>(child)->getTag());
        return tags;
    }

    // The child comes back without an extra reference. A test that drains the pool or runs frames
    // after removing it has to retain it first.
    Node* childWithTag(Node* parent, int z, int tag) {
        Node* child = Node::create();
        parent->addChild(child, z, tag);
        return child;
    }
};

// Counts timer calls, so a test can tell a paused timer from a running one by the number of frames
// it counted.
class Ticker : public Node {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// The two children at z -1 come first in arrival order (2, 5), then those at z 0 (1, 4), then the
// one at z 5 (3). Sorting by z alone would not settle 2 before 5.
TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenByArrival) {
    Node* parent = Node::create();
    childWithTag(parent, 0, 1);
    childWithTag(parent, -1, 2);
    childWithTag(parent, 5, 3);
    childWithTag(parent, 0, 4);
    childWithTag(parent, -1, 5);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 1, 4, 3}));
    EXPECT_EQ(parent->getChildrenCount(), 5u);
}

// Children are found by their z and arrival; one put out of place through the
// list itself is still found, at either end and inside.
TEST_F(NodeTreeTest, RemovingFindsEachChildAlsoInAListChangedFromOutside) {
    Node* parent = Node::create();
    std::vector<Node*> children;
    // The z runs through 0, 1, -1: tags 3 and 6 get -1, tags 1, 4 and 7 get 0, tags 2 and 5 get 1.
    // The tags start at 1, so a child is found again at children[tag - 1].
    for (int tag = 1; tag <= 7; ++tag) children.push_back(childWithTag(parent, tag % 3 - 1, tag));
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{3, 6, 1, 4, 7, 2, 5}));
    // Swaps tag 6 (z -1) with tag 2 (z 1), so both now stand among children of another z. A search
    // that trusts the order would look for them in the wrong place.
    parent->getChildren()->exchangeObjectAtIndex(1, 5);  // 3 2 1 4 7 6 5
    // The order of removal covers different places: 6 is misplaced inside the list, 3 is at the
    // front, 4 is in its right place inside, 5 is at the end, and 2 is by then misplaced at the
    // front.
    for (int tag : {6, 3, 4, 5, 2}) {
        parent->removeChild(children[tag - 1], true);
        EXPECT_EQ(children[tag - 1]->getParent(), nullptr) << tag;
    }
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 7}));
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(children[0]->getParent(), nullptr);
}

// Many children taken out of the middle (their places closed up later, in
// one pass), mixed with removals at the ends, additions, reordering and
// reads: the list always matches a plain model and each removed child is let
// go at once.
TEST_F(NodeTreeTest, RemovalsFromTheMiddleKeepTheOrderAndReleaseAtOnce) {
    Node* parent = Node::create();
    std::vector<Node*> model;  // in drawing order
    int nextTag = 0;
    // The new child has one reference from new and gets a second from the parent. The model holds
    // bare pointers, which stay valid through the first of these.
    auto add = [&](int z) {
        Node* child = new Node();  // the test's own reference, to watch the parent's go
        parent->addChild(child, z, nextTag++);
        // upper_bound gives the place behind the last child of equal z, which is the rule of
        // arrival. With z values -1, 0, 0, 1 in the model, a new 0 goes to index 3.
        auto at = std::upper_bound(model.begin(), model.end(), z, [](int value, const Node* n) {
            return value < n->getZOrder();
        });
        model.insert(at, child);
    };
    // The index is one in the model, and the child is looked up there before the erase. The
    // release comes last because it gives up the final reference, after which the pointer must not
    // be used.
    auto remove = [&](std::size_t index) {
        Node* child = model[index];
        model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        parent->removeChild(child, true);
        EXPECT_EQ(child->getParent(), nullptr);
        // A parent that kept its reference until the gaps in its list are closed would leave the
        // count at 2 here.
        EXPECT_EQ(child->getReferenceCount(), 1u) << "released by the parent at once";
        child->release();
    };
    auto modelTags = [&] {
        std::vector<int> tags;
        for (const Node* child : model) tags.push_back(child->getTag());
        return tags;
    };
    // Gives 15 children at each z from 0 to 3, so that there are long runs of equal z in which
    // only arrival decides the order.
    for (int i = 0; i < 60; ++i) add(i % 4);
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        // Taken before the removals below, which stop at four children. If it is above 2, at least
        // three are still left in the model, so model[1] exists in case 3.
        const std::size_t size = model.size();
        // A run of removals from the middle, then something else.
        for (int k = 0; k < 3 && model.size() > 4; ++k) remove((model.size() * (3 + k)) / 7);
        // Six rounds take out up to 20 children and add 7, so the first 60 soon shrink to a
        // handful. The later rounds then work on a short list, where the ends and the middle lie
        // close together.
        switch (round % 6) {
            case 0: if (!model.empty()) remove(0); break;
            case 1: if (!model.empty()) remove(model.size() - 1); break;
            // The first z runs from -1 to 3 and falls among the others. The -2 is below any other
            // z used here, so that child lands in the front group, behind earlier ones at -2.
            case 2: add(round % 5 - 1); add(-2); break;
            case 3:
                if (size > 2) {
                    Node* moved = model[1];
                    // The child leaves the model before its z changes, since upper_bound needs the
                    // rest to be sorted. It goes behind its new equals even if its z was 2
                    // already, just as the parent treats it.
                    model.erase(model.begin() + 1);
                    moved->setZOrder(2);
                    auto at = std::upper_bound(model.begin(), model.end(), 2, [](int value, const Node* n) {
                        return value < n->getZOrder();
                    });
                    model.insert(at, moved);
                }
                break;
            case 4: ASSERT_EQ(parent->getChildrenCount(), model.size()); break;
            case 5:
                for (int i = 0; i < 5; ++i) add(i);
                break;
        }
        // The full order is read in one round out of four, so that removals of several rounds pile
        // up before the list is walked. An assertion that ends the test is used because later
        // rounds would only repeat a first mismatch.
        if (round % 4 == 3) {
            ASSERT_EQ(tagsOf(parent), modelTags());
        }
    }
    ASSERT_EQ(tagsOf(parent), modelTags());
    while (!model.empty()) remove(model.size() / 2);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// A reordered child counts as a new arrival at the z it gets. Moved to z 1, tag 1 goes behind tag
// 3, although it was added to the parent earlier.
TEST_F(NodeTreeTest, ReorderingMakesTheChildTheNewestAtItsZ) {
    Node* parent = Node::create();
    Node* first = childWithTag(parent, 0, 1);
    childWithTag(parent, 0, 2);
    childWithTag(parent, 1, 3);

    parent->reorderChild(first, 0);  // same z: moves behind its sibling
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 3}));

    first->setZOrder(1);  // through the parent
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(first->getZOrder(), 1);

    parent->reorderChild(first, -2);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 2, 3}));
}

TEST_F(NodeTreeTest, TagsFindTheFirstChildAndRemoveIt) {
    Node* parent = Node::create();
    Node* first = childWithTag(parent, 0, 7);
    childWithTag(parent, 0, 7);
    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // A new node carries the invalid tag until it is given another.
    EXPECT_EQ(Node::create()->getTag(), Node::INVALID_TAG);

    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // The second child with tag 7 is still there and is found now, so one call took out just one
    // of the two.
    EXPECT_NE(parent->getChildByTag(7), first);
    parent->removeChildByTag(99);  // nothing to remove
    EXPECT_EQ(parent->getChildrenCount(), 1u);
}

// A refused addChild has to leave both sides as they were: the child keeps its parent, and the
// list of the node that was asked does not grow.
TEST_F(NodeTreeTest, AddChildRefusesNodesThatWouldBreakTheTree) {
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    other->addChild(child);  // already has a parent
    parent->addChild(parent);
    parent->addChild(nullptr);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);

    // The root of a tree under one of its own descendants would make a loop.
    Node* grandchild = Node::create();
    child->addChild(grandchild);
    // The root has no parent, so the check for an existing parent lets it through. The loop can be
    // noticed only by looking at the ancestors of the node that would receive it.
    grandchild->addChild(parent);
    child->addChild(parent);
    EXPECT_EQ(parent->getParent(), nullptr);
    EXPECT_EQ(grandchild->getChildrenCount(), 0u);
    EXPECT_EQ(child->getChildrenCount(), 1u);
}

TEST_F(NodeTreeTest, ParentHoldsChildrenAndRemovingReleasesThem) {
    bool childFreed = false, userFreed = false;
    struct TrackedNode : Node {
        explicit TrackedNode(bool* f) : freed(f) {}
        ~TrackedNode() override { *freed = true; }
        bool* freed;
    };
    Node* parent = Node::create();
    // Without this reference the drain below would free the parent, and the child with it.
    parent->retain();
    auto* child = new TrackedNode(&childFreed);
    child->autorelease();
    parent->addChild(child);
    child->setUserObject((new Tracked(&userFreed))->autorelease());
    // Drops the pool's references. The child now lives through its parent alone, and the user
    // object through the child alone.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(childFreed || userFreed);

    // Takes away the child's last reference, so its destructor runs within this call and lets the
    // user object go too. The child pointer is dead from here on.
    child->removeFromParent();
    EXPECT_TRUE(childFreed);
    EXPECT_TRUE(userFreed);
    parent->release();
}

TEST_F(NodeTreeTest, RemoveAllChildrenDetachesEveryChild) {
    Node* parent = Node::create();
    Node* a = childWithTag(parent, 0, 1);
    Node* b = childWithTag(parent, 3, 2);
    // Both are retained so that their parent can still be read after the list has let them go.
    a->retain();
    b->retain();
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(b->getParent(), nullptr);
    a->release();
    b->release();
}

// The exit hook of a later child moves a child taken off before it, or adds
// one: the list holds exactly the nodes whose parent it is, each once.
struct RemoveAllCase {
    const char* what;
    int hook;  // 0: first child to another parent, 1: first child back, 2: a new child
    std::vector<int> tagsLeft;
    // The order matters: the value is used as an index into expectedParent in the test, where 0 is
    // no parent, 1 the other parent and 2 the same one.
    enum { NONE, OTHER, SAME } parentOfFirst;
};

class RemoveAllHookTest : public NodeTreeTest, public ::testing::WithParamInterface<RemoveAllCase> {};

TEST_P(RemoveAllHookTest, ListHoldsOnlyItsOwnChildren) {
    struct Hooked : Node {
        void onExit() override {
            // The base class runs first, so the node has finished its own exit before onLeave
            // changes the parent's list.
            Node::onExit();
            if (onLeave) onLeave();
        }
        std::function<void()> onLeave;
    };
    const RemoveAllCase& c = GetParam();
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* first = childWithTag(parent, 0, 1);
    auto* second = new Hooked();
    second->autorelease();
    parent->addChild(second, 0, 2);
    second->onLeave = [&] {
        // The first child has been detached by the time this runs. Had it still had a parent,
        // addChild would refuse it and both this case and the next would change nothing.
        if (c.hook == 0) other->addChild(first);
        if (c.hook == 1) parent->addChild(first);
        if (c.hook == 2) childWithTag(parent, 0, 3);
    };
    // The parent has to be running, since it is the exit hook of the second child that calls
    // onLeave.
    parent->onEnter();
    parent->removeAllChildren();

    EXPECT_EQ(tagsOf(parent), c.tagsLeft) << c.what;
    for (engine::Ref* child : *parent->getChildren()) {
        // A node left in the list after it moved elsewhere would show up here with another parent,
        // or with none.
        EXPECT_EQ(static_cast<Node*>(child)->getParent(), parent) << c.what;
    }
    EXPECT_EQ(other->getChildrenCount(), c.parentOfFirst == RemoveAllCase::OTHER ? 1u : 0u) << c.what;
    const Node* expectedParent[] = {nullptr, other, parent};
    EXPECT_EQ(first->getParent(), expectedParent[c.parentOfFirst]) << c.what;
    // In the second and third case the list has a child again, added while the parent was running,
    // so the parent is made to exit before the test ends.
    parent->onExit();
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveAllHookTest,
                         ::testing::Values(RemoveAllCase{"moved to another parent", 0, {}, RemoveAllCase::OTHER},
                                           RemoveAllCase{"added back", 1, {1}, RemoveAllCase::SAME},
                                           RemoveAllCase{"a new child", 2, {3}, RemoveAllCase::NONE}));

TEST_F(NodeTreeTest, HooksReachTheSubtreeInTheirOrder) {
    std::vector<std::string> log;
    auto* parent = new LoggingNode("parent", &log);
    auto* child = new LoggingNode("child", &log);
    parent->autorelease();
    child->autorelease();
    parent->addChild(child);

    parent->onEnter();
    parent->onEnterTransitionDidFinish();
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    parent->onExitTransitionDidStart();
    parent->onExit();
    EXPECT_FALSE(child->isRunning());
    // A node's own hook finishes after its children's (the base runs first).
    EXPECT_EQ(log, (std::vector<std::string>{"child:enter", "parent:enter", "child:entered", "parent:entered",
                                             "child:leaving", "parent:leaving", "child:exit", "parent:exit"}));
}

// A running parent passes both enter steps to a new child within addChild. Removal runs the two
// exit steps in the same way, and cleanup follows only after the child has left.
TEST_F(NodeTreeTest, ChildAddedToARunningParentEntersAndRemovingItExitsAndCleansUp) {
    std::vector<std::string> log;
    Node* parent = Node::create();
    parent->onEnter();
    auto* child = new LoggingNode("child", &log);
    child->autorelease();

    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
    parent->removeChild(child, true);
    EXPECT_EQ(log, (std::vector<std::string>{"child:enter", "child:entered", "child:leaving", "child:exit",
                                             "child:cleanup"}));
    parent->onExit();
}

TEST_F(NodeTreeTest, RemovingWithCleanupStopsTimersWithoutItTheyWaitForTheNextParent) {
    Node* parent = Node::create();
    parent->retain();
    parent->onEnter();
    auto* kept = new Ticker();
    auto* cleaned = new Ticker();
    kept->autorelease();
    cleaned->autorelease();
    // Removal gives up the parent's reference, and the frames drain the pool. Without this one the
    // child would be gone before it is added again.
    kept->retain();
    parent->addChild(kept);
    parent->addChild(cleaned);
    kept->schedule(schedule_sel(Ticker::tick));
    cleaned->schedule(schedule_sel(Ticker::tick));
    frames(1, core_test::kFrame);
    EXPECT_EQ(kept->ticks, 1);
    EXPECT_EQ(cleaned->ticks, 1);

    auto* scheduler = director->getScheduler();
    parent->removeChild(kept, false);
    parent->removeChild(cleaned, true);  // freed: the scheduler let it go
    // Asked for the kept node alone, as the other one has been freed and its pointer must not be
    // passed on.
    EXPECT_TRUE(scheduler->isScheduled(schedule_sel(Ticker::tick), kept));
    frames(2, core_test::kFrame);
    EXPECT_EQ(kept->ticks, 1);  // paused while out of the tree

    parent->addChild(kept);
    frames(1, core_test::kFrame);
    // One tick before the removal and one after the return make 2. The two frames spent outside
    // the tree are not made up for.
    EXPECT_EQ(kept->ticks, 2);
    kept->release();
    parent->onExit();
    parent->cleanup();
    parent->release();
}

TEST_F(NodeTreeTest, PropertiesKeepTheirValuesAndDefaults) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(node->isRunning());

    node->setPosition(3, 4);
    // Changes x and leaves y alone, so (3, 4) becomes (5, 4).
    node->setPositionX(5);
    node->setScale(2.f, 3.f);
    node->setRotation(30.f);
    node->setOpacity(128);
    node->setColor(engine::Color3B(1, 2, 3));
    node->setVertexZ(-110.25f);
    node->setVisible(false);
    EXPECT_EQ(node->getPosition(), engine::Vec2(5, 4));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(node->getRotation(), 30.f);
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(node->getVertexZ(), -110.25f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(NodeTreeTest, VisitDrawsBelowZeroThenSelfThenTheRestAndSkipsHiddenSubtrees) {
    std::vector<int> drawn;
    struct Drawn : Node {
        Drawn(int id, std::vector<int>* out) : id(id), out(out) {}
        // Notes the id instead of drawing, so the order of the calls can be compared afterwards.
        void draw() override { out->push_back(id); }
        int id;
        std::vector<int>* out;
    };
    // The pool keeps a new node alive until addChild takes its own reference. No frame runs in
    // this test, so the root needs no retain.
    auto make = [&](int id) { return static_cast<Drawn*>((new Drawn(id, &drawn))->autorelease()); };
    Drawn* root = make(0);
    root->addChild(make(1), 1);
    root->addChild(make(2), -1);
    Drawn* hidden = make(3);
    hidden->addChild(make(4));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    root->addChild(make(5));  // the default z, 0: after its parent

    // Node 2 at z -1 comes before the root, 0. At z 0 the hidden node 3 is skipped together with
    // its child 4, which is itself visible, so 5 is next, and 1 at z 1 comes last.
    root->visit();
    EXPECT_EQ(drawn, (std::vector<int>{2, 0, 5, 1}));
}

}  // namespace
