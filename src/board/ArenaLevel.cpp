// The board component: the wiring of its nodes and its drag, and the life of one level on
// the board: set-up with the restore of the level in progress, hints bought with coins, every
// release written to the save, completion with the tiles breaking apart, and the hand-over to
// the result panel. A saved entry that no longer fits the level (the level files changed since)
// is skipped and dropped from the save with a log line; a level the board cannot show ends
// the visit with a tip and the menu, never with a crash.
#include <stdexcept>

#include "audio_fx/SoundManager.h"
#include "board/Arena.h"
#include "rules/Placement.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "engine/Engine.h"
#include "framework/GameTool.h"
#include "framework/GuiManager.h"
#include "i18n/Tips.h"
#include "platform/Log.h"
#include "platform/Random.h"

using engine::Node;

namespace {

constexpr float kResultDelay = 1;
constexpr float kBreakSeconds = 1.5f;

void PlayEffect(const char* name) {
    if (Tovrel::SoundManager::Exists()) Tovrel::SoundManager::Instance()->PlayEffect(name);
}

void SwitchScene(const std::string& name) {
    if (Tovrel::GuiManager::Exists()) {
        Tovrel::GuiManager::Instance()->SwitchScene(name);
        return;
    }
    engine::Engine* eng = engine::Engine::Current();
    if (eng && eng->HasScene(name)) eng->LoadScene(name);
    else platform::Log::Warning("[Arena] there is no scene " + name + " to go back to");
}

}  // namespace

// ---- the tile's break-apart ----

void Tile::Break() {
    Node* n = node();
    if (!n) return;
    const engine::Vec3 p = n->localPosition();
    float a = platform::Random::Range(100.0f, 300.0f);
    const float b = platform::Random::Range(400.0f, 700.0f);
    if (platform::Random::Value() > 0.5f) a = -a;  // to the left
    float s = n->parent() ? n->parent()->localScale().x : 1;
    if (s == 0) s = 1;
    // Every tile of a piece ends at the same height below the piece's origin.
    std::vector<engine::Vec3> points = {p + engine::Vec3{a, b, 0}, p + engine::Vec3{2 * a, 0, 0}, {3 * a, -1300 / s, 0}};
    engine::tween::LocalPath(n, std::move(points), kBreakSeconds)->SetEase(engine::Ease::Linear);
    const float z = platform::Random::Range(600.0f, 800.0f);
    engine::tween::LocalRotate(n, {0, 0, z}, kBreakSeconds, true);
}

// ---- the component ----

Arena::Arena() { WireDrag(); }

Arena::Arena(const Arena& o) : engine::Component(o), ArenaSettings(o) { WireDrag(); }

void Arena::WireDrag() {
    // The drag yields moves; the board applies them.
    drag.play = [this](const Move& m) { return Play(m); };
}

void Arena::RemapReferences(const engine::CloneMap& m) {
    m.Remap(gridContainer);
    m.Remap(shapesContainer);
}

void Arena::Awake() {
    nodes.shapeObjects.clear();
    nodes.hintShapeObjects.clear();
    nodes.gridTiles.clear();
    nodes.InitializeObjectPools(node());
    nodes.InitalizeGridContainers();
}

void Arena::OnPointerDown(const engine::PointerEvent& e) {
    if (!activeLevelData || nodes.shapeObjects.empty() || m_levelCompleted) return;
    drag.OnPointerDown(e);
}

void Arena::OnDrag(const engine::PointerEvent& e) { drag.OnDrag(e); }

void Arena::OnPointerUp(const engine::PointerEvent& e) { drag.OnPointerUp(e); }

bool Arena::Play(const Move& move) {
    if (!activeLevelData || !m_levelSaveData) {
        platform::Log::Warning("[Arena] move " + move.ToString() + " refused: no level is on the board");
        return false;
    }
    const bool drop = move.kind == Move::Kind::Drop;
    bool completed = false;
    {
        // A drop and the completion it makes are one write: no full board is ever saved as a
        // level still in progress.
        Tovrel::DataBase::Batch batch(Global::Instance());
        if (MoveResult r = m_levelSaveData->Play(move); !r) {
            platform::Log::Warning("[Arena] move " + move.ToString() + " refused: " + r.reason);
            return false;
        }
        completed = drop && RecordCompletion();
    }
    Show(move);
    if (completed) ShowCompletion();
    else if (drop && SaveProgress())
        Tovrel::DataBase::NoteShown("shown place " + std::to_string(move.piece) + " " + std::to_string(move.cell.x) + " " +
                                    std::to_string(move.cell.y));
    return true;
}

const std::vector<Move>& Arena::Moves() const {
    static const std::vector<Move> kNone;
    return m_levelSaveData ? m_levelSaveData->board.Moves() : kNone;
}

void Arena::Show(const Move& move) {
    const size_t k = static_cast<size_t>(move.piece);
    ShapeObject* piece = k < nodes.shapeObjects.size() ? nodes.shapeObjects[k].get() : nullptr;
    if (!piece) return;
    switch (move.kind) {
        case Move::Kind::Lift:
            if (auto at = Board().PlacementOf(move.piece))
                if (GridTile* cell = nodes.GetGridTileAt(*at)) nodes.RemoveShapeFromGrid(*piece, *cell);
            break;
        case Move::Kind::Drop: nodes.MoveShapeToGrid(*piece, move.cell); break;
        case Move::Kind::Return:
            // A piece in the tray already (its slot) stays where it is.
            if (piece->isOnGrid || piece->tileContainer->parent() != piece->shapeContainerMarker) nodes.MoveToShapeMarker(*piece, true);
            break;
        case Move::Kind::Hint: DisplayHint(move.piece); break;
        case Move::Kind::Unhint: break;
    }
}

void Arena::SetLevelSave(std::unique_ptr<LevelSaveData> save) {
    m_levelSaveData = std::move(save);
    nodes.Show(m_levelSaveData ? &m_levelSaveData->board : nullptr);
}

// ---- set-up ----

void Arena::Start() {
    try {
        const LevelData* level = levelOverride;
        if (!level) {
            LevelDataManager* catalogue = LevelDataManager::Instance();
            if (!catalogue) throw std::runtime_error("there is no level catalogue");
            level = &catalogue->GetSelLevelInfo();
        }
        SetupLevel(*level);
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[Arena] the level cannot be set up: ") + e.what());
        Clear();
        activeLevelData = nullptr;
        SetLevelSave(nullptr);
        // The player is sent back to the menu with a tip.
        Tovrel::DataBase::ShowTip(Tovrel::tips::Text(Tovrel::tips::kLevelUnavailable));
        SwitchScene("Main");
    }
}

void Arena::SetupLevel(const LevelData& levelData) {
    activeLevelData = &levelData;
    m_levelCompleted = false;
    m_result.reset();
    SetLevelSave(nullptr);
    Clear();
    nodes.CreateGrid(levelData);
    const auto& shapes = levelData.Shapes();
    nodes.SetupShapesContainer(static_cast<int32_t>(shapes.size()));
    nodes.CreateShapes(levelData);

    auto save = endlessPuzzle    ? std::make_unique<LevelSaveData>(*endlessPuzzle)
                : dailyDate.empty() ? std::make_unique<LevelSaveData>()
                                    : std::make_unique<LevelSaveData>(dailyDate);
    if (!SaveProgress()) {
        // A level outside the packs has no progress of its own; the player's is left alone.
        save->board = BoardState();
        save->Bundle = save->Pack = save->Level = -1;
        save->writesThrough = false;
    }

    // The saved moves are applied again against the level: it may have changed since the save.
    for (const BoardState::Refusal& r : save->board.Bind(levelData, *GeometryFor(levelData)))
        platform::Log::Warning("[Arena] level " + levelData.Id() + ": the saved move " + r.move.ToString() + " is refused (" +
                               r.reason + "); it is skipped");
    SetLevelSave(std::move(save));
    // The nodes show what the state now holds.
    const BoardState& board = m_levelSaveData->board;
    for (const auto& [k, cell] : board.Placements()) nodes.MoveShapeToGrid(*nodes.shapeObjects[static_cast<size_t>(k)], cell);
    for (int32_t h : board.Hints()) DisplayHint(h);

    bool completed = false;
    {
        // Opening a level makes it the level in progress, even before a piece is moved. A save
        // of a full board (left by an older version between the last drop and the
        // completion) completes now, the way the last drop would have, in that same write.
        Tovrel::DataBase::Batch batch(Global::Instance());
        if (SaveProgress()) m_levelSaveData->SaveData();
        platform::Log::Info("[Arena] level " + levelData.Id() + " is on the board with " + std::to_string(shapes.size()) + " pieces");
        completed = RecordCompletion();
    }
    if (completed) ShowCompletion();
}

void Arena::Clear() {
    // A piece still held goes with the rest.
    drag.Reset();
    nodes.Clear();
}

// ---- hints ----

void Arena::UseHint() {
    // A finished level sells nothing: the hint would write it back as a level in progress.
    if (!activeLevelData || !m_levelSaveData || m_levelCompleted) return;
    const LevelData::Shape* next = nullptr;
    for (const LevelData::Shape& s : activeLevelData->Shapes())
        if (!m_levelSaveData->hintsPlaced.count(s.index)) {
            next = &s;
            break;
        }
    if (!next) {
        Tovrel::DataBase::ShowTip(Tovrel::tips::Text(Tovrel::tips::kNoMoreHints));
        return;
    }
    Global& store = Global::Instance();
    {
        // The coins spent and the hint bought are one write (the move's own batch joins this one).
        Tovrel::DataBase::Batch batch(store);
        if (!store.UseCoin(store.HintCoin)) return;
        if (!Play(Move::Hint(next->index))) return;
    }
    if (SaveProgress())
        Tovrel::DataBase::NoteShown("shown hint " + std::to_string(next->index) + " coin " + std::to_string(store.Coin()));
}

void Arena::DisplayHint(int32_t shapeIndex) {
    if (!activeLevelData) return;
    const auto& shapes = activeLevelData->Shapes();
    if (shapeIndex < 0 || static_cast<size_t>(shapeIndex) >= shapes.size()) {
        platform::Log::Warning("[Arena] no piece " + std::to_string(shapeIndex) + " to show a hint for");
        return;
    }
    const LevelData::Shape& shape = shapes[static_cast<size_t>(shapeIndex)];
    auto& hint = nodes.hintShapeObjects.emplace_back(nodes.CreateShape(*activeLevelData, shape, false));
    hint->tileContainer->SetName("hint_" + std::to_string(shape.index));
    for (Tile* t : hint->tiles) t->ShowAsHint();
    auto* group = hint->tileContainer->AddComponent<engine::AlphaGroup>();
    UIAnimation* pulse = UIAnimation::Alpha(group, hintMinAlpha, hintMaxAlpha, hintAnimDuration);
    pulse->style = UIAnimation::Style::Custom;
    pulse->animationCurve = hintAnimCurve;
    pulse->loopType = UIAnimation::LoopType::Reverse;
    pulse->startOnFirstFrame = true;
    pulse->Play();
    nodes.MoveShapeToGrid(*hint, shape.Anchor());
}

// ---- completion ----

void Arena::CheckLevelCompleted() {
    if (RecordCompletion()) ShowCompletion();
}

bool Arena::RecordCompletion() {
    if (!activeLevelData || !m_levelSaveData || m_levelCompleted) return false;
    if (static_cast<size_t>(m_levelSaveData->PlacedPosCnt()) < activeLevelData->Shapes().size()) return false;
    m_levelCompleted = true;
    // Everything the level earned is saved now, in one write, before any sound, animation or
    // panel shows it: a stop at any later moment loses none of it.
    if (SaveProgress()) m_result = Global::Instance().CompleteLevel(dailyDate, endlessPuzzle ? &*endlessPuzzle : nullptr);
    else if (!receivedId.empty()) m_result = Global::Instance().CompleteReceived(receivedId);
    return true;
}

void Arena::ShowCompletion() {
    if (m_result) {
        // For the crash checks: the level solved, with the pack counter and experience it left.
        const Global& g = Global::Instance();
        Tovrel::DataBase::NoteShown("shown solved " +
                                    (!receivedId.empty() ? "received " + receivedId
                                     : endlessPuzzle     ? "endless " + std::to_string(endlessPuzzle->bundle) + " " +
                                                               std::to_string(endlessPuzzle->index)
                                     : dailyDate.empty() ? g.GetCurLevelStr() + " pass " +
                                                               std::to_string(g.GetPackUnlockLevelCnt(g.SelBundle(), g.SelPack()))
                                                         : "daily " + dailyDate) +
                                    " exp " + std::to_string(m_result->experienceAfter));
    }
    PlayEffect("success");
    BreakShapes();
    Tovrel::GameTool::Delay(this, kResultDelay, [this] { ShowResult(); });
}

void Arena::BreakShapes() {
    for (auto& piece : nodes.shapeObjects)
        for (Tile* t : piece->tiles)
            if (t) t->Break();
}

void Arena::ClearLevelSaveData() {
    if (!m_levelSaveData || !SaveProgress()) return;
    // A replay starts the pieces again; the hints the player paid for stay with the level.
    if (m_levelSaveData->hintsPlaced.empty()) {
        m_levelSaveData->ClearSave();
        return;
    }
    // Every placed piece goes back as a return move, and the save is written once.
    std::vector<int32_t> placed;
    for (const auto& [k, cell] : m_levelSaveData->placedCellPositions) placed.push_back(k);
    for (int32_t k : placed) m_levelSaveData->board.Apply(Move::Return(k));
    m_levelSaveData->SaveData();
}

void Arena::ShowResult() {
    if (showResult) {
        showResult();
        return;
    }
    if (Tovrel::GuiManager::Exists()) {
        Tovrel::PanelParams params;
        if (m_result) params["result"] = *m_result;
        if (!dailyDate.empty()) params["daily"] = dailyDate;
        if (!receivedId.empty()) params["received"] = receivedId;
        if (endlessPuzzle) {
            params["endless"] = endlessPuzzle->bundle;
            params["endlessIndex"] = static_cast<int>(endlessPuzzle->index);
        }
        Tovrel::GuiManager::Instance()->ShowUi("ResultPanel", std::move(params));
    }
    else platform::Log::Warning("[Arena] the level is complete but there is no panel manager to show the result");
}
