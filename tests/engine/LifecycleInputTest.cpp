// Hooks order, deferred destruction, templates, scenes and pointer dispatch.
#include <gtest/gtest.h>

#include "engine/Components.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
// Drives a headless Engine step by step and checks what the components saw. Recorder writes each
// hook it receives into a shared log, which makes the order of hooks across nodes comparable as
// one list, and Pad does the same for pointer events. Nodes are built detached, handed to the
// engine with AddRoot, and then advanced with Step, whose return value tells whether a frame was
// drawn. Logs and counters that hooks write to belong to the test and are declared before the
// engine, because teardown can still run hooks.
struct Recorder : ComponentT<Recorder> {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Say(const char* what) {
        // The log is set after AddComponent, so a hook that ran before that would be dropped here
        // instead of crashing.
        if (log) log->push_back(tag + ":" + what);
    }
    void Awake() override { Say("awake"); }
    void OnEnable() override { Say("enable"); }
    void Start() override { Say("start"); }
    void Update(float) override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

struct Pad : ComponentT<Pad>, IPointerDownHandler, IDragHandler, IPointerUpHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent& e) override { events.push_back("down" + std::to_string(e.pointerId)); }
    void OnDrag(const PointerEvent& e) override { events.push_back("drag"); }
    void OnPointerUp(const PointerEvent& e) override { events.push_back("up"); }
};
}  // namespace

TEST(Lifecycle, HooksRunInOrderAndDestructionIsDeferred) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine eng;
    auto n = std::make_unique<Node>("a");
    auto* r = n->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "a";
    EXPECT_TRUE(log.empty());  // a detached node does not wake
    Node* live = eng.AddRoot(std::move(n));
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
    eng.Step(0.016f);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "a:update");
    // Index 2 follows awake and enable from AddRoot: start waits for the first Step and comes
    // before the first update.
    EXPECT_EQ(log[2], "a:start");
    WeakRef<Node> handle(live);
    log.clear();
    eng.Post([&] { Node::Destroy(live); });
    eng.Step(0.016f);
    EXPECT_FALSE(handle);
    // The component still gets its update in the frame that destroys its node, then disable before
    // destroy. The weak handle is empty by the time Step returns.
    EXPECT_EQ(log, (std::vector<std::string>{"a:update", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, InactiveNodeWakesWhenFirstShown) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine eng;
    auto n = std::make_unique<Node>("a");
    n->SetActive(false);
    auto* r = n->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "a";
    Node* live = eng.AddRoot(std::move(n));
    eng.Step(0.016f);
    EXPECT_TRUE(log.empty());
    live->SetActive(true);
    // Showing the node wakes it inside SetActive, with no Step between; start is not in the log
    // because it waits for a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST(Lifecycle, TemplateCopiesAreDeepNamedAndRemapped) {
    Engine eng;
    auto tmpl = std::make_shared<Node>("Tile");
    Node* child = tmpl->CreateChild("Label");
    child->SetActive(false);
    auto* btn = tmpl->AddComponent<Button>();
    // A reference from the root's button to an image on its child, so that a copy has something to
    // remap.
    btn->targetGraphic = child->AddComponent<Image>();
    Node* a = eng.Instantiate(*tmpl);
    Node* b = eng.Instantiate(*tmpl);
    EXPECT_EQ(a->name(), "Tile(Clone)");
    ASSERT_EQ(a->childCount(), 1u);
    EXPECT_FALSE(a->GetChild(0)->activeSelf());
    EXPECT_NE(a->GetChild(0), b->GetChild(0));
    // The copy's reference points into the copy, not into the template.
    EXPECT_EQ(a->GetComponent<Button>()->targetGraphic.get(), a->GetChild(0)->GetComponent<Image>());
}

TEST(Scenes, LoadReplacesTreesButKeepsSurvivors) {
    Engine eng;
    int built = 0;
    eng.RegisterScene("One", [&](std::vector<std::unique_ptr<Node>>& roots) {
        ++built;
        roots.push_back(std::make_unique<Node>("SceneRoot"));
    });
    EXPECT_TRUE(eng.LoadScene("One"));
    Node* keep = eng.AddRoot(std::make_unique<Node>("Keeper"));
    keep->SetDontDestroyOnLoad(true);
    WeakRef<Node> first(eng.FindNode("SceneRoot"));
    ASSERT_TRUE(first);
    // The load is asked for from inside a frame, and the old tree must be gone once that Step
    // returns.
    eng.Post([&] { eng.LoadScene("One"); });
    eng.Step(0.016f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(eng.FindNode("SceneRoot"));
    // The same pointer, not just the same name: the survivor is carried over and not rebuilt.
    EXPECT_EQ(eng.FindNode("Keeper"), keep);
    EXPECT_EQ(built, 2);
    EXPECT_FALSE(eng.LoadScene("Missing"));
}

// A scene gets what it is loaded with; a reload of the active scene (a replay) gets the same,
// another scene or an explicit empty load nothing.
TEST(Scenes, ArgumentsReachTheBuilderAndAReloadKeepsThem) {
    Engine eng;
    std::vector<std::string> seen;
    auto record = [&](const SceneArgs& a) {
        const std::string* s = std::any_cast<std::string>(&a);
        seen.push_back(s ? *s : "-");
    };
    eng.RegisterScene("Game", [&](std::vector<std::unique_ptr<Node>>&, const SceneArgs& a) { record(a); });
    eng.RegisterScene("Main", [&](std::vector<std::unique_ptr<Node>>&, const SceneArgs& a) { record(a); });
    eng.LoadScene("Game", std::string("level text"));
    eng.LoadScene("Game");
    eng.Post([&] { eng.LoadScene("Game"); });  // deferred to the end of the frame
    eng.Step(0.016f);
    eng.LoadScene("Main");
    eng.LoadScene("Game");
    eng.LoadScene("Game", std::string("daily"));
    eng.LoadScene("Game", SceneArgs{});
    EXPECT_EQ(seen, (std::vector<std::string>{"level text", "level text", "level text", "-", "-", "daily", "-"}));
}

TEST(Scenes, FindNodeByPathOrBareNameIgnoringClone) {
    Engine eng;
    auto root = std::make_unique<Node>("GuiManager");
    Node* panel = root->CreateChild("SignInPanel(Clone)");
    panel->CreateChild("BtnCollect");
    Node* hidden = root->CreateChild("Hidden");
    hidden->CreateChild("BtnCollect");
    // Gives the bare name "BtnCollect" two candidates, of which only the one in the visible panel
    // may be found. Even the full path to the hidden one yields null.
    hidden->SetActive(false);
    eng.AddRoot(std::move(root));
    EXPECT_EQ(eng.FindNode("GuiManager/SignInPanel(Clone)/BtnCollect"), panel->GetChild(0));
    // A path segment matches with "(Clone)" left out, as well as with it written in full.
    EXPECT_EQ(eng.FindNode("GuiManager/SignInPanel/BtnCollect"), panel->GetChild(0));
    EXPECT_EQ(eng.FindNode("BtnCollect"), panel->GetChild(0));
    EXPECT_EQ(eng.FindNode("SignInPanel"), panel);
    EXPECT_EQ(eng.FindNode("GuiManager/Hidden/BtnCollect"), nullptr);
}

TEST(Input, PointerEventsReachTheHandlerOfTheTopmostHit) {
    Engine eng;
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    Node* below = root->CreateChild("below");
    below->SetSizeDelta({200, 200});
    below->AddComponent<Image>();
    auto* padBelow = below->AddComponent<Pad>();
    Node* above = root->CreateChild("above");
    above->SetSizeDelta({100, 100});
    Node* img = above->CreateChild("img");  // the hit lands on a child; the handler sits on its parent
    img->SetSizeDelta({100, 100});
    img->AddComponent<Image>();
    auto* padAbove = above->AddComponent<Pad>();
    eng.AddRoot(std::move(root));

    // The middle of the 750 x 1334 screen. 'above' reaches 50 units to each side and 'below' 100,
    // so an offset of 30 is still on 'above' while 80 is only on 'below'.
    Vec2 centre{375, 667};
    eng.PointerDown(1, centre);
    eng.PointerMove(1, centre + Vec2{30, 0});
    eng.PointerDown(2, centre + Vec2{80, 0});  // second finger, outside 'above', on 'below'
    eng.PointerUp(1, centre + Vec2{30, 0});
    eng.PointerUp(2, centre + Vec2{80, 0});
    eng.Step(0.016f);
    // Each finger's events stay with the pad that took its press. The second finger never moves,
    // so the lower pad sees no drag.
    EXPECT_EQ(padAbove->events, (std::vector<std::string>{"down1", "drag", "up"}));
    EXPECT_EQ(padBelow->events, (std::vector<std::string>{"down2", "up"}));

    // An alpha group that does not block hits lets them through to what lies below.
    auto* g = above->AddComponent<AlphaGroup>();
    // The group sits on the parent, yet it also takes the child image out of the hit test.
    g->blocksRaycasts = false;
    EXPECT_EQ(eng.HitTest(centre), below);
}

TEST(Input, ButtonClicksOnReleaseOverItselfOnly) {
    Engine eng;
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    Node* b = root->CreateChild("Btn");
    b->SetSizeDelta({100, 100});
    b->AddComponent<Image>();
    auto* btn = b->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    eng.AddRoot(std::move(root));
    Vec2 c{375, 667};
    eng.PointerDown(1, c);
    eng.PointerUp(1, c);
    eng.PointerDown(1, c);
    eng.PointerUp(1, c + Vec2{300, 0});  // released elsewhere: no click
    eng.Step(0.016f);
    EXPECT_EQ(clicks, 1);
    // A full press and release on a button that is not interactable leaves the count at 1.
    btn->interactable = false;
    eng.PointerDown(1, c);
    eng.PointerUp(1, c);
    eng.Step(0.016f);
    EXPECT_EQ(clicks, 1);
}

TEST(Render, IdleFramesDrawNothing) {
    Engine eng;
    NullRenderer r;
    eng.SetRenderer(&r);
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    root->AddComponent<Image>();
    Node* rootRaw = eng.AddRoot(std::move(root));
    // The first frame has everything to draw; the two after it have nothing new and report false.
    EXPECT_TRUE(eng.Step(0.016f));
    EXPECT_FALSE(eng.Step(0.016f));
    EXPECT_FALSE(eng.Step(0.016f));
    rootRaw->SetSizeDelta({0, 0});  // unchanged value: still nothing to draw
    EXPECT_FALSE(eng.Step(0.016f));
    rootRaw->GetComponent<Image>()->SetColor(Color::Hex(0xE69F00));
    EXPECT_TRUE(eng.Step(0.016f));
    // The first frame and the one after the colour change; the other three steps never reached the
    // renderer.
    EXPECT_EQ(r.frames, 2);
}

TEST(Render, FinishedAnimatorWithParameterTransitionsLetsTheScreenIdle) {
    Engine eng;
    NullRenderer r;
    eng.SetRenderer(&r);
    Node* n = eng.AddRoot(std::make_unique<Node>("Box"));
    auto* img = n->AddComponent<Image>();
    auto* ani = n->AddComponent<Animator>();
    // The open state shows: a frame with nothing new on screen is not drawn at all.
    ani->states = {{"Idle", 0.2f, false, nullptr},
                   {"Open", 0.2f, false, [img](Node&, float t) { img->SetColor({1, 1, 1, 1 - t / 2}); }}};
    ani->transitions = {{"Idle", "Open", "open", true, 1}};
    // Half a second in all, well past the 0.2 s of Idle, so only a transition waiting for "open"
    // is left. That wait alone must not count as animating.
    for (int i = 0; i < 30; ++i) eng.Step(1.0f / 60);
    EXPECT_FALSE(eng.IsAnimating());
    EXPECT_FALSE(eng.Step(1.0f / 60));
    ani->SetBool("open", true);
    // The parameter switches the state at once, before any Step.
    EXPECT_EQ(ani->GetCurrentAnimatorStateInfo().name, "Open");
    EXPECT_TRUE(eng.Step(1.0f / 60));
}

namespace {
// Update comes from a base the component class does not override it in.
struct Ticker : ComponentT<Ticker> {
    int* ticks = nullptr;
    void Update(float) override { ++*ticks; }
};
// Derives from Component directly and overrides the hook here, so the class below inherits it
// without declaring it.
struct QuietBase : Component {
    int* fixed = nullptr;
    void FixedUpdate(float) override { ++*fixed; }
};
// Overrides nothing itself: its FixedUpdate is reached only through QuietBase, which is the case
// where a hook could be overlooked.
struct Quiet : ComponentT<Quiet, QuietBase> {};
}  // namespace

// Components woken on a node that is hidden (or switched off) at once, as pooled nodes are,
// start and update once they are shown or switched on, in the order they woke.
TEST(Lifecycle, ComponentsHiddenBeforeTheirFirstFrameStartWhenShownInWakingOrder) {
    std::vector<std::string> log;
    Engine eng;
    Node* root = eng.AddRoot(std::make_unique<Node>("root"));
    std::vector<Node*> nodes;
    for (const char* tag : {"a", "b", "c"}) {
        Node* n = root->CreateChild(tag);
        auto* r = n->AddComponent<Recorder>();
        r->log = &log;
        r->tag = tag;
        nodes.push_back(n);
    }
    // Two nodes are hidden and one component is switched off before any frame has run, so all
    // three are awake but not started.
    nodes[0]->SetActive(false);
    nodes[1]->GetComponent<Recorder>()->SetEnabled(false);
    nodes[2]->SetActive(false);
    for (int k = 0; k < 3; ++k) eng.Step(0.016f);
    log.clear();
    // Shown in the order c, a, b, which differs from the waking order on purpose: the expected a,
    // b, c can then come only from the order they woke in.
    nodes[2]->SetActive(true);
    nodes[0]->SetActive(true);
    nodes[1]->GetComponent<Recorder>()->SetEnabled(true);
    Node* late = root->CreateChild("d");  // woke after the others: starts after them
    auto* r = late->AddComponent<Recorder>();
    r->log = &log;
    r->tag = "d";
    // Drops the enable and awake entries just made, leaving only what the next Step logs.
    log.clear();
    eng.Step(0.016f);
    // Every start comes before the first update, also for the late node.
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "b:start", "c:start", "d:start", "a:update", "b:update", "c:update",
                                             "d:update"}));
}

TEST(Lifecycle, AHookInheritedFromABaseClassStillRunsAfterTheNodeWasHidden) {
    int ticks = 0, fixed = 0;
    Engine eng;
    Node* n = eng.AddRoot(std::make_unique<Node>("n"));
    // Hidden before its components are added, so they first wake at the SetActive(true) below.
    n->SetActive(false);
    n->AddComponent<Ticker>()->ticks = &ticks;
    n->AddComponent<Quiet>()->fixed = &fixed;
    eng.Step(0.05f);
    n->SetActive(true);
    eng.Step(0.05f);
    n->SetActive(false);
    eng.Step(0.05f);
    n->SetActive(true);
    eng.Step(0.05f);
    // Four steps, of which the second and fourth run with the node shown: one update each, none
    // while hidden.
    EXPECT_EQ(ticks, 2);
    // The two shown steps cover 0.1 s and must hold at least four fixed updates between them. Only
    // a lower bound is checked, as the number per frame depends on the fixed step.
    EXPECT_GE(fixed, 4);
}

TEST(Lifecycle, FrameLookupsFindAlphaGroupsAndCanvasesOnCopiesAndSkipDestroyedOnes) {
    Engine eng;
    auto tmpl = std::make_unique<Node>("t");
    tmpl->AddComponent<AlphaGroup>()->SetAlpha(0.5f);
    tmpl->AddComponent<Canvas>()->sortingOrder = 3;
    Node* copy = eng.Instantiate(*tmpl);
    ASSERT_NE(copy->GetComponent<AlphaGroup>(), nullptr);
    EXPECT_EQ(copy->GetComponent<AlphaGroup>()->alpha(), 0.5f);
    EXPECT_EQ(copy->GetComponent<Canvas>()->sortingOrder, 3);
    EXPECT_EQ(copy->GetComponent<Image>(), nullptr);
    // The lookup below must miss the component right after this call, with no Step in between.
    Component::Destroy(copy->GetComponent<AlphaGroup>());
    EXPECT_EQ(copy->GetComponent<AlphaGroup>(), nullptr);
}

namespace {
// A board that cannot set up and sends the player back to the menu, as the game screen does
// with no level to show: from its creation hook, or before its first frame.
struct Board : ComponentT<Board> {
    bool leaveOnAwake = false;
    void Awake() override {
        if (leaveOnAwake) Engine::Current()->LoadScene("Menu");
    }
    void Start() override { Engine::Current()->LoadScene("Menu"); }
};
struct Menu : ComponentT<Menu> {};
}  // namespace

TEST(Scenes, FindersNeverHandOutAComponentThatIsDestroyedOrAboutToBe) {
    Engine eng;
    eng.RegisterScene("Menu", [](std::vector<std::unique_ptr<Node>>& roots) {
        roots.emplace_back(std::make_unique<Node>("Menu"))->AddComponent<Menu>();
    });
    bool onAwake = true;
    eng.RegisterScene("Game", [&](std::vector<std::unique_ptr<Node>>& roots) {
        roots.emplace_back(std::make_unique<Node>("Board"))->AddComponent<Board>()->leaveOnAwake = onAwake;
    });
    // Loaded outside a frame: the load the board asks for while its scene wakes is made
    // before LoadScene returns, so no caller finds the board it replaces.
    ASSERT_TRUE(eng.LoadScene("Game"));
    EXPECT_EQ(eng.activeScene(), "Menu");
    EXPECT_EQ(eng.FindObjectOfType<Board>(), nullptr);
    EXPECT_NE(eng.FindObjectOfType<Menu>(), nullptr);

    // Asked for before the first frame: the rest of that frame no longer finds the board.
    onAwake = false;
    ASSERT_TRUE(eng.LoadScene("Game"));
    ASSERT_NE(eng.FindObjectOfType<Board>(), nullptr);
    Board* seen = reinterpret_cast<Board*>(1);
    eng.Post([&] { seen = eng.FindObjectOfType<Board>(); });
    eng.Step(0.016f);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(eng.activeScene(), "Menu");

    // A node or a component queued for destruction is not found either.
    Node* extra = eng.AddRoot(std::make_unique<Node>("Extra"));
    auto* m = extra->AddComponent<Menu>();
    Node* other = eng.AddRoot(std::make_unique<Node>("Other"));
    other->AddComponent<Menu>();
    std::vector<Menu*> menus;
    eng.Post([&] {
        Node::Destroy(eng.FindNode("Menu"));
        Component::Destroy(m);
        Node::Destroy(other);
        eng.FindObjectsOfType<Menu>(menus);
        menus.push_back(eng.FindObjectOfType<Menu>());
    });
    eng.Step(0.016f);
    EXPECT_EQ(menus, std::vector<Menu*>{nullptr});
}

namespace {
// A label that, like the game's screens, gets its text only in Start.
struct FillsInStart : ComponentT<FillsInStart> {
    void Start() override { node()->GetComponent<Text>()->SetText("1-1"); }
};
}  // namespace

// A scene loaded by a tap is drawn half-built in the frame of the tap (its components start in
// the next one): a loop that sleeps on that frame shows the empty screen until its heartbeat.
TEST(FrameLoop, ASceneThatStillHasToStartKeepsTheLoopAwakeUntilItIsDrawn) {
    Engine eng;
    NullRenderer r;
    eng.SetRenderer(&r);
    eng.RegisterScene("Game", [](std::vector<std::unique_ptr<Node>>& roots) {
        auto n = std::make_unique<Node>("TextLevel");
        n->AddComponent<Text>();
        n->AddComponent<FillsInStart>();
        roots.push_back(std::move(n));
    });
    eng.AddRoot(std::make_unique<Node>("Menu"));
    eng.Step(0.016f);
    EXPECT_EQ(eng.SecondsUntilNextFrame(true, 5.0), 5.0);  // idle: only the heartbeat
    eng.Post([&] { eng.LoadScene("Game"); });                // what a tap on a level does
    eng.Step(0.016f);
    EXPECT_EQ(eng.FindNode("TextLevel")->GetComponent<Text>()->text(), "");
    EXPECT_EQ(eng.SecondsUntilNextFrame(true, 5.0), 0.0);
    EXPECT_EQ(eng.SecondsUntilNextFrame(false, 5.0), 0.0);  // starting is not drawing: hidden too
    int frames = 0;
    while (eng.SecondsUntilNextFrame(true, 5.0) == 0 && frames < 10) {
        eng.Step(0.016f);
        ++frames;
    }
    EXPECT_EQ(eng.FindNode("TextLevel")->GetComponent<Text>()->text(), "1-1");
    EXPECT_LE(frames, 2);
    EXPECT_EQ(eng.SecondsUntilNextFrame(true, 5.0), 5.0);
}

// Out of sight, game time and sound hold; back in sight they go on. Hiding twice needs one
// return, and an advert's own hold outlives the return.
TEST(Lifecycle, AnAppOutOfSightHoldsGameTimeAndSound) {
    Engine eng;
    NullAudio audio;
    eng.SetAudio(&audio);
    eng.Step(0.5f);
    const double t0 = eng.time();
    eng.SetAppShown(false);
    eng.SetAppShown(false);
    EXPECT_TRUE(audio.paused());
    eng.Step(0.5f);
    EXPECT_EQ(eng.time(), t0);
    eng.HoldGameTime();  // a full-screen advert
    eng.SetAppShown(true);
    EXPECT_FALSE(audio.paused());
    eng.Step(0.5f);
    EXPECT_EQ(eng.time(), t0);
    eng.ReleaseGameTime();
    eng.Step(0.5f);
    EXPECT_GT(eng.time(), t0);
}

// A finger beside a small button, on a card that takes no press, reaches the button; a button
// covered by something drawn above it is not reached; without a minimum the hit is as drawn.
TEST(Input, APressBesideASmallButtonReachesItUnlessItIsCovered) {
    Engine eng;
    auto root = std::make_unique<Node>("Canvas");
    root->StretchToParent();
    root->AddComponent<Image>();  // the card behind: a raycast target without a handler
    Node* b = root->CreateChild("Btn");
    b->SetSizeDelta({60, 60});
    b->AddComponent<Image>();
    auto* btn = b->AddComponent<Button>();
    int clicks = 0;
    btn->onClick.AddListener([&] { ++clicks; });
    Node* canvas = eng.AddRoot(std::move(root));
    const Vec2 beside{375 + 38, 667};  // 8 units right of the drawing
    auto tap = [&](Vec2 p) {
        eng.PointerDown(1, p);
        eng.PointerUp(1, p);
        eng.Step(0.016f);
    };
    tap(beside);
    EXPECT_EQ(clicks, 0);  // the mouse's hits are as drawn
    eng.minTouchSize = 88;
    tap(beside);
    EXPECT_EQ(clicks, 1);
    tap({375 + 50, 667});  // outside the 88-unit square
    EXPECT_EQ(clicks, 1);
    Node* cover = canvas->CreateChild("Mask");
    cover->StretchToParent();
    cover->AddComponent<Image>();
    tap(beside);
    EXPECT_EQ(clicks, 1);
}
