// The screens as built, seen the way a player sees them: every label against what lies behind
// it (contrast from the palette), the layout in a right-to-left language against the English
// one, and the bundle names clear of the "last played" badge in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "../data/DataFixture.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/MakeScene.h"
#include "maker/Workshop.h"
#include "app/scenes/ServiceRoots.h"
#include "app/templates/FrameworkTemplates.h"
#include "content/LevelDataManager.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/GuiManager.h"
#include "framework/LayoutDirection.h"
#include "framework/Palette.h"
#include "i18n/I18N.h"
#include "platform/Log.h"
#include "screens/BundleView.h"
#include "screens/Game.h"
#include "screens/MainScreen.h"
#include "screens/MakeScreen.h"
#include "screens/ViewList.h"
#if TESSERA_HAVE_BACKENDS
#include "engine/backends/SdlRenderer.h"
#include "engine/backends/SdlWindow.h"
#endif

using engine::Color;
using engine::Node;
using engine::Vec2;
using Tovrel::GuiManager;

namespace {

// The panels a player can meet, by name, as the manager knows them.
std::vector<std::string> PanelNames() {
    std::vector<std::string> out;
    for (auto& r : app::screens_ui::PanelRegistrations()) out.push_back(r.tmpl->name());
    return out;
}

class LooksTest : public datatest::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        Global::SetCatalogue(nullptr);  // the shipped packs
        platform::Log::SetEchoToStderr(false);
        engine::Resources::SetRoot(std::string(TESSERA_SOURCE_DIR) + "/assets");
        eng.SetRenderer(&nullRenderer);
        app::RegisterMainScene(eng);
        app::RegisterGameScene(eng);
        app::RegisterMakeScene(eng);
    }
    void TearDown() override {
        if (Tovrel::I18N::Instance()) Tovrel::I18N::Instance()->SetLang("EN");
        Tovrel::LayoutDirection::SetRightToLeft(false);
        platform::Log::SetEchoToStderr(true);
        DataFixture::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(1.0f / 60);
    }
    void StartMain(const std::string& lang) {
        eng.LoadScene("Main");
        Frames(2);
        if (GuiManager::Exists()) GuiManager::Instance()->CloseAllUi();
        SetLang(lang);
    }
    void SetLang(const std::string& lang) {
        Tovrel::I18N::Instance()->SetLang(lang);
        Frames(40);
    }
    Node* Open(const std::string& panel) {
        GuiManager::Instance()->ShowUi(panel);
        Frames(40);
        return GuiManager::Instance()->GetPanelNode(panel);
    }
    void Close(const std::string& panel) {
        GuiManager::Instance()->HideUi(panel);
        Frames(40);
    }
    void PlayFirstLevel() {
        std::string error;
        ASSERT_TRUE(app::StartPlay(eng, "0/0/0", error)) << error;
        Frames(30);
        if (GuiManager::Exists()) GuiManager::Instance()->CloseAllUi();
        Frames(30);
        ASSERT_NE(eng.FindObjectOfType<Game>(), nullptr);
    }
    // The Make screen with a board whose answer check shows two answers (the busiest state:
    // every control, the verdict, the rings where the answers differ); mine: My puzzles.
    void ShowMake(bool mine) {
        eng.LoadScene("Make");
        Frames(2);
        maker::Workshop& w = maker::Workshop::Instance();
        w.New({}, 4, 2);
        for (int32_t x = 0; x < 4; ++x) w.SetKind({x, 1}, LevelData::CellType::Blank);
        for (const std::vector<CellPos>& stroke : {std::vector<CellPos>{{0, 0}}, std::vector<CellPos>{{1, 0}, {2, 0}, {3, 0}}}) {
            w.BeginStroke(maker::StrokeTool::Paint);
            for (const CellPos& c : stroke) w.StrokeTo(c);
            w.EndStroke();
        }
        if (mine) {
            // A board of one piece has one answer, so it can be kept and listed.
            w.New({}, 2, 2);
            w.BeginStroke(maker::StrokeTool::Paint);
            for (const CellPos c : {CellPos{0, 0}, CellPos{1, 0}, CellPos{1, 1}, CellPos{0, 1}}) w.StrokeTo(c);
            w.EndStroke();
            w.Keep("A puzzle");
            eng.FindObjectOfType<MakeScreen>()->OnBtnMine();
        }
        Frames(10);
    }
    void ShowView(int v) {
        eng.FindObjectOfType<Main>()->viewList->SelView(v);
        Frames(40);
    }

    engine::Engine eng;
    engine::NullRenderer nullRenderer;
};

// ---- contrast ----

bool Contains(const Node& n, Vec2 p) {
    Vec2 c[4];
    n.GetWorldCorners(c);
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

Color Over(Color top, Color under) {
    const float a = top.a;
    return Color{top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

// The colour a graphic paints at screen point p, or nothing (alpha 0). Gradients give
// their darker or lighter end, as asked, so a label is measured against the worse one.
Color PaintAt(const Node& n, Vec2 p, bool topEnd) {
    Color none{0, 0, 0, 0};
    for (auto& comp : n.components()) {
        if (auto* img = dynamic_cast<engine::Image*>(comp.get())) {
            if (!img->enabled() || !Contains(n, p)) continue;
            Color c = img->color() * img->tint();
            // A gradient is drawn only on square cards.
            if (topEnd && img->topColor.a > 0 && img->cornerRadius <= 0) c = img->topColor * img->tint();
            return c;
        }
        if (auto* poly = dynamic_cast<engine::PolygonGraphic*>(comp.get())) {
            if (!poly->enabled()) continue;
            Vec2 local = n.InverseTransformPoint(p);
            Color hit = none;
            const engine::Rect r = n.rect();
            for (auto& q : poly->polys) {
                if (q.outline > 0) continue;
                std::vector<Vec2> pts;
                for (Vec2 v : q.points) pts.push_back(poly->scaleToRect ? r.min() + Vec2::Scale(v, r.size()) : v);
                engine::PolygonGraphic probe;
                probe.polys = {{pts, q.color, 0}};
                if (probe.ContainsLocal(local)) hit = q.color * poly->color() * poly->tint();
            }
            if (hit.a > 0) return hit;
        }
    }
    return none;
}

float GroupAlpha(const Node* n) {
    float a = 1;
    for (; n; n = n->parent())
        if (auto* g = n->GetComponent<engine::AlphaGroup>()) a *= g->alpha();
    return a;
}

struct Label {
    std::string path;
    std::string text;
    float ratio = 0, need = 0;
};

std::string PathOf(const Node* n) {
    std::string p;
    for (; n; n = n->parent()) p = n->name() + (p.empty() ? "" : "/" + p);
    return p;
}

// The colours a label's markup paints besides its own.
std::vector<Color> MarkupColours(const std::string& s) {
    std::vector<Color> out;
    for (size_t at = s.find("<color=#"); at != std::string::npos; at = s.find("<color=#", at + 1))
        out.push_back(Color::Hex(static_cast<uint32_t>(std::stoul(s.substr(at + 8, 6), nullptr, 16))));
    return out;
}

// Every shown label of the loaded trees with the contrast it has against what is drawn
// behind its centre (everything drawn before it, in draw order, composited).
std::vector<Label> MeasureLabels(engine::Engine& eng) {
    std::vector<Label> out;
    std::vector<const Node*> order;
    std::function<void(const Node*)> walk = [&](const Node* n) {
        if (!n->activeSelf() || GroupAlpha(n) <= 0.01f) return;
        order.push_back(n);
        for (auto& c : n->children()) walk(c.get());
    };
    for (Node* r : eng.SortedRoots())
        if (r->name().rfind("Ads", 0) != 0) walk(r);  // the advert networks draw their own
    for (size_t i = 0; i < order.size(); ++i) {
        const Node* n = order[i];
        auto* t = n->GetComponent<engine::Text>();
        if (!t || !t->enabled() || engine::Text::StripMarkup(t->text()).find_first_not_of(" ") == std::string::npos) continue;
        // A control that cannot be used is exempt from the contrast rule, as WCAG has it.
        if (auto* b = n->GetComponentInParent<engine::Button>(); b && !b->IsInteractable()) continue;
        Vec2 c[4];
        n->GetWorldCorners(c);
        const Vec2 centre = (c[0] + c[2]) * 0.5f;
        float worst = 100;
        for (bool topEnd : {false, true}) {
            Color bg{0, 0, 0, 1};
            for (size_t k = 0; k < i; ++k) {
                Color paint = PaintAt(*order[k], centre, topEnd);
                paint.a *= GroupAlpha(order[k]);
                if (paint.a > 0) bg = Over(paint, bg);
            }
            std::vector<Color> inks = MarkupColours(t->text());
            inks.push_back(t->color() * t->tint());
            for (Color ink : inks) worst = std::min(worst, palette::Contrast(Over(ink, bg), bg));
        }
        const bool large = t->fontSize >= 48 || (t->bold && t->fontSize >= 37.3f);
        out.push_back({PathOf(n), t->text(), worst, large ? 3.0f : 4.5f});
    }
    return out;
}

std::string Failures(const std::vector<Label>& labels) {
    std::ostringstream s;
    for (auto& l : labels)
        if (l.ratio + 0.005f < l.need) s << l.path << " \"" << l.text << "\" " << l.ratio << ":1 < " << l.need << ":1\n";
    return s.str();
}

TEST(Palette, ContrastFollowsTheWcagDefinition) {
    EXPECT_NEAR(palette::Contrast(Color::White(), Color::Black()), 21.0f, 0.01f);
    EXPECT_NEAR(palette::Contrast(Color::Hex(0x777777), Color::White()), 4.48f, 0.01f);
    EXPECT_NEAR(palette::Contrast(Color::White(), Color::Hex(0xE69F00)), 2.25f, 0.01f);  // the old amber buttons
    // Labels on amber are dark, on deep faces white.
    EXPECT_EQ(palette::TextOn(palette::Colour(palette::kWarm)), palette::Colour(palette::Ink::Ink));
    EXPECT_EQ(palette::TextOn(palette::Colour(palette::kGo)), palette::Colour(palette::Ink::White));
}

TEST_F(LooksTest, EveryLabelOfEveryScreenAndPanelStandsOutFromItsBackground) {
    Global::Instance().Init();
    Global::Instance().SetSelBundle(0);  // its entry shows the "last played" badge
    Global::Instance().SetSelPack(0);
    StartMain("EN");
    std::string faults;
    int measured = 0;
    auto check = [&](const std::string& where) {
        auto labels = MeasureLabels(eng);
        measured += static_cast<int>(labels.size());
        std::string f = Failures(labels);
        if (!f.empty()) faults += "[" + where + "]\n" + f;
    };
    for (int v : {0, 1, 2}) {
        ShowView(v);
        check("view " + std::to_string(v));
    }
    for (const std::string& p : PanelNames()) {
        if (!Open(p)) continue;
        check(p);
        Close(p);
    }
    PlayFirstLevel();
    check("game");
    for (const bool mine : {false, true}) {
        ShowMake(mine);
        check(mine ? "make mine" : "make");
    }
    EXPECT_GT(measured, 60);
    EXPECT_EQ(faults, "");
}

#if TESSERA_HAVE_BACKENDS
// Every label measured from what was drawn, not from the palette: in the label's box the
// background is the commonest colour, the ink the pixel nearest the label's own colour (its
// glyphs' cores), so whatever is drawn over the words (a shade on a taken day) counts.
// Under an open panel only the panel is measured: the screen lies under the modal mask.
std::string PixelFaults(engine::Engine& eng, engine::backends::SdlRenderer& r, const std::string& where,
                        const Node* only = nullptr) {
    eng.Render(true);
    std::vector<uint32_t> px;
    if (!r.ReadPixels(px)) return "no pixels\n";
    auto colourAt = [&](int x, int y) {
        const uint32_t v = px[static_cast<size_t>(y) * 750 + static_cast<size_t>(x)];
        return Color{static_cast<float>((v >> 16) & 0xFF) / 255, static_cast<float>((v >> 8) & 0xFF) / 255,
                     static_cast<float>(v & 0xFF) / 255, 1};
    };
    std::ostringstream s;
    std::function<void(const Node*)> walk = [&](const Node* n) {
        if (!n->activeSelf() || GroupAlpha(n) <= 0.99f) return;
        for (auto& c : n->children()) walk(c.get());
        auto* t = n->GetComponent<engine::Text>();
        if (!t || !t->enabled() || engine::Text::StripMarkup(t->text()).find_first_not_of(" ") == std::string::npos) return;
        if (auto* b = n->GetComponentInParent<engine::Button>(); b && !b->IsInteractable()) return;
        if (!MarkupColours(t->text()).empty()) return;  // several inks: the palette test has them
        Vec2 c[4];
        n->GetWorldCorners(c);
        const int x0 = std::max(0, static_cast<int>(std::min(c[0].x, c[2].x))), x1 = std::min(749, static_cast<int>(std::max(c[0].x, c[2].x)));
        const int y0 = std::max(0, 1333 - static_cast<int>(std::max(c[0].y, c[2].y))), y1 = std::min(1333, 1333 - static_cast<int>(std::min(c[0].y, c[2].y)));
        if (x1 - x0 < 4 || y1 - y0 < 4) return;
        std::map<uint32_t, int> counts;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) ++counts[px[static_cast<size_t>(y) * 750 + static_cast<size_t>(x)] & 0xF0F0F0];
        uint32_t mode = 0;
        int most = 0;
        for (auto& [k, v] : counts)
            if (v > most) most = v, mode = k;
        Color bg{};
        int bx = x0, by = y0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if ((px[static_cast<size_t>(y) * 750 + static_cast<size_t>(x)] & 0xF0F0F0) == mode) bx = x, by = y;
        bg = colourAt(bx, by);
        const Color want = t->color() * t->tint();
        float nearest = 1e9f;
        Color ink = bg;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Color p = colourAt(x, y);
                const float d = std::fabs(p.r - want.r) + std::fabs(p.g - want.g) + std::fabs(p.b - want.b);
                if (d < nearest) nearest = d, ink = p;
            }
        const float ratio = palette::Contrast(ink, bg);
        const bool large = t->fontSize >= 48 || (t->bold && t->fontSize >= 37.3f);
        if (ratio + 0.005f < (large ? 3.0f : 4.5f))
            s << "[" << where << "] " << PathOf(n) << " \"" << t->text() << "\" " << ratio << ":1\n";
    };
    if (only) walk(only);
    else
        for (Node* root : eng.SortedRoots())
            if (root->name().rfind("Ads", 0) != 0) walk(root);
    return s.str();
}

// Taken sign-in days read "Day N" and "+N" at 2.1:1 and 2.9:1 under their shade once: measured
// from the screen, every label of the menus, the panels and the game stands out.
TEST_F(LooksTest, EveryLabelStandsOutOnTheScreenAsDrawn) {
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
    ASSERT_TRUE(renderer);
    eng.SetRenderer(renderer.get());
    Global& g = Global::Instance();
    g.Init();
    g.SetSignCnt(3);  // three days taken in this cycle
    StartMain("EN");
    std::string faults;
    for (int v : {0, 1, 2}) {
        ShowView(v);
        faults += PixelFaults(eng, *renderer, "view " + std::to_string(v));
    }
    for (const std::string& p : PanelNames()) {
        Node* panel = Open(p);
        if (!panel) continue;
        faults += PixelFaults(eng, *renderer, p, panel);
        Close(p);
    }
    PlayFirstLevel();
    faults += PixelFaults(eng, *renderer, "game");
    for (const bool mine : {false, true}) {
        ShowMake(mine);
        faults += PixelFaults(eng, *renderer, mine ? "make mine" : "make");
    }
    eng.SetRenderer(&nullRenderer);
    EXPECT_EQ(faults, "");
}

// ---- words in their boxes ----

// Lines once broke a panel's message well short of the panel ("Go on with / it?"): every
// wrapped text of a panel spans the card less its margins, and in every language every
// label of every panel stays inside its box (a wrapped one within its height).
TEST_F(LooksTest, PanelMessagesSpanTheirPanelAndEveryLabelFitsInEveryLanguage) {
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
    ASSERT_TRUE(renderer);
    if (!renderer->Metrics()) GTEST_SKIP() << "no fonts in this build";
    eng.SetRenderer(renderer.get());
    Global::Instance().Init();
    StartMain("EN");
    const float margin = app::framework_ui::DefaultLook().cardMargin;
    std::string faults;
    int wrapped = 0;
    for (const char* lang : {"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO", "PL", "PT", "RU", "ES", "TH", "TR", "UK",
                             "VI", "AR"}) {
        SetLang(lang);
        for (const std::string& p : PanelNames()) {
            // Laid out and filled in at once; the show effect only scales the card.
            GuiManager::Instance()->ShowUi(p);
            Frames(3);
            Node* panel = GuiManager::Instance()->GetPanelNode(p);
            if (!panel) continue;
            const float inner = panel->RectSize().x - 2 * margin;
            std::function<void(const Node*)> walk = [&](const Node* n) {
                if (!n->activeSelf()) return;
                auto* t = n->GetComponent<engine::Text>();
                if (t && !engine::Text::StripMarkup(t->text()).empty()) {
                    const engine::Vec2 box = n->RectSize();
                    std::ostringstream f;
                    if (t->wrap) {
                        ++wrapped;
                        if (box.x + 0.5f < inner) f << "narrower than its panel: " << box.x << " < " << inner;
                        else if (t->preferredHeight() > box.y + 0.5f) f << "lines " << t->preferredHeight() << " > " << box.y;
                    } else if (t->preferredWidth() > box.x + 0.5f) {
                        f << "width " << t->preferredWidth() << " > " << box.x;
                    }
                    if (!f.str().empty()) faults += std::string("[") + lang + "] " + PathOf(n) + " \"" + t->text() + "\" " + f.str() + "\n";
                }
                for (auto& c : n->children()) walk(c.get());
            };
            walk(panel);
            Close(p);
        }
    }
    eng.SetRenderer(&nullRenderer);
    EXPECT_GT(wrapped, 18 * 4);  // the messages were looked at
    EXPECT_EQ(faults, "");
}

// The Make screen is dense (a row of five tools, steppers, the verdict in words), and the main
// screen's row of buttons took its entry: in every language every label of both, and every
// verdict the answer check can say, stays inside its box.
TEST_F(LooksTest, TheMakeScreenAndTheMenuButtonsFitInEveryLanguage) {
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto renderer = engine::backends::SdlRenderer::Offscreen(750, 1334);
    ASSERT_TRUE(renderer);
    if (!renderer->Metrics()) GTEST_SKIP() << "no fonts in this build";
    eng.SetRenderer(renderer.get());
    Global::Instance().Init();
    std::string faults;
    int measured = 0;
    auto walkFrom = [&](const Node* root, const std::string& lang) {
        std::function<void(const Node*)> walk = [&](const Node* n) {
            if (!n->activeSelf()) return;
            auto* t = n->GetComponent<engine::Text>();
            if (t && !t->wrap && !engine::Text::StripMarkup(t->text()).empty()) {
                ++measured;
                if (t->preferredWidth() > n->RectSize().x + 0.5f)
                    faults += "[" + lang + "] " + PathOf(n) + " \"" + t->text() + "\" width " +
                              std::to_string(t->preferredWidth()) + " > " + std::to_string(n->RectSize().x) + "\n";
            }
            for (auto& c : n->children()) walk(c.get());
        };
        walk(root);
    };
    const char* verdicts[] = {"MakeAnswerOne", "MakeAnswerMany", "MakeAnswerNone", "MakeUnpainted", "MakeNoCells",
                              "MakeTooHard", "MakeCutting", "MakeCutFailed"};
    for (const char* lang : {"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO", "PL", "PT", "RU", "ES", "TH", "TR", "UK",
                             "VI", "AR"}) {
        StartMain(lang);
        walkFrom(eng.FindObjectOfType<Main>()->node()->Find("Buttons"), lang);
        for (const bool mine : {false, true}) {
            ShowMake(mine);
            MakeScreen* make = eng.FindObjectOfType<MakeScreen>();
            if (!mine) {
                // The widest layout name and size labels, and each verdict in turn.
                maker::Workshop::Instance().New({LevelData::LevelType::Hexagon, false}, 10, 10);
                Frames(3);
                Tovrel::I18NText* answer = make->textAnswer.get();
                ASSERT_NE(answer, nullptr);
                for (const char* v : verdicts) {
                    answer->langParams = {"100+"};
                    answer->SetLangKey(v);
                    Frames(2);
                    walkFrom(answer->node(), lang);
                }
            }
            walkFrom(make->node(), lang);
        }
    }
    eng.SetRenderer(&nullRenderer);
    EXPECT_GT(measured, 18 * 30);
    EXPECT_EQ(faults, "");
}
#endif

// ---- mirroring ----

struct Placed {
    float x;       // the centre on screen
    float width;
};

// Where every shown node of a tree sits, by its path inside the tree.
std::map<std::string, Placed> Places(const Node& root) {
    std::map<std::string, Placed> out;
    std::function<void(const Node*, const std::string&)> walk = [&](const Node* n, const std::string& path) {
        if (!n->activeSelf() || n->GetComponent<Tovrel::KeepLeftToRight>()) return;
        Vec2 c[4];
        n->GetWorldCorners(c);
        out[path] = {(c[0].x + c[2].x) * 0.5f, std::fabs(c[2].x - c[0].x)};
        for (auto& ch : n->children()) walk(ch.get(), path + "/" + ch->name());
    };
    walk(&root, root.name());
    return out;
}

// Every node's centre in Arabic is the English centre seen in a mirror (x -> 750 - x).
std::string MirrorFaults(const std::map<std::string, Placed>& en, const std::map<std::string, Placed>& ar) {
    std::ostringstream s;
    for (auto& [path, p] : en) {
        auto it = ar.find(path);
        if (it == ar.end()) continue;
        const float want = engine::Engine::kDesignWidth - p.x;
        if (std::fabs(it->second.x - want) > 1.5f || std::fabs(it->second.width - p.width) > 1.5f)
            s << path << ": x " << it->second.x << " in Arabic, " << want << " mirrored from English\n";
    }
    return s.str();
}

TEST_F(LooksTest, InArabicEveryPanelAndScreenIsTheEnglishOneInAMirror) {
    Global::Instance().Init();
    StartMain("EN");
    const std::vector<std::string> panels = PanelNames();
    std::map<std::string, std::map<std::string, Placed>> en;
    auto snapshot = [&](std::map<std::string, std::map<std::string, Placed>>& into) {
        // The same experience bar each time: the result panel adds to it.
        Global::Instance().SetExperience(1);
        eng.FindObjectOfType<Main>()->UpdateView();
        for (int v : {0, 2}) {
            ShowView(v);
            into["Main" + std::to_string(v)] = Places(*eng.FindObjectOfType<Main>()->node());
        }
        for (const std::string& p : panels)
            if (Node* n = Open(p)) {
                into[p] = Places(*n);
                Close(p);
            }
    };
    snapshot(en);
    for (const bool mine : {false, true}) {
        ShowMake(mine);
        en[mine ? "MakeMine" : "Make"] = Places(*eng.FindObjectOfType<MakeScreen>()->node());
    }
    StartMain("EN");
    SetLang("AR");
    std::map<std::string, std::map<std::string, Placed>> ar;
    snapshot(ar);
    for (const bool mine : {false, true}) {
        ShowMake(mine);
        ar[mine ? "MakeMine" : "Make"] = Places(*eng.FindObjectOfType<MakeScreen>()->node());
    }
    StartMain("AR");
    EXPECT_GE(ar.size(), panels.size());
    for (auto& [name, places] : en) {
        EXPECT_EQ(MirrorFaults(places, ar[name]), "") << name;
        EXPECT_GT(places.size(), 3u) << name;
    }
    // Changing back turns the open screen round again.
    SetLang("EN");
    Global::Instance().SetExperience(1);
    eng.FindObjectOfType<Main>()->UpdateView();
    ShowView(0);
    auto back = Places(*eng.FindObjectOfType<Main>()->node());
    for (auto& [path, p] : en["Main0"]) {
        if (back.count(path)) {
            EXPECT_NEAR(back[path].x, p.x, 1.5f) << path;
        }
    }
}

TEST_F(LooksTest, ArrowsPointTheOtherWayAndTheBoardKeepsItsLayoutInArabic) {
    Global::Instance().Init();
    StartMain("AR");
    ShowView(1);
    Node* arrow = eng.FindObjectOfType<Main>()->node()->FindDeep("Arrow");
    ASSERT_NE(arrow, nullptr);
    // The back arrow's tip is on the side away from the label: right of the pill's centre in Arabic.
    auto* g = arrow->GetComponent<engine::PolygonGraphic>();
    float tipX = 0;
    for (Vec2 p : g->polys[0].points) tipX = std::max(tipX, p.x);
    EXPECT_NEAR(tipX, 1.0f, 1e-4f);
    EXPECT_GT(arrow->position().x, arrow->parent()->position().x);

    PlayFirstLevel();
    ASSERT_NE(eng.FindObjectOfType<Game>(), nullptr);
    Node* game = eng.FindObjectOfType<Game>()->node();
    Node* back = game->FindDeep("BtnBack");
    Node* next = game->FindDeep("BtnNextLv");
    ASSERT_TRUE(back && next);
    EXPECT_GT(back->position().x, 375);  // top right
    EXPECT_LT(next->position().x, 375);  // bottom left
    Node* arena = game->FindDeep("Arena");
    ASSERT_TRUE(arena && arena->Find("grid_container"));
    const auto before = Places(*arena->Find("grid_container"));
    SetLang("EN");
    EXPECT_LT(game->FindDeep("BtnBack")->position().x, 375);
    EXPECT_EQ(arena->Find("grid_container")->position().x, before.begin()->second.x);
}

// ---- the "last played" badge ----

#if TESSERA_HAVE_BACKENDS
TEST_F(LooksTest, BundleNamesStayClearOfTheLastPlayedBadgeInEveryLanguage) {
    ASSERT_TRUE(engine::backends::InitSdlVideo(true));
    auto sdl = engine::backends::SdlRenderer::Offscreen(375, 667);
    ASSERT_TRUE(sdl);
    eng.SetRenderer(sdl.get());
    Global::Instance().Init();
    StartMain("EN");
    const std::vector<std::string> langs{"EN", "CN", "TW", "FR", "DE", "ID", "IT", "JA", "KO",
                                         "PL", "PT", "RU", "ES", "TH", "TR", "UK", "VI", "AR"};
    int bundles = 0;
    for (const std::string& lang : langs) {
        SetLang(lang);
        // Each bundle in turn is the last played one.
        for (int b = 0;; ++b) {
            Global::Instance().SetSelBundle(b);
            eng.FindObjectOfType<BundleView>()->UpdateView();
            Frames(2);
            Node* item = eng.FindObjectOfType<Main>()->node()->FindDeep("Bundle_" + std::to_string(b));
            if (!item) break;
            bundles = std::max(bundles, b + 1);
            Node* badge = item->FindDeep("Recent");
            Node* name = item->FindDeep("TextBundle");
            ASSERT_TRUE(badge && name && badge->activeInHierarchy()) << lang << " " << b << " sel " << Global::Instance().SelBundle() << " " << PathOf(item);
            auto* t = name->GetComponent<engine::Text>();
            // The name as drawn: its measured width at the side it is aligned to, a line high.
            Vec2 c[4];
            name->GetWorldCorners(c);
            const float w = t->preferredWidth();
            const bool right = static_cast<int>(t->alignment) % 3 == 2;
            const float x0 = right ? c[2].x - w : c[0].x, x1 = right ? c[2].x : c[0].x + w;
            const float cy = (c[0].y + c[2].y) * 0.5f, h = t->fontSize * 0.6f;
            Vec2 d[4];
            badge->GetWorldCorners(d);
            const bool apart = x1 <= d[0].x || x0 >= d[2].x || cy - h >= d[2].y || cy + h <= d[0].y;
            EXPECT_TRUE(apart) << lang << " " << t->text() << ": name " << x0 << ".." << x1 << " badge " << d[0].x << ".." << d[2].x;
            // And it stays on its card.
            Vec2 card[4];
            item->GetWorldCorners(card);
            EXPECT_GE(x0, card[0].x) << lang << " " << t->text();
            EXPECT_LE(x1, card[2].x) << lang << " " << t->text();
        }
    }
    EXPECT_GE(bundles, 5);
    eng.SetRenderer(&nullRenderer);
}
#endif

}  // namespace

namespace {

// ---- where the player is ----

TEST_F(LooksTest, TheScreensSayWhichBoardLevelAndLanguageThePlayerIsIn) {
    WriteSave(R"({"lang":"DE","lastLevelSave":{"bundle":1,"pack":0,"level":2,"shapes":[]}})");
    Global::Instance().Init();
    StartMain("DE");
    // The offer to continue names its level as the lists do.
    Node* cont = Open("ContinuePanel");
    ASSERT_NE(cont, nullptr);
    const std::string bundle = Tovrel::I18N::Instance()->GetValue(LevelDataManager::Instance()->GetBundleInfo(1).bundleName);
    EXPECT_EQ(cont->FindDeep("TextLevelName")->GetComponent<engine::Text>()->text(), bundle + "  1-3");
    Close("ContinuePanel");
    // The language panel marks the language in use, and only that one.
    Node* langs = Open("LanguagePanel");
    ASSERT_NE(langs, nullptr);
    int marked = 0;
    for (auto& b : langs->Find("List")->children()) {
        const bool on = b->Find("Check")->activeSelf();
        marked += on;
        EXPECT_EQ(on, b->name() == "Lang_DE") << b->name();
        EXPECT_EQ(b->GetComponent<engine::Image>()->color() == palette::Colour(palette::kGo), on) << b->name();
    }
    EXPECT_EQ(marked, 1);
    Close("LanguagePanel");
    // The game screen shows the bundle's picture beside "1-1".
    PlayFirstLevel();
    Game* game = eng.FindObjectOfType<Game>();
    Node* pic = game->node()->FindDeep("ImageBundle");
    ASSERT_TRUE(pic && pic->activeInHierarchy());
    ASSERT_FALSE(game->bundleTypes.empty());
    EXPECT_EQ(pic->GetComponent<engine::Image>()->sprite, game->bundleTypes[0]);
    EXPECT_EQ(game->textLevel->text(), "1-1");
}

}  // namespace
