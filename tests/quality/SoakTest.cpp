// A soak of the board: random pointer events from several fingers (presses on pieces, cells
// and anywhere, drags, jumps, releases, cancels, and the odd event of a finger that is not
// down) through the engine's real input, on a shipped level of each geometry, with the board
// checked after every frame: the board state's own invariants hold, the cells and the pieces
// agree on who lies where, the level save in memory and on disk matches the board, and the
// pools and the node tree stay bounded.
// TESSERA_SOAK_EVENTS sets the events per level (bench/soak.sh runs 100,000); a few thousand
// by default.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "../board/DragFixture.h"
#include "platform/Log.h"

namespace {

using engine::Vec2;
using platform::Json;
using playtest::PlayFixture;

// Counts the node itself and everything below it, so a leaf gives 1.
size_t CountNodes(const engine::Node& n) {
    size_t c = 1;
    for (auto& ch : n.children()) c += CountNodes(*ch);
    return c;
}

// The objects of every tile set's four pools together. A set may lack a pool, and the null is
// skipped. OpenLevel takes this as the baseline that Check measures growth against.
size_t PoolObjects(Arena& a) {
    size_t n = 0;
    for (Arena::TileTemplates* t : a.TileSetsInClearOrder())
        for (Tovrel::ObjectPool* p : {t->TilePool(), t->BorderGridTilePool(), t->BlockGridTilePool(), t->EmptyGridTilePool()})
            if (p) n += p->size();
    return n;
}

// A missing file, unreadable JSON or an unknown pack all give an empty list; the size assertion at
// the start of the test turns that into a failure.
std::vector<std::string> PackLevels(const std::string& file, const std::string& pack) {
    std::ifstream in(std::string(TESSERA_SOURCE_DIR) + "/assets/levels/" + file);
    std::stringstream ss;
    ss << in.rdbuf();
    auto doc = platform::json::Parse(ss.str());
    std::vector<std::string> out;
    if (doc && (*doc)[pack].is_array())
        for (auto& t : (*doc)[pack]) out.push_back(t.get<std::string>());
    return out;
}

// Each parameter is a level file and the name of a pack in it. OpenLevel sets the stage and the
// baselines, Check judges the board after a frame, and the test body supplies the random events.
class SoakTest : public PlayFixture, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    static int EventsPerLevel() {
        // Unset, not a number, zero and negative values all end at the default, because atoi gives
        // 0 for text that is no number.
        const char* e = std::getenv("TESSERA_SOAK_EVENTS");
        int n = e ? std::atoi(e) : 0;
        return n > 0 ? n : 3000;
    }

    void OpenLevel() {
        // Frames are drawn (to nowhere), so the redraw's own rules are checked too.
        static engine::NullRenderer renderer;
        // The engine is handed a pointer, so the renderer is static and outlives each fixture that
        // uses it.
        eng.SetRenderer(&renderer);
        // Also called after a completed level, when the old scene still stands. It is destroyed
        // from its topmost node, before the baselines are taken; otherwise its nodes would widen
        // the new level's allowance.
        if (arena) {
            engine::Node* top = arena->node();
            while (top->parent()) top = top->parent();
            engine::Node::Destroy(top);
            Step();
            arena = nullptr;
        }
        Open(levels, kLevel);
        // Taken once per level, not per frame, so that a slow leak adds up against a fixed mark
        // instead of moving it.
        baseNodes = TreeNodes();
        basePool = PoolObjects(*arena);
        maxTiles = 0;
        // The cell count of the largest piece, which scales the growth that Check tolerates.
        for (auto& p : arena->nodes.shapeObjects) maxTiles = std::max(maxTiles, p->shape->cellPositions.size());
    }

    size_t TreeNodes() const {
        size_t n = 0;
        for (auto& r : eng.roots()) n += CountNodes(*r);
        return n;
    }

    // The first broken rule of the board after a frame, or "".
    std::string Check(bool onDisk) {
        Arena& a = *arena;
        if (std::string broken = a.Board().CheckInvariants(); !broken.empty()) return "the board state: " + broken;
        if (std::string broken = eng.CheckRedrawInvariants(); !broken.empty()) return "the redraw: " + broken;
        const Arena::ShapeObject* held = a.drag.activeShapeObject;
        // Filled from the cells, then compared with what each piece says of itself. A piece found
        // in no cell reads as 0.
        std::map<const Arena::ShapeObject*, size_t> covered;
        std::map<const Arena::ShapeObject*, CellPos> anchorCell;
        for (auto& row : a.nodes.gridTiles)
            for (auto& t : row) {
                const Arena::ShapeObject* p = t ? a.nodes.PlacedShape(*t) : nullptr;
                if (!p) continue;
                bool real = false;
                // Only addresses are compared here. A stale pointer is therefore reported before
                // the lines below read through it.
                for (auto& s : a.nodes.shapeObjects) real = real || s.get() == p;
                if (!real) return "a cell holds something that is not a piece of the level";
                if (!t->placeable) return "a piece lies on a cell that is not Normal";
                if (!p->isOnGrid) return "a cell holds a piece that is not on the board";
                if (p == held) return "the held piece is still recorded in a cell";
                ++covered[p];
                // PlacedShapeTilePos tells which of the piece's own cells lies here. The one equal
                // to its first cell is the anchor, the position that the save records.
                if (a.nodes.PlacedShapeTilePos(*t) == p->shape->cellPositions[0]) anchorCell[p] = t->cellPos;
            }
        const auto& saved = a.m_levelSaveData->placedCellPositions;
        for (auto& [index, pos] : saved)
            if (index < 0 || size_t(index) >= a.nodes.shapeObjects.size()) return "the save names no piece";
        for (auto& up : a.nodes.shapeObjects) {
            const Arena::ShapeObject* p = up.get();
            const int32_t index = p->shape->index;
            const std::string which = "piece " + std::to_string(index) + ": ";
            // A held piece is in neither place: it covers no cell and hangs directly under the
            // arena's node. Whether the save still names it is not checked.
            if (p == held) {
                if (covered[p] != 0) return which + "held, yet it covers cells";
                if (p->tileContainer->parent() != a.node()) return which + "held, yet not above the board";
                continue;
            }
            if (p->isOnGrid) {
                // The count must match exactly: a piece of four cells found in three has lost one
                // to another piece or to a faulty clear.
                if (covered[p] != p->shape->cellPositions.size()) return which + "on the board, yet not in all its cells";
                auto s = saved.find(index);
                if (s == saved.end()) return which + "on the board but not in the save";
                if (!(s->second == anchorCell[p])) return which + "the save gives another anchor cell than the board";
                if (p->tileContainer->parent() != a.nodes.gridPlacedShapesContainer) return which + "on the board, yet not in its layer";
            } else {
                if (covered[p] != 0) return which + "in the tray, yet it covers cells";
                if (saved.count(index)) return which + "in the tray but in the save";
            }
        }
        if (!eng.HasPointerDown() && (a.drag.isPointerActive || held)) return "no finger is down, yet the board serves one";
        // The held piece and its preview must come and go together; one without the other is a
        // drag that began or ended halfway.
        if (bool(held) != bool(a.drag.activeShapeObjectPlacement)) return "a preview without a held piece, or the other way round";
        // With a largest piece of 5 cells, the pools may stand 20 objects above the baseline and
        // the tree, on the next line, 38 nodes (6 * 5 + 8).
        if (PoolObjects(a) > basePool + 4 * maxTiles) return "the pools keep growing";
        if (TreeNodes() > baseNodes + 6 * maxTiles + 8) return "the node tree keeps growing";
        if (onDisk) {
            Json disk = Saved();
            // Completing a level clears its saved progress, so the file must hold null then, not
            // the last positions.
            if (a.IsLevelCompleted()) {
                if (!disk.is_null()) return "a completed level is still saved as in progress";
            } else if (disk != a.m_levelSaveData->ToJson()) {
                return "the save file differs from the board's save: " + disk.dump();
            }
        }
        return "";
    }

    // An index from zero, so a pack needs at least eleven levels; the test asserts this before
    // opening one.
    static constexpr int kLevel = 10;
    std::vector<std::string> levels;
    size_t baseNodes = 0, basePool = 0, maxTiles = 0;
};

TEST_P(SoakTest, RandomFingersNeverBreakTheBoard) {
    levels = PackLevels(GetParam().first, GetParam().second);
    ASSERT_GT(levels.size(), size_t(kLevel));
    platform::Log::SetEchoToStderr(false);
    OpenLevel();

    const unsigned seed = 20261223u;
    std::mt19937 rng(seed);
    // A plain remainder instead of a standard distribution, whose results may differ between
    // libraries. The fixed seed and the event count in a failure message then lead back to the
    // same spot. n must be above zero.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // x runs from -50 to 799 and y from -50 to 1383, so some points have negative coordinates.
    auto anywhere = [&] { return Vec2{float(pick(850) - 50), float(pick(1434) - 50)}; };
    auto anyCell = [&]() -> CellPos {
        const LevelData& l = *arena->activeLevelData;
        // Draws again until the position has a tile, since the rectangle of cells may have gaps.
        // It relies on the level having at least one.
        for (;;) {
            CellPos c(pick(l.XCells()), pick(l.YCells()));
            if (arena->nodes.GetGridTileAt(c)) return c;
        }
    };
    // The test's own record of what it told the engine. It must stay in step with the engine's
    // pointers, or "not down" events would be sent for fingers that are.
    struct Finger {
        bool down = false;
        Vec2 pos;
    };
    Finger fingers[3];
    const int total = EventsPerLevel();
    int events = 0, drops = 0, completions = 0;
    while (events < total) {
        // One to three events reach the engine before each frame.
        for (int k = 1 + pick(3); k > 0 && events < total; --k, ++events) {
            // Seven events in ten go to finger 0 and the rest are split between 1 and 2. One
            // finger thus gets far enough to finish drags while the others disturb it.
            const int id = pick(10) < 7 ? 0 : 1 + pick(2);
            Finger& f = fingers[id];
            const int r = pick(100);
            if (!f.down) {
                if (r < 75) {
                    // Of all draws for a raised finger, 35 in 100 press a piece's slot, 25 a cell,
                    // 15 any point, 13 move and 12 release without a press.
                    if (r < 35) {
                        f.pos = Slot(pick(int(arena->nodes.shapeObjects.size())));
                    } else if (r < 60) {
                        CellPos c = anyCell();
                        f.pos = Cell(c.x, c.y);
                    } else {
                        f.pos = anywhere();
                    }
                    eng.PointerDown(id, f.pos);
                    f.down = true;
                } else if (r < 88) {
                    eng.PointerMove(id, anywhere());  // a finger that is not down
                } else {
                    eng.PointerUp(id, anywhere());
                }
                continue;
            }
            // Read before the event is sent, because a release ends the drag and the drop could no
            // longer be told from an idle lift. It is null for a finger that is not the one
            // dragging.
            const Arena::ShapeObject* held = arena->drag.activePointerId == id ? arena->drag.activeShapeObject : nullptr;
            if (r < 30) {
                f.pos = f.pos + Vec2{float(pick(61) - 30), float(pick(61) - 30)};
            } else if (r < 45) {
                f.pos = anywhere();
            } else if (r < 65 && held) {
                // Aimed: at a random cell, or where the piece belongs.
                CellPos target = pick(2) ? anyCell() : held->shape->cellPositions[0];
                f.pos = app::play::FingerPointToDrop(*arena, *held, f.pos, target);
            } else if (r < 90) {
                // A finger that holds nothing also lands here for draws of 45 to 64, so it lifts
                // 45 times in 100, against 25 for one that holds a piece.
                eng.PointerUp(id, f.pos);
                f.down = false;
                if (held) ++drops;
                continue;
            } else if (r < 95) {
                eng.PointerCancel(id);
                f.down = false;
                continue;
            } else {
                eng.PointerDown(id, f.pos);  // pressed again without a release
                continue;
            }
            // Shared by the nudge, the jump and the aimed move, which only set f.pos. The other
            // branches have sent their own event and continued.
            eng.PointerMove(id, f.pos);
        }
        Step();
        // Now and then the fingers rest long enough for every animation to end.
        const bool rest = pick(50) == 0;
        if (rest) Frames(25);
        // The file is compared only after a rest or with all fingers up; the checks in memory run
        // after every frame.
        std::string broken = Check(rest || !eng.HasPointerDown());
        ASSERT_EQ(broken, "") << GetParam().first << " after " << events << " events (seed " << seed << ")";
        if (arena->IsLevelCompleted()) {
            ++completions;
            // The test's record is cleared together with the engine's pointers, so the next level
            // starts with both agreeing that no finger is down.
            for (Finger& f : fingers) f.down = false;
            eng.CancelAllPointers();
            Frames(70);  // the result's second passes
            // Each completion shows its result once: a second one, or none, breaks the equality.
            EXPECT_EQ(resultsShown, completions);
            OpenLevel();
        }
    }
    // At rest, the board is whole again: no held piece, no preview, every tray piece in its slot.
    for (Finger& f : fingers)
        if (f.down) eng.PointerCancel(&f - fingers);
    // Gives the pieces just cancelled time to travel back before their final places are checked.
    Frames(30);
    EXPECT_EQ(Check(true), "");
    EXPECT_EQ(eng.FindNode("placement_preview", false), nullptr);
    for (auto& p : arena->nodes.shapeObjects)
        if (!p->isOnGrid) {
            EXPECT_EQ(p->tileContainer->parent(), p->shapeContainerMarker);
        }
    // With the default 3000 events more than 30 drops are needed. A change that stopped the
    // presses from catching pieces would otherwise let the soak pass idly.
    EXPECT_GT(drops, total / 100) << "the soak dropped too few pieces to mean much";
    if (std::getenv("TESSERA_SOAK_EVENTS"))
        std::printf("soak %s: %d events, %d pieces let go while held, %d levels completed\n", GetParam().second, events, drops,
                    completions);
    // Kept as test properties, so that the counts also reach gtest's report file when nothing is
    // printed.
    RecordProperty("drops", drops);
    RecordProperty("completions", completions);
    platform::Log::SetEchoToStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Geometries, SoakTest,
                         ::testing::Values(std::make_pair("square.json", "square-2"), std::make_pair("triangle.json", "triangle-2"),
                                           std::make_pair("hexagon.json", "hexagon-1"), std::make_pair("hexagon.json", "hexagon-2"),
                                           std::make_pair("isosceles.json", "isosceles-2"), std::make_pair("diamond.json", "diamond-2")),
                         [](const auto& info) {
                             // gtest wants unique names without dashes. "square-2" becomes
                             // "square", but both hexagon packs would become "hexagon", so they
                             // get an ending: "hexagonVertical" and "hexagonHorizontal".
                             std::string n = info.param.second;
                             return n.substr(0, n.find('-')) + (n == "hexagon-1" ? "Vertical" : n == "hexagon-2" ? "Horizontal" : "");
                         });

}  // namespace
