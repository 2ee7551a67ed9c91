// Rect layout and conversions: anchors, pivots, scaled and rotated parents.
#include <gtest/gtest.h>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"

using namespace engine;

namespace {
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

struct RectFixture : ::testing::Test {
    Engine eng;
    Node* root = nullptr;
    void SetUp() override {
        auto r = std::make_unique<Node>("Canvas");
        r->StretchToParent();
        root = eng.AddRoot(std::move(r));
    }
    Node* Child(Node* parent, Vec2 size, Vec2 pivot, Vec2 anchored, Vec2 amin = {0.5f, 0.5f}, Vec2 amax = {0.5f, 0.5f}) {
        Node* n = parent->CreateChild("n");
        n->SetAnchors(amin, amax);
        n->SetPivot(pivot);
        n->SetSizeDelta(size);
        n->SetAnchoredPosition(anchored);
        return n;
    }
};
}  // namespace

TEST_F(RectFixture, StretchedRootCoversTheScreen) {
    EXPECT_EQ(root->RectSize(), (Vec2{750, 1334}));
    ExpectNear(root->position().xy(), {375, 667});
}

TEST_F(RectFixture, LocalRectFollowsPivotAndAnchors) {
    struct Case {
        Vec2 amin, amax, pivot, sizeDelta, anchored;
        Rect rect;
        Vec2 local;
    } cases[] = {
        // Centred anchors and pivot: the rect is centred on the node.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {0, 0}},
        // Bottom-left pivot: the rect starts at the node; anchored position is from the anchor.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {10, 20}},
        // Top-left anchor of the parent (750 x 1334 centred): reference point (-375, 667).
        {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}, {0, -100, 200, 100}, {-345, 627}},
        // Stretched horizontally: width = parent width + size delta.
        {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-50, 80}, {0, 0}, {-350, -40, 700, 80}, {0, 0}},
        // Stretched with a non-centred pivot: the reference point moves with the pivot.
        {{0, 0}, {1, 1}, {1, 0}, {0, 0}, {0, 0}, {-750, 0, 750, 1334}, {375, -667}},
    };
    for (auto& c : cases) {
        Node* n = Child(root, c.sizeDelta, c.pivot, c.anchored, c.amin, c.amax);
        EXPECT_EQ(n->rect(), c.rect);
        ExpectNear(n->localPosition().xy(), c.local);
    }
}

TEST_F(RectFixture, SetLocalPositionRoundTripsThroughAnchoredPosition) {
    Node* n = Child(root, {10, 10}, {0.2f, 0.8f}, {0, 0}, {0, 0}, {0, 0});
    n->SetLocalPosition({12, 34, 0});
    ExpectNear(n->localPosition().xy(), {12, 34});
    // Anchor reference is the parent's bottom-left corner (-375, -667).
    ExpectNear(n->anchoredPosition(), {387, 701});
}

TEST_F(RectFixture, ScreenConversionsUnderScaledRotatedParents) {
    Node* parent = Child(root, {400, 400}, {0.5f, 0.5f}, {100, -200});
    parent->SetLocalScale({2, 0.5f, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    Node* n = Child(parent, {50, 50}, {0, 1}, {20, 10});
    // World position: parent at screen (475, 467); child local (20, 10) scaled (40, 5), rotated 90 -> (-5, 40).
    ExpectNear(n->position().xy(), {470, 507});
    Vec2 local;
    ASSERT_TRUE(n->ScreenPointToLocalPoint({470, 507}, local));
    ExpectNear(local, {0, 0});
    // Round trip of an arbitrary point.
    Vec2 p = n->TransformPoint({13, -7});
    ASSERT_TRUE(n->ScreenPointToLocalPoint(p, local));
    ExpectNear(local, {13, -7});
    // The rect with pivot (0, 1) extends right and down in local space.
    EXPECT_TRUE(n->ContainsScreenPoint(n->TransformPoint({25, -25})));
    EXPECT_FALSE(n->ContainsScreenPoint(n->TransformPoint({-5, -25})));
}

TEST_F(RectFixture, SwitchToRectExpressesOnePositionInAnotherRect) {
    // Two rects with non-centred pivots under differently scaled parents.
    Node* pa = Child(root, {300, 300}, {0, 0}, {-200, -100});
    pa->SetLocalScale({0.5f, 0.5f, 1});
    Node* a = Child(pa, {80, 40}, {0.25f, 0.75f}, {40, 60});
    Node* pb = Child(root, {500, 200}, {1, 1}, {150, 300});
    pb->SetLocalScale({2, 2, 1});
    Node* b = Child(pb, {120, 90}, {0.9f, 0.1f}, {-30, -20});

    Vec2 got = Tovrel::GameTool::SwitchToRect(a, b);
    // Independent computation: a's world point, into b's local space.
    Vec2 expect = b->WorldMatrix().Inverse().Apply(a->position().xy());
    ExpectNear(got, expect);
    // Placing b's child at that point puts it exactly over a.
    Node* probe = Child(b, {1, 1}, {0.5f, 0.5f}, {0, 0});
    probe->SetLocalPosition({got.x, got.y, 0});
    ExpectNear(probe->position().xy(), a->position().xy());
    // The pivot offset of a rect is always zero: its rect starts at -pivot * size.
    ExpectNear(Tovrel::GameTool::PivotOffset(a), {0, 0});
}

TEST_F(RectFixture, ReparentKeepingWorldPose) {
    Node* p1 = Child(root, {100, 100}, {0.5f, 0.5f}, {-100, 0});
    p1->SetLocalScale({2, 2, 1});
    p1->SetLocalEulerAngles({0, 0, 30});
    Node* p2 = Child(root, {100, 100}, {0.5f, 0.5f}, {150, 80});
    p2->SetLocalScale({0.5f, 0.5f, 1});
    Node* n = Child(p1, {10, 10}, {0.5f, 0.5f}, {20, 5});
    Vec2 before = n->position().xy();
    n->SetParent(p2, true);
    ExpectNear(n->position().xy(), before);
    EXPECT_NEAR(n->localEulerAngles().z, 30, 1e-3);
    EXPECT_NEAR(n->localScale().x, 4, 1e-3);
    // Without keeping the world pose, the local values stay.
    Vec3 lp = n->localPosition();
    n->SetParent(p1, false);
    ExpectNear(n->localPosition().xy(), lp.xy());
}

TEST_F(RectFixture, GridLayoutPlacesActiveChildrenWithFixedColumns) {
    Node* g = Child(root, {500, 400}, {0.5f, 0.5f}, {0, 0});
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->padding = {15, 5, 25, 0};
    std::vector<Node*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(g->CreateChild("c" + std::to_string(i)));
    kids[1]->SetActive(false);  // inactive children take no cell
    eng.Step(0.016f);
    // Cell k of the four active children: column k % 3, row k / 3, from the top-left inner corner.
    Node* active[] = {kids[0], kids[2], kids[3], kids[4]};
    for (int k = 0; k < 4; ++k) {
        int col = k % 3, row = k / 3;
        Vec2 topLeft{-250 + 15 + col * 110.0f, 200 - 25 - row * 100.0f};
        ExpectNear(active[k]->localPosition().xy(), topLeft + Vec2{50, -40});
        EXPECT_EQ(active[k]->RectSize(), (Vec2{100, 80}));
    }
    // Centred alignment spreads the surplus width evenly.
    grid->childAlignment = TextAnchor::UpperCenter;
    grid->padding = {};
    grid->Apply();
    float used = 3 * 100 + 2 * 10;
    ExpectNear(active[0]->localPosition().xy(), {-250 + (500 - used) / 2 + 50, 200 - 40});
    EXPECT_EQ(grid->Columns(2), 2);  // fewer children than columns
    // Laid out again after anything it placed changed: a child moved or resized away goes
    // back to its cell, one shown takes its place, a new size of the grid moves them all.
    Vec2 home = active[1]->localPosition().xy();
    active[1]->SetAnchoredPosition({300, 300});
    active[2]->SetSizeDelta({5, 5});
    eng.Step(0.016f);
    ExpectNear(active[1]->localPosition().xy(), home);
    EXPECT_EQ(active[2]->RectSize(), (Vec2{100, 80}));
    kids[1]->SetActive(true);
    eng.Step(0.016f);
    ExpectNear(kids[1]->localPosition().xy(), home);
    g->SetSizeDelta({700, 400});
    eng.Step(0.016f);
    ExpectNear(kids[0]->localPosition().xy(), {-350 + (700 - used) / 2 + 50, 200 - 40});
}
