/*
 * Builds the demo scene as three root trees: the translations, the canvas with its labels, tile
 * and buttons, and the panel manager with its mask and tip. DemoIntro registers the panel template
 * once the scene starts, and the panel button later opens it by name. Button callbacks outlive the
 * building function, so they hold weak references, shared state or copies, and look up the manager
 * at each tap. Label and Pill make the texts and buttons for both the canvas and the panel.
 */
#include "app/scenes/Demo.h"

#include <cmath>

#include "app/templates/FrameworkTemplates.h"
#include "engine/Components.h"
#include "engine/Tween.h"
#include "framework/Palette.h"
#include "framework/GuiManager.h"
#include "framework/PanelBase.h"
#include "i18n/I18N.h"
#include "platform/Log.h"

namespace app {

using engine::Color;
using engine::Node;
using engine::Vec2;

namespace demo {
// The demo's colours and text sizes: the game's palette and type scale.
using palette::Colour;
using palette::Ink;
const Color kBgBottom = Colour(Ink::ScreenBottom);
const Color kBgTop = Colour(Ink::ScreenTop);
const Color kAccent = Colour(palette::kAccent);
const Color kCard = Colour(Ink::Card);
const Color kInk = Colour(Ink::Ink);
const Color kTile = Colour(Ink::Orange);
constexpr float kSmall = palette::kTextSmall, kMedium = palette::kTextMedium, kLarge = palette::kTextLarge;
}  // namespace demo

// One row per key, one column per language. A plain comma parts the columns, so the texts hold
// none of their own (the Chinese one uses full-width punctuation). {0} takes the first parameter.
// The scene uses the table twice: as the I18N component's asset and read directly for its labels.
const char* const kDemoTable =
    "Key,EN,CN,AR,TH\n"
    "greeting,Hello! You have <color=#F0E442>{0}</color> coins,你好！你有 <color=#F0E442>{0}</color> 枚金币,"
    "مرحبا! لديك <color=#F0E442>{0}</color> قطعة نقدية,สวัสดี! คุณมี <color=#F0E442>{0}</color> เหรียญ\n"
    "taps,Taps: {0},点击：{0},النقرات: {0},แตะ: {0}\n";

namespace {

// Declared ahead because DemoIntro uses it before its definition below.
engine::NodeTemplate DemoPanelTemplate();

// Registers the demo's panel with whichever panel manager lives (the demo's own, or one a
// scene before it left running), and brings the tile in with a back-out scale: the one
// animation of the idle screen.
class DemoIntro : public engine::ComponentT<DemoIntro> {
public:
    void Start() override {
        if (Tovrel::GuiManager::Exists()) {
            auto* gm = Tovrel::GuiManager::Instance();
            bool known = false;
            // A manager that outlives a scene may already hold the panel, so the name is looked
            // for first to keep it from being registered twice. A registration may have no
            // template, hence the test before name().
            for (auto& r : gm->registrations()) known |= r.tmpl && r.tmpl->name() == "DemoPanel";
            if (!known) gm->AddRegistration({DemoPanelTemplate(), true, ""});
        }
        if (Node* hex = node()->Find("Hexagon")) {
            // The tile starts at a fifth of its size, 44 of 220 units, and grows to full size in
            // half a second, passing it slightly before it settles.
            hex->SetLocalScale({0.2f, 0.2f, 1});
            engine::tween::Scale(hex, engine::Vec3{1, 1, 1}, 0.5f)->SetEase(engine::Ease::OutBack);
        }
    }
};

// The tile follows a dragging pointer; the drop is logged, so a script can tell that real
// pointer events arrived.
class DemoDrag : public engine::ComponentT<DemoDrag>, public engine::IBeginDragHandler, public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Keeps the offset from pointer to tile, so the tile does not jump to the pointer. A tile at
    // (0, 340) grabbed at (30, 350) gives (-30, -10); with the pointer at (100, 200) it then sits
    // at (70, 190).
    void OnBeginDrag(const engine::PointerEvent& e) override { grab_ = node()->anchoredPosition() - e.position; }
    void OnDrag(const engine::PointerEvent& e) override { node()->SetAnchoredPosition(e.position + grab_); }
    void OnEndDrag(const engine::PointerEvent& e) override {
        // Applies the release position too, so the tile ends where the pointer did even if no drag
        // event reported that point.
        OnDrag(e);
        platform::Log::Info("[Demo] hexagon dropped at " + std::to_string(static_cast<int>(e.position.x)) + " " +
                            std::to_string(static_cast<int>(e.position.y)) + " by pointer " + std::to_string(e.pointerId));
    }

private:
    Vec2 grab_;
};

Node* Label(Node* parent, const std::string& name, const std::string& text, float size, Vec2 pos, Vec2 box,
            Color color = Color::White()) {
    return framework_ui::AddLabel(parent, name, text, size, pos, box, color);
}

// A button with round ends: the corner radius is half the height, so a 96 high pill gets 48. Its
// text is a child named "Label", which BuildDemoScene finds by that name.
Node* Pill(Node* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size, Color color) {
    Node* n = parent->CreateChild(name);
    n->SetAnchoredPosition(pos);
    n->SetSizeDelta(size);
    auto* img = n->AddComponent<engine::Image>();
    img->SetColor(color);
    img->cornerRadius = size.y / 2;
    img->shadow = 6;
    n->AddComponent<engine::Button>();
    Label(n, "Label", text, demo::kMedium, {0, 0}, size);
    return n;
}

// A pointy-top hexagon in 0..1 units of its rect, a lighter inner face for the top edge look.
std::vector<engine::PolygonGraphic::Poly> Hexagon(Color c) {
    // Corners run counterclockwise from the top in steps of 60 degrees. With r = 0.5 the first is
    // (0.5, 1) and the second about (0.07, 0.75).
    auto ring = [](float r) {
        std::vector<Vec2> p;
        for (int k = 0; k < 6; ++k) {
            float a = (90.0f + 60.0f * static_cast<float>(k)) * engine::kDeg2Rad;
            p.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
        }
        return p;
    };
    // Listed from the largest to the smallest, dark to light. On the 220 unit tile the step from
    // 0.5 to 0.46 leaves a dark rim of about 9 units at the corners.
    return {{ring(0.5f), c.Darken(0.35f), 0}, {ring(0.46f), c, 0}, {ring(0.30f), c.Lighten(0.25f), 0}};
}

// Lookup and formatting share one try block: an exception from either is logged and the key itself
// is returned, so a label shows its key instead of stopping the scene.
std::string Translate(const Tovrel::CSVObject& csv, const std::string& lang, const std::string& key,
                      const std::vector<std::string>& params) {
    try {
        return Tovrel::FormatStrict(Tovrel::CSVValueToString(csv.GetVal(lang, key)), params);
    } catch (const std::exception& e) {
        platform::Log::Error("[Demo] no translation " + key + " for " + lang + ": " + e.what());
        return key;
    }
}

engine::NodeTemplate DemoPanelTemplate() {
    // DemoIntro looks for this name among the registrations and the panel button opens the panel
    // by it, so all three must agree.
    auto root = std::make_unique<Node>("DemoPanel");
    root->StretchToParent();
    root->AddComponent<Tovrel::PanelBase>();
    Node* card = root->CreateChild("Card");
    card->SetSizeDelta({600, 520});
    auto* img = card->AddComponent<engine::Image>();
    img->SetColor(demo::kCard);
    img->cornerRadius = 32;
    img->shadow = 14;
    Label(card, "LabTitle", "A panel", demo::kLarge, {0, 180}, {540, 80}, demo::kInk);
    Node* body = Label(card, "LabBody",
                       "It opened with a <color=#D55E00>back-out</color> effect and closes with a back-in one. "
                       "The mask below it takes every tap.",
                       demo::kSmall, {0, 30}, {520, 180}, demo::kInk);
    body->GetComponent<engine::Text>()->wrap = true;
    Pill(card, "BtnClose", "Close", {0, -170}, {260, 88}, demo::kAccent);
    // release() gives up ownership, so the tree is not destroyed when this function returns; the
    // template takes it over.
    return engine::NodeTemplate(root.release());
}

// The manager's own parts: the modal mask and the tip that shows for two seconds.
std::unique_ptr<Node> GuiRoot() {
    auto root = std::make_unique<Node>("GuiManager");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 10;
    root->AddComponent<Tovrel::GuiManager>();  // the demo panel registers in DemoIntro
    Node* mask = root->CreateChild("Mask");
    mask->StretchToParent();
    mask->AddComponent<engine::Image>()->SetColor(demo::Colour(demo::Ink::Mask));
    // Starts inactive, because it covers the whole screen.
    mask->SetActive(false);
    Node* tip = root->CreateChild("TipBg");
    tip->SetAnchoredPosition({0, -185});
    tip->SetSizeDelta({200, 76});
    auto* tipImg = tip->AddComponent<engine::Image>();
    tipImg->SetColor(demo::Colour(demo::Ink::TipBg));
    tipImg->cornerRadius = 38;
    // The tip stays active while it is transparent, so neither its image nor its group may catch
    // taps meant for what lies beneath.
    tipImg->raycastTarget = false;
    auto* group = tip->AddComponent<engine::AlphaGroup>();
    group->SetAlpha(0);
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* ani = tip->AddComponent<engine::Animator>();
    // t runs from 0 to 1 over the clip. In the two-second clip the tip fades in for 0.2 s, stays
    // full until 1.7 s and fades out over the last 0.3 s; t = 0.05 and t = 0.925 both give half
    // alpha.
    auto fade = [](Node& n, float t) {
        float a = t < 0.1f ? t / 0.1f : t > 0.85f ? (1 - t) / 0.15f : 1;
        if (t >= 1) a = 0;
        if (auto* g = n.GetComponent<engine::AlphaGroup>()) g->SetAlpha(engine::Clamp01(a));
    };
    // The default state: it holds the tip transparent until "showTip" is played.
    ani->states.push_back({"idle", 1, false, [](Node& n, float) {
                               if (auto* g = n.GetComponent<engine::AlphaGroup>()) g->SetAlpha(0);
                           }});
    // No transition back: an animator with transitions counts as always playing, and the
    // idle screen would never stop drawing. The clip ends transparent by itself.
    ani->states.push_back({"showTip", 2, false, fade});
    ani->defaultState = "idle";
    Label(tip, "LabTip", "", demo::kSmall, {0, 0}, {160, 60});
    return root;
}

}  // namespace

void BuildDemoScene(std::vector<std::unique_ptr<Node>>& roots) {
    auto i18nRoot = std::make_unique<Node>("I18N");
    auto* i18n = i18nRoot->AddComponent<Tovrel::I18N>();
    i18n->assetLang = kDemoTable;
    i18n->defaultLang = "EN";

    auto canvas = std::make_unique<Node>("Canvas");
    canvas->StretchToParent();
    canvas->AddComponent<DemoIntro>();
    Node* bg = canvas->CreateChild("Background");
    bg->StretchToParent();
    auto* bgImg = bg->AddComponent<engine::Image>();
    bgImg->SetColor(demo::kBgBottom);
    bgImg->topColor = demo::kBgTop;

    Label(canvas.get(), "Title", "Tessera", demo::kLarge + 12, {0, 560}, {700, 90});
    Node* hex = canvas->CreateChild("Hexagon");
    hex->SetAnchoredPosition({0, 340});
    hex->SetSizeDelta({220, 220});
    auto* poly = hex->AddComponent<engine::PolygonGraphic>();
    // The polygon's points lie in 0..1, so they need scaling to the 220 unit rect.
    poly->scaleToRect = true;
    poly->SetPolys(Hexagon(demo::kTile));
    hex->AddComponent<DemoDrag>();

    // The same sentence in four scripts, from the table: Latin, Han, Arabic (right to left,
    // with a number inside), Thai (marks above and below).
    Tovrel::CSVObject table;
    // If reading throws, the assignment never happens: the table stays empty, the error is logged
    // and the rest of the scene is still built.
    try {
        table = Tovrel::CSVReader::Read(kDemoTable);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Demo] table: ") + e.what());
    }
    const char* langs[] = {"EN", "CN", "AR", "TH"};
    for (int k = 0; k < 4; ++k) {
        // The rows sit at 130, 50, -30 and -110; being 70 high and 80 apart, they leave a gap of
        // 10.
        Label(canvas.get(), std::string("Lab") + langs[k], Translate(table, langs[k], "greeting", {"25"}), demo::kMedium,
              {0, 130.0f - 80.0f * static_cast<float>(k)}, {680, 70});
    }

    Node* tapBtn = Pill(canvas.get(), "BtnTap", Translate(table, "EN", "taps", {"0"}), {0, -270}, {380, 96}, demo::kAccent);
    Node* panelBtn = Pill(canvas.get(), "BtnPanel", "Open panel", {0, -390}, {380, 96}, demo::Colour(palette::kGo));
    Node* tipBtn = Pill(canvas.get(), "BtnTip", "Show tip", {0, -510}, {380, 96}, demo::Colour(demo::Ink::ReddishPurple));
    // Renamed before the lookup of "LabTaps" below, which would otherwise find nothing.
    tapBtn->Find("Label")->SetName("LabTaps");

    // Weak, because the callback is kept by the button and must cope with a tile or label that is
    // gone; each is tested at the tap.
    engine::WeakRef<Node> hexRef(hex), tapLabel(tapBtn->Find("LabTaps"));
    // Shared, so the count lives on after this function and copies of the callback raise the same
    // number. It starts at 0, as the label's first text does.
    auto taps = std::make_shared<int>(0);
    tapBtn->GetComponent<engine::Button>()->onClick.AddListener([hexRef, tapLabel, taps, table] {
        ++*taps;
        if (Node* l = tapLabel.get()) l->GetComponent<engine::Text>()->SetText(Translate(table, "EN", "taps", {std::to_string(*taps)}));
        if (Node* h = hexRef.get()) {
            // Running tweens on the tile are ended before its angle is read, so quick taps do not
            // leave two turns pulling at it. From 30 degrees the next turn goes to 60.
            engine::tween::Kill(h, true);
            engine::tween::LocalRotate(h, {0, 0, h->localEulerAngles().z + 30}, 0.4f)->SetEase(engine::Ease::OutBack);
        }
    });
    panelBtn->GetComponent<engine::Button>()->onClick.AddListener([] {
        // Looked up at the tap rather than captured, so the callback holds no pointer to a manager
        // that may have gone.
        if (auto* gm = Tovrel::GuiManager::Instance()) gm->ShowUi("DemoPanel");
    });
    tipBtn->GetComponent<engine::Button>()->onClick.AddListener([] {
        if (auto* gm = Tovrel::GuiManager::Instance()) gm->ShowTip("Tips fit their text 提示");
    });

    // Moving the owners does not move the nodes, so the weak references taken above still point at
    // the same tile and label.
    roots.push_back(std::move(i18nRoot));
    roots.push_back(std::move(canvas));
    roots.push_back(GuiRoot());
}

void RegisterDemoScene(engine::Engine& eng) {
    // The demo takes no scene arguments, so its builder gets the roots alone, unlike
    // BuildGameScene, which also receives SceneArgs.
    eng.RegisterScene(kDemoScene, [](std::vector<std::unique_ptr<Node>>& roots) { BuildDemoScene(roots); });
}

}  // namespace app
