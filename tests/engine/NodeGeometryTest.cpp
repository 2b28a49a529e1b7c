/*
 * Checks how a node's anchor, scale, rotation and position combine into its bounding box and into
 * conversions between node and world space. One table of cases compares boxes with values worked
 * out by hand; the other tests convert points through single nodes and a three-level tree. Results
 * that pass through rotation are compared within 0.001, as sines and cosines are not exact.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/Node.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

class NodeGeometryTest : public core_test::DirectorFixture {};

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The expected box is the upright rectangle around the transformed content. For the eighth turn,
// half its side is (20 + 10) x 0.7071 = 21.2132, taken both ways from the centre. For the scaled
// quarter turn, 40 x 20 first becomes 80 x 20 and then 20 x 80, so its corner lies at (100 - 10,
// 50 - 40).
struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// Bounding boxes need no director or window, so this fixture only empties the pool of the nodes
// made.
class BoundingBoxTest : public ::testing::TestWithParam<BoxCase> {
protected:
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_P(BoundingBoxTest, IsTheContentInTheParentsSpace) {
    const BoxCase& c = GetParam();
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(c.anchor);
    node->setPosition(100, 50);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    Rect box = node->boundingBox();
    // The case's name is added to failures because the generated test names carry only an index.
    EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3f) << c.name;
    EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3f) << c.name;
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3f) << c.name;
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3f) << c.name;
}

// 40 x 20 content placed at (100, 50).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(BoxCase{"plain", Vec2(0, 0), 1, 1, 0, Rect(100, 50, 40, 20)},
                      BoxCase{"centred", Vec2(0.5f, 0.5f), 1, 1, 0, Rect(80, 40, 40, 20)},
                      BoxCase{"scaled about the centre", Vec2(0.5f, 0.5f), 2, 0.5f, 0, Rect(60, 45, 80, 10)},
                      // A quarter turn clockwise about the lower-left corner
                      // swings the content below the position.
                      BoxCase{"quarter turn", Vec2(0, 0), 1, 1, 90, Rect(100, 10, 20, 40)},
                      BoxCase{"scaled quarter turn about the centre", Vec2(0.5f, 0.5f), 2, 1, 90,
                              Rect(90, 10, 20, 80)},
                      BoxCase{"eighth turn", Vec2(0.5f, 0.5f), 1, 1, 45,
                              Rect(100 - 21.2132f, 50 - 21.2132f, 42.4264f, 42.4264f)}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(NodeGeometryTest, PositiveRotationTurnsClockwise) {
    Node* node = Node::create();
    node->setRotation(90);
    // The node's "up" points right in the parent.
    expectNear(node->convertToWorldSpace(Vec2(0, 1)), Vec2(1, 0));
    // The node's right side points down, so together with the check above a mirrored axis cannot
    // pass as a rotation.
    expectNear(node->convertToWorldSpace(Vec2(1, 0)), Vec2(0, -1));
}

// Middle has uneven scale, rotation and an anchor, so a wrong order of transforms along the chain
// would show.
TEST_F(NodeGeometryTest, WorldAndNodeSpacesConvertBothWays) {
    Node* root = Node::create();
    root->setPosition(30, 40);
    root->setScale(2);
    Node* middle = Node::create();
    middle->setContentSize(Size(100, 60));
    middle->setAnchorPoint(Vec2(0.5f, 0.5f));
    middle->setPosition(50, 20);
    middle->setRotation(33);
    middle->setScale(0.5f, 1.5f);
    root->addChild(middle);
    Node* leaf = Node::create();
    leaf->setPosition(10, -5);
    leaf->setRotation(-70);
    middle->addChild(leaf);

    // Round trips show only that the two conversions undo each other; an error shared by both
    // would cancel out. The checks after the loop therefore compare with positions known by other
    // means.
    for (Vec2 point : {Vec2(0, 0), Vec2(12.5f, -7), Vec2(300, 200)}) {
        expectNear(leaf->convertToNodeSpace(leaf->convertToWorldSpace(point)), point);
        expectNear(leaf->convertToWorldSpace(leaf->convertToNodeSpace(point)), point);
    }
    // The centre of the anchored node lies at its position in the root.
    expectNear(middle->convertToWorldSpaceAR(Vec2(0, 0)), root->convertToWorldSpace(Vec2(50, 20)));
    // The AR forms measure from the anchor, here (50, 30) in middle's own space. Rotation and
    // scale turn about that point, so it stays at middle's position whatever their values.
    expectNear(middle->convertToNodeSpaceAR(root->convertToWorldSpace(Vec2(50, 20))), Vec2(0, 0));
    // Root only scales and moves: its points are easy to state.
    expectNear(root->convertToWorldSpace(Vec2(5, 5)), Vec2(40, 50));
}

TEST_F(NodeGeometryTest, IgnoringTheAnchorPlacesTheLowerLeftCornerAtThePosition) {
    Node* node = Node::create();
    node->setContentSize(Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With the anchor in force, the centre would sit at (10, 10) and the box would start at (-10,
    // 0).
    node->ignoreAnchorPointForPosition(true);
    node->setPosition(10, 10);
    EXPECT_EQ(node->boundingBox(), Rect(10, 10, 40, 20));
}

}  // namespace
