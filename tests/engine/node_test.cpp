/*
 * Checks the node tree: transforms, alpha and visibility combined from parent to child, lookup by
 * path, destruction, weak references, cloning, reparenting and sibling order. Most cases use a
 * bare NodeTree and call FlushDestroyed themselves where freeing matters; the last goes through
 * Engine::Frame, which flushes at its end. Destroy acts at once on lookups, counts and hooks, but
 * the object stays readable until the flush, so a reference to a destroyed node must not be used
 * after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"

namespace tq::engine {
namespace {

// The tolerance is absolute and per axis, since positions that pass through a rotation carry float
// rounding and need not match exactly.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Node, WorldTransformComposesScaleRotationAndTranslationDownTheTree) {
    NodeTree tree;
    Node& area = tree.Root().AddChild("WarArea");
    area.position = {100, 0};
    area.rotation = 90;
    area.scale = {2, 2};
    Node& hero = area.AddChild("hero");
    hero.position = {10, 0};
    // Scale comes first, then rotation, then translation: {10, 0} becomes {20, 0}, turns to {0,
    // 20} and lands at {100, 20}.
    ExpectNear(hero.WorldPosition(), {100, 20});
    ExpectNear(hero.LocalToWorld({0, 5}), {90, 20});  // the hero's own unit y points to world -x
    ExpectNear(area.WorldToLocal(hero.WorldPosition()), hero.position);
    // The inverse goes backwards: less the area's position this is {0, -40}, turned back {-40, 0},
    // halved {-20, 0}.
    hero.SetWorldPosition({100, -40});
    ExpectNear(hero.position, {-20, 0});
    area.scale = {0, 0};
    // The point comes back unchanged, without even the area's {100, 0} being taken off.
    ExpectNear(area.WorldToLocal({5, 5}), {5, 5});  // a singular map does not divide by zero
}

TEST(Node, AlphaAndVisibilityCombineDownTheTree) {
    NodeTree tree;
    Node& a = tree.Root().AddChild("a");
    Node& b = a.AddChild("b");
    a.alpha = 0.5f;
    b.alpha = 0.5f;
    EXPECT_FLOAT_EQ(b.WorldAlpha(), 0.25f);
    EXPECT_TRUE(b.ActiveInHierarchy());
    // The flag of b stays true; a hidden ancestor is enough to make it inactive.
    a.visible = false;
    EXPECT_FALSE(b.ActiveInHierarchy());
}

TEST(Node, FindByNameAndPath) {
    NodeTree tree;
    Node& hero = tree.Root().AddChild("Hero1");
    Node& status = hero.AddChild("状态");
    Node& counter = status.AddChild("反击");
    status.AddChild("热血");
    EXPECT_EQ(hero.Find("状态/反击"), &counter);
    EXPECT_EQ(hero.Find("状态/幻影"), nullptr);
    EXPECT_EQ(tree.Root().Find("Hero1/状态/反击"), &counter);
    // No flush follows, so the lookup below fails because of Destroy itself.
    counter.Destroy();
    EXPECT_EQ(hero.Find("状态/反击"), nullptr);
}

TEST(Node, DestroyIsDeferredToTheFlushAndSafeWhileWalkingChildren) {
    NodeTree tree;
    Node& area = tree.Root().AddChild("area");
    for (int i = 0; i < 5; ++i) area.AddChild("fx").AddChild("inner");
    // The root, the area, five fx and five inner nodes.
    EXPECT_EQ(tree.Count(), 12u);
    int hooks = 0;
    // Each pass removes a child from the area, so the walk relies on a list that Destroy does not
    // disturb.
    for (Node* child : area.Children()) {
        // The hook sits on the inner node, so the five calls show that destroying a parent runs
        // the hooks of its descendants.
        child->Find("inner")->OnDestroyed([&] { ++hooks; });
        child->Destroy();
        EXPECT_TRUE(child->Destroyed());
        EXPECT_TRUE(child->Find("inner") == nullptr);
        EXPECT_EQ(child->name, "fx");  // still readable until the flush
    }
    EXPECT_EQ(hooks, 5);
    EXPECT_EQ(area.ChildCount(), 0u);
    EXPECT_EQ(tree.Count(), 2u);
    tree.FlushDestroyed();
    EXPECT_EQ(tree.Count(), 2u);
    EXPECT_TRUE(area.Children().empty());
}

TEST(Node, ChildAndParentDestroyedInOneFrameAreFreedOnce) {
    NodeTree tree;
    Node& a = tree.Root().AddChild("a");
    Node& b = a.AddChild("b");
    Node& c = b.AddChild("c");
    // Here c goes on its own and is then also inside the destroyed subtree of a, yet the flush
    // must free it once.
    c.Destroy();
    a.Destroy();
    b.Destroy();  // already gone with a: no effect
    tree.FlushDestroyed();
    EXPECT_EQ(tree.Root().ChildCount(), 0u);
    EXPECT_EQ(tree.Count(), 1u);
}

TEST(Node, HooksRunOnceAndMayDestroyOtherNodes) {
    NodeTree tree;
    Node& a = tree.Root().AddChild("a");
    Node& b = tree.Root().AddChild("b");
    int aHooks = 0;
    // The hook destroys its own node again, which must not run the hook a second time.
    a.OnDestroyed([&] {
        ++aHooks;
        b.Destroy();
        a.Destroy();
    });
    a.Destroy();
    a.Destroy();
    EXPECT_EQ(aHooks, 1);
    EXPECT_TRUE(b.Destroyed());
    tree.Root().Destroy();  // the root stays
    EXPECT_FALSE(tree.Root().Destroyed());
}

TEST(Node, NodeRefEmptiesWhenTheNodeIsDestroyed) {
    NodeTree tree;
    Node& fly = tree.Root().AddChild("BossFly");
    NodeRef ref(fly);
    EXPECT_EQ(ref.Get(), &fly);
    fly.Destroy();
    EXPECT_FALSE(ref);
    tree.FlushDestroyed();
    EXPECT_EQ(ref.Get(), nullptr);
    NodeRef early;
    {
        NodeTree other;
        // The reference outlives this tree, so the end of the tree has to empty it, with no
        // Destroy call involved.
        early = NodeRef(other.Root().AddChild("x"));
        EXPECT_TRUE(early);
    }
    EXPECT_FALSE(early);
}

TEST(Node, CloneCopiesFieldsAndSubtreeEvenUnderItself) {
    NodeTree tree;
    Node& prefab = tree.Root().AddChild("DamageTxtPrefab");
    prefab.text = "0";
    prefab.color = {1, 0, 0, 1};
    prefab.scale = {0.8f, 0.8f};
    prefab.picture = {"BossImg", 12};
    prefab.AddChild("shadow").alpha = 0.3f;
    Node& hero = tree.Root().AddChild("hero");
    Node& copy = prefab.CloneUnder(hero);
    EXPECT_EQ(copy.Parent(), &hero);
    EXPECT_NE(copy.InstanceId(), prefab.InstanceId());
    EXPECT_EQ(copy.text, "0");
    EXPECT_EQ(copy.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(copy.picture, (Picture{"BossImg", 12}));
    ASSERT_NE(copy.Find("shadow"), nullptr);
    EXPECT_FLOAT_EQ(copy.Find("shadow")->alpha, 0.3f);
    copy.text = "12";
    EXPECT_EQ(prefab.text, "0");

    Node& self = prefab.CloneUnder(prefab);  // copies the subtree as it was
    // The clone holds a shadow but no copy of itself, while prefab now has its shadow and the
    // clone.
    EXPECT_EQ(self.ChildCount(), 1u);
    EXPECT_EQ(prefab.ChildCount(), 2u);
}

TEST(Node, SetParentMovesTheNodeAndRefusesCycles) {
    NodeTree tree;
    Node& a = tree.Root().AddChild("a");
    Node& b = tree.Root().AddChild("b");
    b.position = {100, 0};
    Node& x = a.AddChild("x");
    x.position = {5, 5};
    // With true the world position is kept: {5, 5} seen from a parent at {100, 0} is {-95, 5}.
    EXPECT_TRUE(x.SetParent(b, true));
    EXPECT_EQ(x.Parent(), &b);
    ExpectNear(x.position, {-95, 5});
    EXPECT_EQ(a.ChildCount(), 0u);
    // Since x now lies under b, this would close a loop.
    EXPECT_FALSE(b.SetParent(x));
    EXPECT_FALSE(b.SetParent(b));
    EXPECT_FALSE(tree.Root().SetParent(a));
}

TEST(Node, SiblingOrderIsDrawingOrder) {
    NodeTree tree;
    Node& a = tree.Root().AddChild("a");
    Node& b = tree.Root().AddChild("b");
    Node& c = tree.Root().AddChild("c");
    a.SetAsLastSibling();
    EXPECT_EQ(tree.Root().Children(), (std::vector<Node*>{&b, &c, &a}));
    c.SetAsFirstSibling();
    EXPECT_EQ(tree.Root().Children(), (std::vector<Node*>{&c, &b, &a}));
}

TEST(Node, TheEngineFreesDestroyedNodesAtTheEndOfTheFrame) {
    Engine e(1);
    Node& fx = e.Root().AddChild("fx");
    bool seenDuringFrame = false;
    e.AddUpdate([&](double) {
        // The check keeps later frames from touching fx, whose memory is gone once the first frame
        // ends.
        if (e.FrameCount() == 1) {
            fx.Destroy();
            seenDuringFrame = fx.Destroyed();  // still a valid object this frame
        }
    });
    e.Frame(0.1);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_EQ(e.Root().ChildCount(), 0u);
    EXPECT_EQ(e.Tree().Count(), 1u);
}

}  // namespace
}  // namespace tq::engine
