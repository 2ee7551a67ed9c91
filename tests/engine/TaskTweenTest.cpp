// Timed tasks and tweens: timing on game time, ending quietly with their owner, eases.
#include <gtest/gtest.h>

#include "engine/Components.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"

using namespace engine;

namespace {
// Has no behaviour of its own; it serves as the owner that delays and coroutines are tied to.
struct Probe : ComponentT<Probe> {};

// GoogleTest builds a new fixture for each test, so a changed time scale or an unfinished task
// does not carry over. The engine takes the node's unique_ptr, and node and probe only point into
// what it owns.
struct Fixture : ::testing::Test {
    Engine eng;
    Node* node = nullptr;
    Probe* probe = nullptr;
    void SetUp() override {
        node = eng.AddRoot(std::make_unique<Node>("owner"));
        probe = node->AddComponent<Probe>();
    }
    // Steps whole frames, rounded to the nearest count: 0.95 s is 57 frames at the default dt.
    // Without the added 0.5 the cast would drop a frame whenever the division lands just under a
    // whole number.
    void Run(float seconds, float dt = 1.0f / 60) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(dt);
    }
};

// Never returns by itself, so a test has to stop it or let its owner end it; n must outlive the
// task.
Task Counter(int* n) {
    for (;;) {
        ++*n;
        co_await NextFrame{};
    }
}
Task Inner(std::vector<int>* log) {
    log->push_back(1);
    co_await WaitForSeconds(0.5f);
    log->push_back(2);
}
// Awaits Inner as a nested task, so 3 can be logged only after Inner has logged 2 and returned.
Task Outer(std::vector<int>* log) {
    co_await Inner(log);
    log->push_back(3);
}
}  // namespace

// The two runs bracket the deadline: 57 frames reach 0.95 s, six more reach 1.05 s. The last run
// shows that the delay does not repeat.
TEST_F(Fixture, DelayCallsOnceAfterGameTime) {
    int calls = 0;
    Tovrel::GameTool::Delay(probe, 1.0f, [&] { ++calls; });
    Run(0.95f);
    EXPECT_EQ(calls, 0);
    Run(0.1f);
    EXPECT_EQ(calls, 1);
    Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Fixture, DelayFollowsTimeScale) {
    int calls = 0;
    eng.SetTimeScale(0.5f);
    Tovrel::GameTool::Delay(probe, 1.0f, [&] { ++calls; });
    Run(1.5f);
    EXPECT_EQ(calls, 0);
    Run(0.6f);
    EXPECT_EQ(calls, 1);
    eng.SetTimeScale(0);
    Tovrel::GameTool::Delay(probe, 0.1f, [&] { ++calls; });
    Run(5);
    EXPECT_EQ(calls, 1);  // paused game time never reaches it
}

// Each action comes 0.2 s into a 0.5 s delay, so the callback is still pending. Hiding and showing
// again must also give no call: hiding ends the task for good rather than pausing it.
TEST_F(Fixture, TaskEndsWithoutCallbackWhenOwnerIsDestroyedOrHidden) {
    struct Case {
        const char* what;
        std::function<void(Node*)> act;
    } cases[] = {
        {"destroyed", [](Node* n) { Node::Destroy(n); }},
        {"hidden", [](Node* n) { n->SetActive(false); }},
        {"parent hidden", [](Node* n) { n->parent()->SetActive(false); }},
        {"hidden and shown again", [](Node* n) { n->SetActive(false); n->SetActive(true); }},
    };
    for (auto& c : cases) {
        // Each case gets its own holder because the actions destroy or hide nodes, and hiding the
        // parent must not reach the fixture's node.
        Node* holder = eng.AddRoot(std::make_unique<Node>("holder"));
        Node* n = holder->CreateChild("n");
        auto* p = n->AddComponent<Probe>();
        int calls = 0;
        Tovrel::GameTool::Delay(p, 0.5f, [&] { ++calls; });
        EXPECT_EQ(eng.tasks().Count(), 1u) << c.what;
        Run(0.2f);
        c.act(n);
        Run(1);
        EXPECT_EQ(calls, 0) << c.what;
        EXPECT_EQ(eng.tasks().Count(), 0u) << c.what;
        Node::Destroy(holder);
        eng.Step(0.01f);
    }
}

// The first increment happens inside StartCoroutine, before any step; two steps then make it 3.
TEST_F(Fixture, TaskRunsAtOnceToFirstWaitThenOncePerFrame) {
    int n = 0;
    probe->StartCoroutine(Counter(&n));
    EXPECT_EQ(n, 1);
    eng.Step(0.016f);
    eng.Step(0.016f);
    EXPECT_EQ(n, 3);
    probe->StopAllCoroutines();
    eng.Step(0.016f);
    EXPECT_EQ(n, 3);
}

TEST_F(Fixture, AwaitingATaskRunsItToItsEnd) {
    std::vector<int> log;
    probe->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<int>{1}));
    Run(0.6f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(eng.tasks().Count(), 0u);
}

TEST_F(Fixture, TaskThatHidesItsOwnNodeEndsSafely) {
    int after = 0;
    // Node and counter come in as parameters, which a coroutine copies into its own frame.
    // Captures would stay in the lambda object, which would then have to outlive the task.
    auto body = [](Node* n, int* after) -> Task {
        co_await NextFrame{};
        n->SetActive(false);  // ends this very task
        // SetActive returns here like any call, so the body still runs on to this wait; it is not
        // resumed from it, and the increment below is not reached.
        co_await NextFrame{};
        ++*after;
    };
    probe->StartCoroutine(body(node, &after));
    Run(0.1f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(eng.tasks().Count(), 0u);
}

// Steps of 0.25 s add up to 0.5 without rounding, so the tween ends exactly on the second one.
// Halfway from 1 to 2 gives the 1.5.
TEST_F(Fixture, TweenReachesTargetAndCompletesOnce) {
    int done = 0;
    tween::Scale(node, Vec3{2, 3, 1}, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
    eng.Step(0.25f);
    EXPECT_NEAR(node->localScale().x, 1.5f, 1e-4);
    eng.Step(0.25f);
    EXPECT_EQ(node->localScale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(eng.tweens().Count(), 0u);
}

TEST_F(Fixture, TweenMadeDuringAFrameStartsInTheNext) {
    struct Starter : ComponentT<Starter> {
        bool made = false;
        void Update(float) override {
            // The flag keeps later updates from starting another tween over this one.
            if (!made) tween::LocalMoveX(node(), 100, 1.0f)->SetEase(Ease::Linear);
            made = true;
        }
    };
    node->SetLocalPosition({0, 0, 0});
    node->AddComponent<Starter>();
    // If the new tween also advanced in the frame that made it, x would already be 50 here.
    eng.Step(0.5f);
    EXPECT_EQ(node->localPosition().x, 0);
    eng.Step(0.5f);
    EXPECT_NEAR(node->localPosition().x, 50, 1e-3);
}

// Covers both kinds of target, the node itself and a component on it. The fade handle is kept past
// the destruction to check that it can still be asked and reports inactive.
TEST_F(Fixture, TweenEndsQuietlyWhenTargetGoes) {
    Node* n = node->CreateChild("moving");
    int done = 0;
    tween::LocalMove(n, {100, 0, 0}, 1.0f)->OnComplete([&] { ++done; });
    auto fade = tween::Fade(n->AddComponent<AlphaGroup>(), 0, 1.0f);
    fade->OnComplete([&] { ++done; });
    Run(0.3f);
    Node::Destroy(n);
    Run(1.5f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(eng.tweens().Count(), 0u);
    EXPECT_FALSE(fade->IsActive());
}

// The node is moved after the tween is made, so a start value read at creation would miss the
// 1000. After 0.7 s the ease is at t = 0.4, where InBack gives about -0.099 and x is about 1099.
TEST_F(Fixture, DelayedTweenStartsFromWhereTheNodeIsThen) {
    tween::LocalMoveX(node, 0, 0.5f)->SetDelay(0.5f).SetEase(Ease::InBack);
    node->SetLocalPosition({1000, 0, 0});
    Run(0.4f);
    EXPECT_EQ(node->localPosition().x, 1000);
    Run(0.3f);
    EXPECT_GT(node->localPosition().x, 1000);  // back-in pulls away first
    Run(0.5f);
    EXPECT_NEAR(node->localPosition().x, 0, 1e-3);
}

TEST_F(Fixture, RotationShortestOrThroughFullAngle) {
    node->SetLocalEulerAngles({0, 0, 350});
    tween::LocalRotate(node, {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    // 31 frames of 60: 350 + 20 * 31/60 is about 360.3. The long way round would be near 174 by
    // now.
    Run(0.5f + 1.0f / 60);
    EXPECT_NEAR(node->localEulerAngles().z, 360, 1.0);  // through 0/360, not back through 180
    // Lets the first rotation finish, so that it cannot write over the angles set next.
    Run(1);
    node->SetLocalEulerAngles({0, 0, 0});
    tween::LocalRotate(node, {0, 0, 720}, 1.0f, true)->SetEase(Ease::Linear);
    Run(0.5f + 1.0f / 60);
    // 720 * 31/60 is 372, which is why the tolerance is 13. The angle is read back unwrapped, as
    // the final 720 also shows.
    EXPECT_NEAR(node->localEulerAngles().z, 360, 13);
    Run(1);
    EXPECT_NEAR(node->localEulerAngles().z, 720, 1e-3);
}

// The path's points leave out the start, which is the node's current position; the direct
// CatmullRom call has to list it. The 70 frames run past the 1 s duration, and maxY has a loose
// tolerance because it is sampled only once per frame.
TEST_F(Fixture, PathPassesThroughItsPoints) {
    node->SetLocalPosition({0, 0, 0});
    std::vector<Vec3> pts{{100, 100, 0}, {200, 0, 0}};
    EXPECT_EQ(CatmullRom({{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}, 0.5f), (Vec3{100, 100, 0}));
    tween::LocalPath(node, pts, 1.0f)->SetEase(Ease::Linear);
    float maxY = 0;
    for (int i = 0; i < 70; ++i) {
        eng.Step(1.0f / 60);
        maxY = std::max(maxY, node->localPosition().y);
    }
    EXPECT_NEAR(node->localPosition().x, 200, 1e-3);
    EXPECT_NEAR(maxY, 100, 3);
}

TEST_F(Fixture, ATweenGivenNoEaseEasesOutQuadratically) {
    // Every tween that sets no ease moves fast first and slows into its end: 1 - (1 - t)^2.
    node->SetLocalPosition({0, 0, 0});
    tween::LocalMoveX(node, 100, 1.0f);
    eng.Step(0.5f);
    EXPECT_NEAR(node->localPosition().x, 75, 1e-3);
    eng.Step(0.25f);
    EXPECT_NEAR(node->localPosition().x, 93.75f, 1e-3);
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease e;
        float t, v;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1, 1},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBack, 0, 0},
        {Ease::OutBack, 1, 1},
        {Ease::InBack, 1, 1},
        // Back eases with overshoot 1.70158 reach about 10 % past their ends.
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
    };
    for (auto& c : cases) EXPECT_NEAR(EaseValue(c.e, c.t), c.v, 1e-5) << static_cast<int>(c.e) << " at " << c.t;
    float peak = 0;
    // The highest value lies between the ends, since the curve comes back to 1 at t = 1, so the
    // whole range is scanned in steps of 0.001.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1002f, 1e-3);
}

// With speed at 0, only the Play calls move the state's time, so the test can place it exactly on
// 1 and then just beyond. The last run checks that the callback is not repeated while the state
// stays past its end.
TEST_F(Fixture, AnimFinishWaitsForTimeStrictlyPastOne) {
    auto* ani = node->AddComponent<Animator>();
    ani->states = {{"Idle", 1, true, nullptr}, {"Open", 0.5f, false, nullptr}};
    ani->Play("Open");
    ani->speed = 0;  // time is moved by hand below
    int calls = 0;
    probe->StartCoroutine(Tovrel::GameTool::AnimFinish(probe, ani, "Open", [&] { ++calls; }));
    ani->Play("Open", 1.0f);  // exactly once through: not finished yet
    Run(0.1f);
    EXPECT_EQ(calls, 0);
    ani->Play("Open", 1.01f);
    eng.Step(0.016f);
    EXPECT_EQ(calls, 1);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
}

// The second is five times the length of Idle, the only state there is, yet the wait is for Open.
// The task neither calls back nor gives up, so it lasts until something else ends it, such as its
// owner going.
TEST_F(Fixture, AnimFinishNeverCallsForAnotherState) {
    auto* ani = node->AddComponent<Animator>();
    ani->states = {{"Idle", 0.2f, false, nullptr}};
    int calls = 0;
    probe->StartCoroutine(Tovrel::GameTool::AnimFinish(probe, ani, "Open", [&] { ++calls; }));
    Run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(eng.tasks().Count(), 1u);  // still checking every frame
}
