#include "app/scenes/GameScene.h"

#include <algorithm>
#include <charconv>

#include "app/scenes/Catalogue.h"
#include "app/scenes/DailyLevel.h"
#include "app/scenes/EndlessLevel.h"
#include "app/art/Icons.h"
#include "app/art/ScreenParts.h"
#include "app/scenes/ServiceRoots.h"
#include "app/art/TileArt.h"
#include "app/scenes/TutorialHand.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "framework/LayoutDirection.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "screens/Game.h"
#include "screens/ScreenUtil.h"

using engine::Color;
using engine::Node;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

namespace app {

namespace {

// Keeps the level a scene plays from outside the packs alive as long as the scene.
class LevelHolder : public engine::ComponentT<LevelHolder> {
public:
    std::shared_ptr<const LevelData> level;
};

Poly P(std::vector<Vec2> pts, Color c) { return Poly{std::move(pts), c, 0}; }

// A round icon button: a dark disc with a light code-drawn symbol, so it needs no translation.
Node* AddIconButton(Node* parent, const std::string& name, Vec2 pos, std::vector<Poly> symbol, bool pointing = false) {
    Node* b = screens_ui::AddCard(parent, name, pos, {104, 104}, palette::Colour(palette::Ink::Veil), 52, 0);
    b->AddComponent<engine::Button>()->targetGraphic = b->GetComponent<engine::Image>();
    Node* icon = screens_ui::AddPolygon(b, "Icon", {0, 0}, {56, 56}, std::move(symbol));
    icon->GetComponent<engine::PolygonGraphic>()->raycastTarget = false;
    icon->GetComponent<engine::PolygonGraphic>()->mirrorWithLayout = pointing;
    return b;
}

std::vector<Poly> BackSymbol(Color c) {
    return {P({{0.05f, 0.5f}, {0.5f, 0.08f}, {0.5f, 0.92f}}, c), P({{0.45f, 0.38f}, {0.95f, 0.38f}, {0.95f, 0.62f}, {0.45f, 0.62f}}, c)};
}
std::vector<Poly> HomeSymbol(Color c) {
    return {P({{0.5f, 0.95f}, {0.02f, 0.52f}, {0.98f, 0.52f}}, c), P({{0.16f, 0.05f}, {0.84f, 0.05f}, {0.84f, 0.55f}, {0.16f, 0.55f}}, c)};
}
std::vector<Poly> ReplaySymbol(Color c) {
    // Three quarters of a ring, as short convex segments, and the arrow head at its end.
    std::vector<Poly> out;
    const int n = 12;
    for (int i = 0; i < n; ++i) {
        float a0 = 0.5f + 4.7f * float(i) / n, a1 = 0.5f + 4.7f * float(i + 1) / n;
        auto at = [](float a, float r) { return Vec2{0.5f + r * std::cos(a), 0.5f + r * std::sin(a)}; };
        out.push_back(P({at(a0, 0.30f), at(a0, 0.44f), at(a1, 0.44f), at(a1, 0.30f)}, c));
    }
    const float a = 0.5f;
    Vec2 tip{0.5f + 0.37f * std::cos(a) + 0.16f, 0.5f + 0.37f * std::sin(a) - 0.02f};
    out.push_back(P({{0.5f + 0.37f * std::cos(a) - 0.15f, 0.5f + 0.37f * std::sin(a) + 0.12f},
                     {0.5f + 0.37f * std::cos(a) + 0.04f, 0.5f + 0.37f * std::sin(a) - 0.20f}, tip},
                    c));
    return out;
}
std::vector<Poly> HintSymbol(Color c) {
    // A light bulb: the glass and its base.
    std::vector<Vec2> glass;
    for (Vec2 p : screens_ui::CirclePoints(20, 0.34f)) glass.push_back({p.x, p.y + 0.12f});
    return {P(std::move(glass), c), P({{0.36f, 0.06f}, {0.64f, 0.06f}, {0.64f, 0.26f}, {0.36f, 0.26f}}, c)};
}
std::vector<Poly> NextSymbol(Color c) {
    return {P({{0.08f, 0.1f}, {0.72f, 0.5f}, {0.08f, 0.9f}}, c), P({{0.76f, 0.1f}, {0.92f, 0.1f}, {0.92f, 0.9f}, {0.76f, 0.9f}}, c)};
}

// The result of a level from outside the packs: it records no progress, so the result panel
// does not open; this card says the level is done and leads home or to the level again.
Node* AddOutsidePacksResult(Node* root) {
    const auto& c = screens_ui::Colors();
    Node* panel = root->CreateChild("ResultPanel");
    panel->StretchToParent();
    panel->AddComponent<engine::Image>()->SetColor(palette::Colour(palette::Ink::Mask));
    Node* card = screens_ui::AddCard(panel, "Card", {0, 0}, {560, 420}, c.card, 32, 10);
    screens_ui::AddCoinIcon(card, "Star", {0, 110}, 90);
    AddIconButton(card, "BtnReplay", {80, -100}, ReplaySymbol(c.onDark))->GetComponent<engine::Image>()->SetColor(c.go);
    AddIconButton(card, "BtnHome", {-80, -100}, HomeSymbol(c.onDark))->GetComponent<engine::Image>()->SetColor(c.neutral);
    panel->SetActive(false);
    return panel;
}

}  // namespace

const BoardLayout& DefaultBoardLayout() {
    static const BoardLayout layout;
    return layout;
}

void BuildGameScene(std::vector<std::unique_ptr<Node>>& roots, const engine::SceneArgs& args) {
    screens_ui::AddServiceRoots(roots);
    const auto& c = screens_ui::Colors();
    const BoardLayout& L = DefaultBoardLayout();
    const auto& board = tile_art::Palette();

    auto root = std::make_unique<Node>("Game");
    root->StretchToParent();
    root->AddComponent<engine::Canvas>()->sortingOrder = 0;
    // The bars read from the right in a right-to-left language; the board keeps its layout.
    root->AddComponent<Tovrel::LayoutMirror>();
    auto* bg = root->AddComponent<engine::Image>();
    bg->SetColor(board.backgroundBottom);
    bg->topColor = board.backgroundTop;
    bg->raycastTarget = false;

    // The board's node covers the grid area and the tray, so presses anywhere on them reach it.
    Node* boardNode = root->CreateChild("Arena");
    const float height = L.gridArea.y + L.gap + L.tray.y;
    boardNode->SetAnchors({0.5f, 1}, {0.5f, 1});
    boardNode->SetSizeDelta({engine::Engine::kDesignWidth, height});
    boardNode->SetAnchoredPosition({0, -L.gridTop - height * 0.5f});
    boardNode->AddComponent<Tovrel::KeepLeftToRight>();
    auto* hit = boardNode->AddComponent<engine::Image>();
    hit->SetColor(palette::Colour(palette::Ink::Clear));
    Node* grid = boardNode->CreateChild("grid_container");
    grid->SetAnchors({0.5f, 1}, {0.5f, 1});
    grid->SetSizeDelta(L.gridArea);
    grid->SetAnchoredPosition({0, -L.gridArea.y * 0.5f});
    Node* trayBg = screens_ui::AddCard(boardNode, "tray_background", {0, 0}, L.tray + Vec2{20, 20}, Color{1, 1, 1, 0.05f}, 28, 0);
    trayBg->SetAnchors({0.5f, 0}, {0.5f, 0});
    trayBg->SetAnchoredPosition({0, L.tray.y * 0.5f});
    trayBg->GetComponent<engine::Image>()->raycastTarget = false;
    Node* tray = boardNode->CreateChild("shapes_container");
    tray->SetAnchors({0.5f, 0}, {0.5f, 0});
    tray->SetSizeDelta(L.tray);
    tray->SetAnchoredPosition({0, L.tray.y * 0.5f});
    auto* layout = tray->AddComponent<engine::GridLayoutGroup>();
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    layout->padding = L.trayPadding;

    auto* arena = boardNode->AddComponent<Arena>();
    tile_art::InstallTileArt(*arena);
    arena->gridContainer = grid;
    arena->shapesContainer = layout;
    arena->maxCellSize = L.maxCellSize;
    arena->shapesInRow = L.shapesInRow;
    arena->shapePlacementAlpha = L.shapePlacementAlpha;
    arena->hintMinAlpha = L.hintMinAlpha;
    arena->hintMaxAlpha = L.hintMaxAlpha;
    arena->hintAnimDuration = L.hintAnimDuration;
    arena->hintAnimCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    if (const GamePlay* play = std::any_cast<GamePlay>(&args); play && play->level) {
        root->AddComponent<LevelHolder>()->level = play->level;
        arena->levelOverride = play->level.get();
        arena->dailyDate = play->dailyDate;
        arena->endlessPuzzle = play->endless;
        // The puzzle after this one is made while this one is played, so Next opens it at once.
        if (const auto& mark = play->endless; mark && mark->bundle >= 0) {
            const Global& g = Global::Instance();
            if (mark->index == g.EndlessSolved(mark->bundle))
                PrepareEndless(mark->bundle, mark->index + 1, endless::NextSeed(g.EndlessSeed(mark->bundle)));
        }
    }

    // The bar at the top: back, the level name, the coins.
    Node* top = root->CreateChild("TopBar");
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 130});
    top->SetAnchoredPosition({0, 0});
    AddIconButton(top, "BtnBack", {-300, 0}, BackSymbol(c.onDark), true);
    // Which board and which level: the bundle's picture, then "pack-level" beside it.
    Node* pic = screens_ui::AddCard(top, "ImageBundle", {-150, 0}, {72, 72}, c.bundles[0], 18, 0);
    pic->AddComponent<engine::PolygonGraphic>()->scaleToRect = true;
    pic->GetComponent<engine::Image>()->raycastTarget = false;
    // Its box ends short of the coin counter, so a long name never runs under it.
    Node* level = screens_ui::AddText(top, "TextLevel", "", c.large, {16, 0}, {232, 70}, c.onDark, "", engine::TextAnchor::MiddleLeft);
    level->GetComponent<engine::Text>()->bold = true;
    Node* coins = screens_ui::AddCoinCounter(root.get(), screens_ui::kCoinCounterPos);

    // The buttons below the tray.
    Node* bottom = root->CreateChild("BottomBar");
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, 110});
    bottom->SetAnchoredPosition({0, L.buttonsBottom});
    AddIconButton(bottom, "BtnHome", {-270, 0}, HomeSymbol(c.onDark));
    AddIconButton(bottom, "BtnReplay", {-90, 0}, ReplaySymbol(c.onDark));
    Node* hint = AddIconButton(bottom, "BtnHint", {90, 0}, HintSymbol(c.gold));
    // The price on a small gold badge at the button's corner.
    Node* badge = screens_ui::AddCard(hint, "Price", {40, 40}, {64, 36}, c.gold, 18, 0);
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    Node* price = screens_ui::AddText(badge, "TextPrice", platform::FormatInteger(Global::Instance().HintCoin), 24, {0, 0},
                                      {64, 36}, c.ink);
    price->GetComponent<engine::Text>()->bold = true;
    AddIconButton(bottom, "BtnNextLv", {270, 0}, NextSymbol(c.onDark), true);

    // A held piece draws above the bars around the board.
    boardNode->SetAsLastSibling();
    // The first level's lesson, above the board (hidden unless it is due).
    Node* lesson = root->CreateChild(TutorialHand::kNodeName);
    lesson->StretchToParent();
    TutorialHand::BuildHand(lesson);
    lesson->AddComponent<TutorialHand>()->arena = arena;
    // A level from outside the packs has no place in the progress the result panel records.
    // The card is in every scene, hidden, so a script finds "ResultPanel" hidden before a
    // level is done either way.
    Node* outsideResult = AddOutsidePacksResult(root.get());
    engine::WeakRef<Node> outsideResultRef(outsideResult);
    // A daily puzzle has a result of its own kind: the panel pays the day's reward.
    // So has an endless puzzle: its result counts it in the bundle's sequence.
    const bool outsidePacks = arena->levelOverride != nullptr && arena->dailyDate.empty() && !arena->endlessPuzzle;
    engine::WeakRef<Arena> arenaRef(arena);
    arena->showResult = [outsideResultRef, outsidePacks, arenaRef, date = arena->dailyDate, endlessMark = arena->endlessPuzzle] {
        if (!outsidePacks) {
            if (!Tovrel::GuiManager::Exists()) return;
            // The panel shows what the board's completion saved; it records nothing itself.
            Tovrel::PanelParams params;
            if (Arena* a = arenaRef.get(); a && a->Result()) params["result"] = *a->Result();
            if (!date.empty()) params["daily"] = date;
            if (endlessMark) {
                params["endless"] = endlessMark->bundle;
                params["endlessIndex"] = static_cast<int>(endlessMark->index);
            }
            Tovrel::GuiManager::Instance()->ShowUi("ResultPanel", std::move(params));
        } else if (Node* p = outsideResultRef.get()) {
            p->SetActive(true);
        }
    };

    auto* game = root->AddComponent<Game>();
    game->arena = arena;
    game->textLevel = level->GetComponent<engine::Text>();
    if (Node* t = coins->Find("TextCoin")) game->textCoin = t->GetComponent<engine::Text>();
    game->ajustNode = root.get();
    game->imageBundle = pic->GetComponent<engine::Image>();
    game->bundleTypes = screens_ui::BundleTypeSprites();
    {
        engine::WeakRef<Game> g(game);
        screens::WireButton(game, outsideResult->FindDeep("BtnHome"), [g] { g->OnBtnHome(); });
        screens::WireButton(game, outsideResult->FindDeep("BtnReplay"), [g] { g->OnBtnReplay(); });
    }
    roots.push_back(std::move(root));
}

void RegisterGameScene(engine::Engine& eng) {
    eng.RegisterScene(kGameScene, BuildGameScene);
    // The screens open the daily puzzle through here: making its level is the app's part.
    screens::SetDailyOpener([](int64_t day) {
        engine::Engine* e = engine::Engine::Current();
        std::string error;
        if (e && StartDaily(*e, day, error)) return true;
        platform::Log::Error("[Daily] " + (e ? error : std::string("there is no engine")));
        return false;
    });
    screens::SetEndlessPreparer([](int32_t bundle) { PrepareNextEndless(bundle); });
    screens::SetEndlessOpener([](int32_t bundle) {
        engine::Engine* e = engine::Engine::Current();
        std::string error;
        if (e && StartEndless(*e, bundle, error)) return true;
        platform::Log::Error("[Endless] " + (e ? error : std::string("there is no engine")));
        return false;
    });
}

namespace {
bool ParseIndex(std::string_view s, int32_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

void EnsureGameScene(engine::Engine& eng) {
    if (!eng.HasScene(kGameScene)) RegisterGameScene(eng);
}
}  // namespace

bool StartPlay(engine::Engine& eng, const std::string& bundlePackLevel, std::string& error) {
    int32_t idx[3] = {0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = i < 2 ? bundlePackLevel.find('/', start) : bundlePackLevel.size();
        if (end == std::string::npos || !ParseIndex(std::string_view(bundlePackLevel).substr(start, end - start), idx[i])) {
            error = "--play wants BUNDLE/PACK/LEVEL, three indices from 0, not \"" + bundlePackLevel + "\"";
            return false;
        }
        start = end + 1;
    }
    // The scene brings the catalogue; the store loads once the catalogue is there, so the
    // pack counters follow it. No arguments: the catalogue's selection, even from a level text.
    EnsureGameScene(eng);
    eng.LoadScene(kGameScene, engine::SceneArgs{});
    Global& g = Global::Instance();
    g.Init();
    try {
        LevelDataManager* catalogue = LevelDataManager::Instance();
        if (!catalogue) throw std::runtime_error("there is no level catalogue");
        catalogue->GetLevelInfo(idx[0], idx[1], idx[2]).ParseLevelFile();
    } catch (const std::exception& e) {
        error = "--play " + bundlePackLevel + ": " + e.what();
        return false;
    }
    g.m_selBundle = idx[0];
    g.m_selPack = idx[1];
    g.m_selLevel = idx[2];
    g.SaveData();
    return true;
}

bool StartPlayText(engine::Engine& eng, const std::string& levelText, std::string& error) {
    auto level = std::make_shared<LevelData>(levelText, "play-text", 0);
    try {
        level->ParseLevelFile();
        ArenaNodes::CheckLevelPlayable(*level);
    } catch (const std::exception& e) {
        error = std::string("--play-text: ") + e.what();
        return false;
    }
    EnsureGameScene(eng);
    eng.LoadScene(kGameScene, GamePlay{std::move(level), {}, std::nullopt});
    Global::Instance().Init();
    return true;
}

}  // namespace app
