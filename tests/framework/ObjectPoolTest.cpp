// The object pool in both hiding modes.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/ObjectPool.h"
#include "platform/Log.h"

using namespace engine;
using Tovrel::ObjectPool;
using Tovrel::PoolObject;

namespace {
// Shared stage for the pool tests. The pools are locals of the test bodies, so they are destroyed
// before the engine that owns the board and the container.
struct PoolFixture : ::testing::Test {
    Engine eng;
    Node* board = nullptr;
    Node* container = nullptr;
    // The template is held here and never added to the engine; pools copy it, so tests may change
    // it before building one.
    std::shared_ptr<Node> tmpl = std::make_shared<Node>("Tile");
    void SetUp() override {
        board = eng.AddRoot(std::make_unique<Node>("Board"));
        container = ObjectPool::CreatePoolContainer(board, "pool_container");
        tmpl->AddComponent<Image>();
    }
    // Only for nodes that came from a pool: the marker is dereferenced without a null check.
    static bool Resting(Node* n) { return n->GetComponent<PoolObject>()->isInPool; }
};
}  // namespace

TEST_F(PoolFixture, ContainerIsHiddenChildOfItsParent) {
    EXPECT_EQ(container->parent(), board);
    EXPECT_FALSE(container->activeSelf());
    EXPECT_EQ(container->name(), "pool_container");
}

TEST_F(PoolFixture, EmptyPoolMakesOnFirstRequestThenReuses) {
    ObjectPool pool(tmpl, 0, container, ObjectPool::PoolBehaviour::AlphaGroup);
    EXPECT_EQ(pool.size(), 0u);
    bool made = false;
    Node* a = pool.GetObject(made);
    EXPECT_TRUE(made);
    EXPECT_FALSE(Resting(a));
    pool.ReturnObjectToPool(a->GetComponent<PoolObject>());
    Node* b = pool.GetObject(made);
    EXPECT_FALSE(made);
    EXPECT_EQ(a, b);
}

TEST_F(PoolFixture, GrowsWhenAllAreOutAndEarliestFreeWins) {
    // One node is made up front, so a takes it without growth, b is the second made and c the
    // third.
    ObjectPool pool(tmpl, 1, container, ObjectPool::PoolBehaviour::Node);
    Node* a = pool.GetObject();
    bool made = false;
    Node* b = pool.GetObject(made);
    EXPECT_TRUE(made);
    EXPECT_EQ(pool.size(), 2u);
    Node* c = pool.GetObject();
    // This form names no pool, so the node itself has to lead back to the one it came from.
    ObjectPool::ReturnObjectToPool(c);
    ObjectPool::ReturnObjectToPool(a);  // returned last, but made first
    EXPECT_EQ(pool.GetObject(), a);
    (void)b;
}

TEST_F(PoolFixture, EarliestFreeWinsInEveryOrderOfReturns) {
    // Taking skips the nodes still handed out, however the returns came: all, some, one
    // behind the others, twice, and after a node was destroyed outside the contract.
    ObjectPool pool(tmpl, 0, container, ObjectPool::PoolBehaviour::AlphaGroup);
    // All six nodes are out after this loop. Returning 4, then 1 twice must leave exactly two
    // free: the next takes give n[1], n[4], and the third has to make a seventh node.
    std::vector<Node*> n;
    for (int i = 0; i < 6; ++i) n.push_back(pool.GetObject(board));
    ObjectPool::ReturnObjectToPool(n[4]);
    ObjectPool::ReturnObjectToPool(n[1]);
    ObjectPool::ReturnObjectToPool(n[1]);
    EXPECT_EQ(pool.GetObject(), n[1]);
    EXPECT_EQ(pool.GetObject(), n[4]);
    bool made = false;
    EXPECT_NE(pool.GetObject(made), nullptr);
    EXPECT_TRUE(made);
    pool.ReturnAllObjectsToPool();
    // The first slot now has no node behind it. Taking must step over it and give n[1], then n[2].
    Node::DestroyImmediate(n[0]);
    EXPECT_EQ(pool.GetObject(), n[1]);
    EXPECT_EQ(pool.GetObject(), n[2]);
    // A return in front of the nodes still out must move the search back: n[1] comes again, and
    // then n[3], since n[2] is still out.
    ObjectPool::ReturnObjectToPool(n[1]);
    EXPECT_EQ(pool.GetObject(), n[1]);
    EXPECT_EQ(pool.GetObject(), n[3]);
    // Six from the loop and one made later; the destroyed node's entry still counts.
    EXPECT_EQ(pool.size(), 7u);
}

TEST_F(PoolFixture, HidingModes) {
    ObjectPool byNode(tmpl, 1, container, ObjectPool::PoolBehaviour::Node);
    ObjectPool byAlpha(tmpl, 1, container, ObjectPool::PoolBehaviour::AlphaGroup);
    Node* n = byNode.GetObject(board);
    Node* a = byAlpha.GetObject(board);
    EXPECT_TRUE(n->activeSelf());
    // The template was given only an Image, so this group was put there by the pool.
    auto* g = a->GetComponent<AlphaGroup>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->alpha(), 1);
    EXPECT_TRUE(g->interactable && g->blocksRaycasts);
    byNode.ReturnAllObjectsToPool();
    byAlpha.ReturnAllObjectsToPool();
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(n->parent(), container);
    EXPECT_EQ(g->alpha(), 0);
    EXPECT_FALSE(g->interactable || g->blocksRaycasts);
    EXPECT_TRUE(a->activeSelf());  // alpha mode never touches the active flag
}

TEST_F(PoolFixture, AlphaModeKeepsAnInactiveTemplateInactive) {
    tmpl->SetActive(false);
    // Alpha mode leaves the active flag as the template had it, so handing the node out does not
    // switch it on.
    ObjectPool pool(tmpl, 1, container, ObjectPool::PoolBehaviour::AlphaGroup);
    Node* n = pool.GetObject(board);
    EXPECT_FALSE(n->activeSelf());
}

TEST_F(PoolFixture, ReturnTwiceAndReturnAllProcessRestingNodesAgain) {
    ObjectPool pool(tmpl, 2, container, ObjectPool::PoolBehaviour::Node);
    Node* a = pool.GetObject(board);
    ObjectPool::ReturnObjectToPool(a);
    a->SetActive(true);  // meddled with while resting
    // The second return is not skipped because the node already rests: it hides the node again and
    // adds no second entry.
    ObjectPool::ReturnObjectToPool(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.size(), 2u);
    // Moves both nodes out of the container, the one never taken included, so the check below
    // shows that returning all also re-parents resting nodes.
    for (auto& w : pool.objects()) w->node()->SetParent(board, false);
    pool.ReturnAllObjectsToPool();
    for (auto& w : pool.objects()) EXPECT_EQ(w->node()->parent(), container);
}

TEST_F(PoolFixture, ReturnChildObjectsVisitsEveryChild) {
    ObjectPool pool(tmpl, 0, container, ObjectPool::PoolBehaviour::AlphaGroup);
    Node* holder = board->CreateChild("holder");
    for (int i = 0; i < 5; ++i) pool.GetObject(holder);
    EXPECT_EQ(holder->childCount(), 5u);
    // Each return takes a child away from the holder while its children are being visited. A plain
    // rising index would return the 1st, 3rd and 5th and leave two behind.
    ObjectPool::ReturnChildObjectsToPool(holder);
    EXPECT_EQ(holder->childCount(), 0u);
    for (auto& w : pool.objects()) EXPECT_TRUE(w->isInPool);
}

TEST_F(PoolFixture, HandedOutNodeKeepsItsLocalPose) {
    ObjectPool pool(tmpl, 1, container, ObjectPool::PoolBehaviour::AlphaGroup);
    Node* n = pool.GetObject();
    n->SetLocalPosition({12, 34, 0});
    n->SetLocalScale({2, 2, 1});
    ObjectPool::ReturnObjectToPool(n);
    Node* holder = board->CreateChild("holder");
    // The offset holder shows that the pose is kept as local values: the node still reads 12, 34
    // under a parent at 300, 300.
    holder->SetLocalPosition({300, 300, 0});
    Node* again = pool.GetObject(holder);
    EXPECT_EQ(again, n);
    EXPECT_EQ(again->parent(), holder);
    EXPECT_EQ(again->localPosition(), (Vec3{12, 34, 0}));
    EXPECT_EQ(again->localScale(), (Vec3{2, 2, 1}));
}

TEST_F(PoolFixture, ForeignNodeIsLeftAloneWithWarning) {
    Node* stranger = board->CreateChild("Stranger");
    // Capturing starts just before the return, so the warning found comes from that call.
    platform::LogCapture cap;
    ObjectPool::ReturnObjectToPool(stranger);
    EXPECT_TRUE(cap.Contains("[ObjectPool] ReturnToPool: The gameObject Stranger does not belong to any pool."));
    EXPECT_EQ(stranger->parent(), board);
    EXPECT_TRUE(stranger->activeSelf());
}

TEST_F(PoolFixture, DestroyingFormerHolderAfterReturnKeepsPooledNodes) {
    ObjectPool pool(tmpl, 0, container, ObjectPool::PoolBehaviour::AlphaGroup);
    Node* holder = board->CreateChild("holder");
    // A weak reference is used because the test asks whether the node still lives; a raw pointer
    // could not tell.
    WeakRef<Node> tile(pool.GetObject(holder));
    // The tile has to leave the holder before the holder is destroyed, or it would go down with it
    // as a child.
    ObjectPool::ReturnChildObjectsToPool(holder);
    Node::Destroy(holder);
    eng.Step(0.016f);
    EXPECT_TRUE(tile);
    EXPECT_EQ(pool.GetObject(), tile.get());
}

TEST_F(PoolFixture, DestroyAllObjectsRemovesMarkersOnly) {
    ObjectPool pool(tmpl, 2, container, ObjectPool::PoolBehaviour::Node);
    // Taken before the pool is emptied, as objects() has no entries afterwards.
    WeakRef<Node> n(pool.objects()[0]->node());
    pool.DestroyAllObjects();
    eng.Step(0.016f);
    EXPECT_EQ(pool.size(), 0u);
    ASSERT_TRUE(n);
    // Only the PoolObject marker is removed; the node lives on in the container as an ordinary
    // child.
    EXPECT_EQ(n->GetComponent<PoolObject>(), nullptr);
    EXPECT_EQ(n->parent(), container);
}
