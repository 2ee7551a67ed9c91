// What a frame draws after a change is what drawing every node anew draws: nodes that only
// moved are shifted from their cached meshes, and everything else is drawn again.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Every frame in full (no partial repaint), each vertex and text kept by its bits.
class Capture : public IRenderer {
public:
    bool keeps = false;  // the output keeps its pixels: a frame may repaint one region
    bool KeepsFrame() const override { return keeps; }
    // Keeps only the latest frame. A Step that draws nothing never gets here, so the previous
    // frame's words stay for comparison.
    void BeginFrame(Color) override { frame.clear(); }
    void EndFrame() override {}
    // Vertices go in before indices, so a frame that opens with triangles has the first vertex's x
    // and y as its first two words. The particle test below reads them back from there.
    void DrawTriangles(const Vertex* v, size_t nv, const uint32_t* idx, size_t ni, TextureId) override {
        for (size_t k = 0; k < nv; ++k) Put({v[k].pos.x, v[k].pos.y, v[k].color.r, v[k].color.g, v[k].color.b, v[k].color.a});
        for (size_t k = 0; k < ni; ++k) frame.push_back(idx[k]);
    }
    void DrawText(const TextRequest& req, const Affine& w, const Rect& r, float alpha) override {
        for (char c : req.text) frame.push_back(static_cast<unsigned char>(c));
        Put({w.a, w.b, w.c, w.d, w.tx, w.ty, r.x, r.y, r.width, r.height, alpha, req.color.a});
    }
    std::vector<uint32_t> frame;

private:
    // Floats are kept as raw bits, so two frames are equal only if each number is identical: a
    // rounding difference in the last bit, or 0 against -0, already fails the comparison.
    void Put(std::initializer_list<float> fs) {
        for (float f : fs) {
            uint32_t u;
            // Copying the bytes is the well-defined way to read a float's bits; a pointer cast
            // would break the aliasing rules.
            std::memcpy(&u, &f, sizeof u);
            frame.push_back(u);
        }
    }
};

// A canvas with one movable subtree that mixes the kinds of drawing a move has to carry along. The
// constructor ends with a Step, so every node has been drawn once before a test changes anything.
struct Scene {
    Engine eng;
    Capture cap;
    Node* piece = nullptr;  // moves; its children draw meshes, a turned polygon, a text, particles
    Node* turned = nullptr;
    Image* face = nullptr;
    ParticleEmitter* sparks = nullptr;

    Scene() {
        eng.SetRenderer(&cap);
        eng.SetTimeScale(0);  // the particles stay where they are put
        auto root = std::make_unique<Node>("Canvas");
        root->StretchToParent();
        root->AddComponent<Image>()->SetColor(Color::Hex(0x1B2230));
        piece = root->CreateChild("piece");
        piece->SetSizeDelta({120, 120});
        face = piece->AddComponent<Image>();
        face->cornerRadius = 20;
        face->shadow = 6;
        Node* fill = piece->CreateChild("fill");
        fill->StretchToParent(10, 10, 10, 10);  // its rect follows the piece's size
        fill->AddComponent<Image>()->SetColor(Color::Hex(0x56B4E9));
        turned = piece->CreateChild("turned");
        // Turned against its parent, so its mesh is not simply the polygon's points plus an
        // offset.
        turned->SetLocalEulerAngles({0, 0, 33});
        auto* poly = turned->AddComponent<PolygonGraphic>();
        poly->SetPolys({{{{-30.3f, -20.1f}, {40.7f, -10.2f}, {0.9f, 35.5f}}, Color::Hex(0xE69F00), 0},
                        {{{-30.3f, -20.1f}, {40.7f, -10.2f}, {0.9f, 35.5f}}, Color::White(), 3}});
        Node* label = piece->CreateChild("label");
        label->SetSizeDelta({200, 40});
        label->AddComponent<Text>()->SetText("7");
        Node* fx = piece->CreateChild("sparks");
        sparks = fx->AddComponent<ParticleEmitter>();
        Particle p;
        p.position = {300.5f, 400.25f, 0};
        sparks->SetParticles({p}, 1);
        eng.AddRoot(std::move(root));
        eng.Step(1.0f / 60);
    }

    // The last frame's drawing, then the same screen with every node drawn anew.
    std::pair<std::vector<uint32_t>, std::vector<uint32_t>> ShownAndFresh() {
        // Copied first, because the full render below clears the captured frame when it begins.
        std::vector<uint32_t> shown = cap.frame;
        eng.MarkDirty();
        eng.Render(true);
        return {shown, cap.frame};
    }
};

}  // namespace

TEST(Redraw, EveryChangeOfAMovingSubtreeDrawsWhatDrawingItAnewDraws) {
    struct Change {
        const char* what;
        std::function<void(Scene&)> apply;
    } changes[] = {
        {"moved by a fraction", [](Scene& s) { s.piece->SetAnchoredPosition({57.3f, 111.9f}); }},
        {"moved again", [](Scene& s) { s.piece->SetAnchoredPosition({-180.4f, 230.2f}); }},
        {"moved by its world position", [](Scene& s) { s.piece->SetPosition({301.7f, 845.1f, 0}); }},
        {"turned", [](Scene& s) { s.piece->SetLocalEulerAngles({0, 0, 12}); }},
        {"scaled", [](Scene& s) { s.piece->SetLocalScale({1.3f, 0.8f, 1}); }},
        {"pressed", [](Scene& s) { s.piece->SetPressScale(0.93f); }},
        {"resized", [](Scene& s) { s.piece->SetSizeDelta({150, 90}); }},
        {"moved while its face changes colour", [](Scene& s) {
             s.piece->SetAnchoredPosition({10.1f, -20.2f});
             s.face->SetColor(Color::Hex(0xD55E00));
         }},
        {"moved while a child turns", [](Scene& s) {
             s.piece->SetAnchoredPosition({-40.6f, 70.3f});
             s.turned->SetLocalEulerAngles({0, 0, 80});
         }},
        {"moved while a child is switched off", [](Scene& s) {
             s.piece->SetAnchoredPosition({-41.6f, 71.3f});
             s.sparks->SetEnabled(false);
         }},
    };
    Scene s;
    for (int round = 0; round < 3; ++round)  // the same changes again, from shifted caches
        for (auto& c : changes) {
            c.apply(s);
            s.eng.Step(1.0f / 60);
            EXPECT_EQ(s.eng.CheckRedrawInvariants(), "") << c.what << ", round " << round;
            auto [shown, fresh] = s.ShownAndFresh();
            EXPECT_EQ(shown, fresh) << c.what << ", round " << round;
            s.piece->SetAnchoredPosition({s.piece->anchoredPosition().x + 3.3f, s.piece->anchoredPosition().y - 1.7f});
            s.sparks->SetEnabled(true);
            s.eng.Step(1.0f / 60);
        }
}

TEST(Redraw, ParticlesInScreenSpaceStayWhereTheyAreWhenTheirNodeMoves) {
    for (auto space : {ParticleEmitter::Space::World, ParticleEmitter::Space::Local}) {
        Engine eng;
        Capture cap;
        eng.SetRenderer(&cap);
        eng.SetTimeScale(0);
        Node* n = eng.AddRoot(std::make_unique<Node>("sparks"));
        auto* fx = n->AddComponent<ParticleEmitter>();
        fx->simulationSpace = space;
        Particle p;
        p.position = {300.5f, 400.25f, 0};
        fx->SetParticles({p}, 1);
        eng.Step(1.0f / 60);
        // Turns the first two captured words back into floats. The emitter is the only thing drawn
        // here, so they are the x and y of its particle's first corner.
        auto firstVertex = [&] {
            float xy[2];
            std::memcpy(xy, cap.frame.data(), sizeof xy);
            return Vec2{xy[0], xy[1]};
        };
        Vec2 before = firstVertex();
        n->SetAnchoredPosition({200, -100});
        eng.Step(1.0f / 60);
        Vec2 shift = firstVertex() - before;
        bool world = space == ParticleEmitter::Space::World;
        // In world space the particle ignores its node's move, so the shift is 0; in local space
        // it follows by the full (200, -100).
        EXPECT_NEAR(shift.x, world ? 0 : 200, 0.01f);
        EXPECT_NEAR(shift.y, world ? 0 : -100, 0.01f);
    }
}

// A top-level tree that comes and goes repaints only where it is; trees that change their
// order repaint the whole screen.
TEST(Redraw, ATopLevelTreeThatComesOrGoesRepaintsOnlyItsOwnPlace) {
    Engine eng;
    Capture cap;
    // Lets the engine repaint a single region, without which there would be no partial redraw to
    // measure.
    cap.keeps = true;
    eng.SetRenderer(&cap);
    auto base = std::make_unique<Node>("Base");
    base->StretchToParent();
    base->AddComponent<Image>();
    Canvas* baseCanvas = base->AddComponent<Canvas>();
    eng.AddRoot(std::move(base));
    // Draws the base first, so that the next frame differs only by the new tree.
    eng.Step(1.0f / 60);
    auto pop = std::make_unique<Node>("Pop");
    pop->SetSizeDelta({50, 50});
    pop->AddComponent<Image>();
    pop->AddComponent<Canvas>()->sortingOrder = 1;
    Node* popRaw = eng.AddRoot(std::move(pop));
    eng.Step(1.0f / 60);
    Rect r = eng.lastRedrawRegion();
    // The popup covers 50 x 50 = 2,500 square units. The limit of 10,000 leaves room for a margin
    // around it, yet is about a hundredth of the 750 x 1334 screen.
    EXPECT_LT(r.width * r.height, 100.0f * 100.0f);
    baseCanvas->sortingOrder = 2;  // now drawn over the other
    // Asks for a frame after the assignment to sortingOrder, so that the next Step draws with the
    // new order.
    eng.MarkDirty();
    eng.Step(1.0f / 60);
    EXPECT_EQ(eng.lastRedrawRegion(), eng.ScreenRect());
    Node::Destroy(popRaw);
    eng.Step(1.0f / 60);
    // With the popup gone, the region to repaint is the place it has left, held to the same limit
    // as when it came.
    r = eng.lastRedrawRegion();
    EXPECT_LT(r.width * r.height, 100.0f * 100.0f);
}

// Each engine keeps its own redraw flags: a change in one leaves another idle (they were
// process-wide, so an idle engine redrew for every change anywhere).
TEST(Redraw, AChangeInOneEngineLeavesAnotherIdle) {
    Engine idle;
    Capture idleCap;
    idle.SetRenderer(&idleCap);
    idle.AddRoot(std::make_unique<Node>("Idle"))->AddComponent<Image>();
    idle.Step(1.0f / 60);
    EXPECT_FALSE(idle.NeedsRedraw());
    {
        Engine busy;  // current while it lives
        Capture busyCap;
        busy.SetRenderer(&busyCap);
        Node* n = busy.AddRoot(std::make_unique<Node>("Busy"));
        busy.Step(1.0f / 60);
        n->SetSizeDelta({40, 40});
        MarkDirty();
        EXPECT_TRUE(busy.NeedsRedraw());
        EXPECT_FALSE(idle.NeedsRedraw());
    }
    EXPECT_FALSE(idle.NeedsRedraw());
}
