/*
 * Lets the player build a puzzle, check it, cut it into pieces and manage the kept ones. MakeBoard
 * turns pointer events into strokes on maker::Workshop, while MakeScreen's buttons and keys call
 * the same workshop for undo, resizing, keeping and sharing. The workshop's Changed event leads
 * back to UpdateView, which redraws labels, buttons, the board and, when it is open, the list of
 * puzzles. The automatic cut runs as a coroutine, one slice a frame, and m_cutting holds off
 * strokes and shortcuts meanwhile. Redraw must have run before the board can match a screen point
 * to a cell.
 */
#include "screens/MakeScreen.h"

#include <algorithm>
#include <cmath>

#include "i18n/Tips.h"
#include "engine/AppEvents.h"
#include "engine/Engine.h"
#include "maker/Link.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "rules/Geometry.h"
#include "screens/ScreenUtil.h"

namespace {

using engine::Vec2;
using maker::Answer;
using maker::Workshop;

// A slice of the automatic cut per frame keeps the screen answering; this many slices (about
// five seconds) before it says no cut was found.
constexpr int kCutSlices = 300;
constexpr int kMinPieces = 2, kMaxPieces = 12;

// Counts how many edges a ray from p towards greater x crosses; an odd count means inside. For a
// square from 0 to 10 and p at (5, 5), the edge at x = 10 counts and the one at x = 0 does not, so
// p is inside.
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // The test on y comes first and drops level edges, so the division after it has no zero
        // divisor.
        const Vec2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Moves each corner towards the mean of the corners. With by = 0.9 a square from 0 to 10 has its
// centre at 5 and comes out from 0.5 to 9.5, which leaves the gap seen between cells.
std::vector<Vec2> Shrunk(const std::vector<Vec2>& poly, float by) {
    Vec2 c{};
    for (const Vec2& p : poly) c += p;
    c = c / static_cast<float>(poly.size());
    std::vector<Vec2> out;
    out.reserve(poly.size());
    for (const Vec2& p : poly) out.push_back(c + (p - c) * by);
    return out;
}

// UpdateView indexes this list with LayoutIndex and no bounds check, so a layout added to
// maker::Layouts() needs its key here at the same place.
const std::vector<std::string>& LayoutKeys() {
    // The six layouts' names, in the order of maker::Layouts().
    static const std::vector<std::string> keys = {"square", "triangle", "MakeHexColumns", "MakeHexRows", "isosceles",
                                                  "diamond"};
    return keys;
}

size_t LayoutIndex(const GenGeometry& g) {
    const auto& all = maker::Layouts();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].second == g) return i;
    // A geometry that is not in the list counts as the first layout.
    return 0;
}

}  // namespace

// ---- the board ----

void MakeBoard::Redraw() {
    // Works in three steps: size the tiles for the full board, store each cell's polygon in
    // m_polys centred on the origin, then draw the cells and the marks of a second answer. CellAt
    // and ScreenPointOf read the stored polygons, so they stay in step with what was drawn last.
    auto* graphic = cells.get();
    if (!graphic || !node()) return;
    const Workshop& w = Workshop::Instance();
    const maker::Draft& d = w.Current();
    const Answer& a = w.Check();
    const Geometry* g = GeometryFor(d.Geometry().type, d.Geometry().horizontal);
    if (!g) return;
    // Every cell counts for the extent, so a removed cell keeps its place to be added back.
    std::string text = "extent," + std::to_string(static_cast<int32_t>(d.Geometry().type)) + "," +
                       (d.Geometry().horizontal ? "True" : "False") + "," + std::to_string(d.Height()) + "," +
                       std::to_string(d.Width());
    for (int32_t i = 0; i < d.Width() * d.Height(); ++i) text += ",1";
    const LevelData full(text, "make", 0);
    // The 20 units taken off each dimension leave a margin around the board.
    const Vec2 area = node()->rect().size() - Vec2{20, 20};
    const Vec2 tile = g->TileSize(area, maxCellSize, full);
    m_width = d.Width();
    m_polys.assign(static_cast<size_t>(d.Width()) * d.Height(), {});
    // The bounds start inside out, so the first corner replaces all four values.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int32_t y = 0; y < d.Height(); ++y)
        for (int32_t x = 0; x < d.Width(); ++x) {
            auto& poly = m_polys[static_cast<size_t>(y) * d.Width() + x];
            poly = g->TilePolygon(x, y, tile);
            for (const Vec2& p : poly) {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
    // Tile polygons come in the geometry's own coordinates; taking the middle off puts the whole
    // board around the node's origin, where hit tests expect it.
    const Vec2 centre = (lo + hi) * 0.5f;
    for (auto& poly : m_polys)
        for (Vec2& p : poly) p -= centre;

    std::vector<engine::PolygonGraphic::Poly> polys;
    std::vector<char> differs(m_polys.size(), 0);
    for (const CellPos& c : a.differ) differs[static_cast<size_t>(c.y) * d.Width() + c.x] = 1;
    // The line grows with the tile but keeps a readable minimum: a tile of 110 gives 3.3, and one
    // of 40 would give 1.2 and gets 1.5.
    const float line = std::max(1.5f, std::min(tile.x, tile.y) * 0.03f);
    // Piece numbers past the last colour start again from the first: with 5 colours, piece 7 takes
    // colour 2. The modulo needs a list that is not empty, hence the fallback.
    auto colourOf = [&](int32_t piece) {
        return pieceColors.empty() ? normalFill : pieceColors[static_cast<size_t>(piece) % pieceColors.size()];
    };
    for (int32_t y = 0; y < d.Height(); ++y)
        for (int32_t x = 0; x < d.Width(); ++x) {
            const size_t i = static_cast<size_t>(y) * d.Width() + x;
            const auto& poly = m_polys[i];
            // The last value of a polygon is its line width; 0 makes it a filled shape.
            switch (d.KindAt({x, y})) {
                case LevelData::CellType::Blank: polys.push_back({Shrunk(poly, 0.9f), blankLine, line}); break;
                case LevelData::CellType::Block: polys.push_back({Shrunk(poly, 0.96f), blockFill, 0}); break;
                case LevelData::CellType::Normal: {
                    const int32_t piece = d.PieceAt({x, y});
                    // A negative piece number means the cell is not painted yet.
                    polys.push_back({Shrunk(poly, 0.96f), piece < 0 ? normalFill : colourOf(piece), 0});
                    polys.push_back({Shrunk(poly, 0.96f), cellLine, line});
                    break;
                }
            }
        }
    // Where the second answer differs: a ring, and in it a dot of the colour the second answer
    // puts there.
    for (size_t i = 0; i < m_polys.size(); ++i) {
        // The marks get a pass of their own after all the cells, so no neighbouring cell is drawn
        // over a ring.
        if (!differs[i]) continue;
        // Dark under light, so the ring stands out on every piece colour.
        polys.push_back({Shrunk(m_polys[i], 0.84f), differShade, line * 3.5f});
        polys.push_back({Shrunk(m_polys[i], 0.82f), differLine, line * 1.5f});
        // A cell the second answer gives no piece for keeps only the empty outline of the dot.
        const int32_t other = i < a.secondPiece.size() ? a.secondPiece[i] : -1;
        if (other >= 0) polys.push_back({Shrunk(m_polys[i], 0.35f), colourOf(other), 0});
        polys.push_back({Shrunk(m_polys[i], 0.35f), cellLine, line});
    }
    graphic->SetPolys(std::move(polys));
}

std::optional<CellPos> MakeBoard::CellAt(Vec2 screenPoint) const {
    Vec2 local;
    // The width is 0 until the first Redraw, and the division below relies on this check.
    if (!node() || !node()->ScreenPointToLocalPoint(screenPoint, local) || m_width <= 0) return std::nullopt;
    // The test uses the full tiles, not the shrunk ones on show, so a touch in the gap between two
    // cells still finds one. An index of 7 on a board 5 wide is the cell (2, 1).
    for (size_t i = 0; i < m_polys.size(); ++i)
        if (Inside(m_polys[i], local)) return CellPos(static_cast<int32_t>(i) % m_width, static_cast<int32_t>(i) / m_width);
    return std::nullopt;
}

std::optional<Vec2> MakeBoard::ScreenPointOf(CellPos cell) const {
    // Without the check on x, a cell beyond the right edge would land in the next row: on a board
    // 5 wide, (5, 0) has the same index as (0, 1).
    if (!node() || m_width <= 0 || cell.x < 0 || cell.y < 0 || cell.x >= m_width) return std::nullopt;
    const size_t i = static_cast<size_t>(cell.y) * m_width + cell.x;
    if (i >= m_polys.size()) return std::nullopt;
    Vec2 c{};
    for (const Vec2& p : m_polys[i]) c += p;
    c = c / static_cast<float>(m_polys[i].size());
    return node()->TransformPoint(c);
}

void MakeBoard::OnPointerDown(const engine::PointerEvent& e) {
    MakeScreen* s = screen.get();
    // One pointer draws at a time: a second finger is ignored until the first lifts. No stroke
    // starts while a cut runs.
    if (!s || m_pointer >= 0 || s->Cutting()) return;
    m_pointer = e.pointerId;
    const auto t = s->tool();
    Workshop& w = Workshop::Instance();
    // The tool is handed over once, at the press, so choosing another during the drag does not
    // alter the stroke under way.
    w.BeginStroke(t == MakeScreen::Tool::Erase ? maker::StrokeTool::Erase
                  : t == MakeScreen::Tool::Paint ? maker::StrokeTool::Paint
                  : t == MakeScreen::Tool::Block ? maker::StrokeTool::Block
                  : t == MakeScreen::Tool::Empty ? maker::StrokeTool::Empty
                                                 : maker::StrokeTool::Cell);
    // A press off the cells still begins a stroke, and the drag may enter the board later.
    if (auto c = CellAt(e.position)) w.StrokeTo(*c);
}

void MakeBoard::OnDrag(const engine::PointerEvent& e) {
    if (e.pointerId != m_pointer) return;
    if (auto c = CellAt(e.position)) Workshop::Instance().StrokeTo(*c);
}

void MakeBoard::OnPointerUp(const engine::PointerEvent& e) {
    if (e.pointerId != m_pointer) return;
    m_pointer = -1;
    Workshop::Instance().EndStroke();
}

// ---- the screen ----

std::function<void(engine::Node*)>& MakeScreen::ReceivedFiller() {
    // A static inside the function is built on first use, so a filler can be set from other
    // start-up code in any order.
    static std::function<void(engine::Node*)> f;
    return f;
}

void MakeScreen::Awake() {
    // The listeners hold weak references, so an event that arrives after the screen is gone does
    // nothing.
    engine::WeakRef<MakeScreen> self(this);
    m_changedListener = Workshop::Instance().Changed().AddListener([self] {
        if (MakeScreen* s = self.get()) s->UpdateView();
    });
    m_langListener = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (MakeScreen* s = self.get()) s->UpdateView();
    });
    m_keyListener = engine::AppEvents::KeyPressed().AddListener([self](const std::string& key) {
        if (MakeScreen* s = self.get()) s->OnKey(key);
    });
    m_textListener = engine::AppEvents::TextTyped().AddListener([self](const std::string& text) {
        if (MakeScreen* s = self.get()) s->OnText(text);
    });
}

void MakeScreen::Start() {
    // Hidden before the first UpdateView, which would otherwise build the list and hide the button
    // that opens it.
    if (auto* v = mineView.get()) v->SetActive(false);
    UpdateView();
}

void MakeScreen::OnDestroy() {
    // The screen may go in the middle of a drag, with no pointer-up to close the stroke.
    Workshop::Instance().EndStroke();
    if (m_changedListener) Workshop::Instance().Changed().RemoveListener(m_changedListener);
    if (m_langListener) Tovrel::I18N::OnLanguageChanged().RemoveListener(m_langListener);
    if (m_keyListener) engine::AppEvents::KeyPressed().RemoveListener(m_keyListener);
    if (m_textListener) engine::AppEvents::TextTyped().RemoveListener(m_textListener);
    m_changedListener = m_langListener = m_keyListener = m_textListener = 0;
}

bool MakeScreen::MineShown() const {
    auto* v = mineView.get();
    return v && v->activeSelf();
}

engine::Task MakeScreen::CutSlices() {
    // A slice a frame while the cut runs; nothing runs once it is over, so an idle screen
    // costs nothing.
    while (m_cutting) {
        // Waiting comes before the work, so the press returns at once and the first slice runs on
        // a later frame.
        co_await engine::NextFrame{};
        Workshop& w = Workshop::Instance();
        maker::CutRequest r;
        // The piece count is read again for every slice, so a change made during the cut counts
        // from the next slice on.
        r.minPieces = r.maxPieces = m_pieces;
        // The seed keeps counting from one cut to the next, so pressing Cut again on the same
        // board goes on with new seeds instead of repeating the old ones.
        r.seed = m_cutSeed++;
        r.attempts = 3;
        const maker::CutResult cut = maker::CutSlice(w.Current(), r);
        ++m_cutSlices;
        // Ends on a cut found, on a board the cutter calls hopeless, or after 300 slices, which at
        // 3 attempts each is at most 900 attempts.
        if (cut.levelText || cut.hopeless || m_cutSlices >= kCutSlices) {
            // Both flags are settled before ApplyCut, so a redraw it sets off shows the answer and
            // not the cutting text.
            m_cutting = false;
            m_cutFailed = !cut.levelText;
            if (cut.levelText) w.ApplyCut(*cut.levelText);
            else platform::Log::Warning("[Make] no cut into " + std::to_string(m_pieces) + " pieces: " + cut.why);
            // A failed cut leaves the draft as it was, so the screen has to be refreshed from
            // here.
            UpdateView();
        }
    }
}

void MakeScreen::ShowAnswer() {
    auto* t = textAnswer.get();
    if (!t) return;
    // A running cut goes before a failed one, and both before the verdict on the draft.
    if (m_cutting) {
        t->SetLangKey("MakeCutting");
        return;
    }
    if (m_cutFailed) {
        t->SetLangParams({platform::FormatInteger(m_pieces)});
        t->SetLangKey("MakeCutFailed");
        return;
    }
    const Answer& a = Workshop::Instance().Check();
    switch (a.verdict) {
        case Answer::Verdict::NoCells: t->SetLangKey("MakeNoCells"); break;
        case Answer::Verdict::Unpainted: t->SetLangKey("MakeUnpainted"); break;
        case Answer::Verdict::TooHard: t->SetLangKey("MakeTooHard"); break;
        case Answer::Verdict::None: t->SetLangKey("MakeAnswerNone"); break;
        case Answer::Verdict::One: t->SetLangKey("MakeAnswerOne"); break;
        case Answer::Verdict::Many:
            // The plus marks a count that is only a lower bound: 10 with countAtLeast set reads
            // "10+".
            t->SetLangParams({platform::FormatInteger(a.count) + (a.countAtLeast ? "+" : "")});
            t->SetLangKey("MakeAnswerMany");
            break;
    }
}

void MakeScreen::UpdateView() {
    const Workshop& w = Workshop::Instance();
    const maker::Draft& d = w.Current();
    if (auto* t = textLayout.get()) t->SetLangKey(LayoutKeys()[LayoutIndex(d.Geometry())]);
    if (auto* t = textWidth.get()) {
        t->SetLangParams({platform::FormatInteger(d.Width())});
        t->SetLangKey("MakeWidth");
    }
    if (auto* t = textHeight.get()) {
        t->SetLangParams({platform::FormatInteger(d.Height())});
        t->SetLangKey("MakeHeight");
    }
    if (auto* t = textPieces.get()) {
        t->SetLangParams({platform::FormatInteger(m_pieces)});
        t->SetLangKey("MakePieces");
    }
    // A short list or a face that is gone is skipped, so the tools that do have one are still
    // coloured.
    for (int i = 0; i < kToolCnt; ++i)
        if (auto* f = toolFaces.size() > static_cast<size_t>(i) ? toolFaces[static_cast<size_t>(i)].get() : nullptr)
            f->SetColor(i == static_cast<int>(m_tool) ? toolOn : toolOff);
    // A button that cannot act now is faded and takes no tap.
    auto enable = [](engine::Button* b, bool on) {
        if (!b) return;
        b->interactable = on;
        auto* fade = b->node()->GetComponent<engine::AlphaGroup>();
        // The group is added the first time and found again on later calls, so repeated updates do
        // not stack them.
        if (!fade) fade = b->node()->AddComponent<engine::AlphaGroup>();
        fade->SetAlpha(on ? 1.0f : 0.45f);
    };
    // Keep and Share follow the same condition, and both wait for a running cut to end.
    const bool shareable = w.Check().Shareable() && !m_cutting;
    enable(btnUndo.get(), w.CanUndo() && !m_cutting);
    enable(btnRedo.get(), w.CanRedo() && !m_cutting);
    enable(btnCut.get(), !m_cutting && d.NormalCells() > 0);
    enable(btnKeep.get(), shareable);
    enable(btnShare.get(), shareable);
    if (auto* b = btnMine.get()) b->SetActive(!MineShown());
    ShowAnswer();
    if (auto* b = board.get()) b->Redraw();
    // Changes to the kept puzzles reach the open list through here; OnBtnDelete and a kept rename
    // rely on it and do not rebuild the list themselves.
    if (MineShown()) BuildMine();
}

void MakeScreen::OnBtnBack() {
    // Back undoes one layer at a time: first the title being typed, then the list, and only then
    // the screen.
    if (m_renaming >= 0) {
        EndRename(false);
        return;
    }
    if (MineShown()) {
        OnBtnMine();
        return;
    }
    // Clearing the flag is what lets the loop in CutSlices end.
    m_cutting = false;
    screens::SwitchScene("Main");
}

void MakeScreen::OnBtnLayout() {
    const auto& all = maker::Layouts();
    const maker::Draft& d = Workshop::Instance().Current();
    // Steps to the next layout and wraps, so after the last of six, index 5, comes index 0. The
    // size is kept.
    const size_t next = (LayoutIndex(d.Geometry()) + 1) % all.size();
    m_cutFailed = false;
    Workshop::Instance().New(all[next].second, d.Width(), d.Height());
}

void MakeScreen::OnBtnSize(int dw, int dh) {
    const maker::Draft& d = Workshop::Instance().Current();
    // A trial draft shows what size the request really comes to; if that is the present one, the
    // workshop is left untouched.
    const maker::Draft resized(d.Geometry(), d.Width() + dw, d.Height() + dh);
    if (resized.Width() == d.Width() && resized.Height() == d.Height()) return;
    m_cutFailed = false;
    Workshop::Instance().Resize(resized.Width(), resized.Height());
}

void MakeScreen::OnTool(Tool t) {
    m_tool = t;
    UpdateView();
}

void MakeScreen::OnBtnUndo() {
    m_cutFailed = false;
    Workshop::Instance().Undo();
}

void MakeScreen::OnBtnRedo() {
    m_cutFailed = false;
    Workshop::Instance().Redo();
}

void MakeScreen::OnBtnPieces(int delta) {
    // At 12 pieces another step up stays at 12, and at 2 a step down stays at 2.
    m_pieces = std::clamp(m_pieces + delta, kMinPieces, kMaxPieces);
    UpdateView();
}

void MakeScreen::OnBtnCut() {
    // A second press must not start another coroutine, or two would share the same counters.
    if (m_cutting) return;
    m_cutting = true;
    m_cutFailed = false;
    m_cutSlices = 0;
    UpdateView();
    StartCoroutine(CutSlices());
}

void MakeScreen::OnBtnKeep() {
    Workshop& w = Workshop::Instance();
    // A new puzzle is named by its place in the list; one opened again keeps its name.
    std::string title;
    // With three puzzles kept, a new one is offered the number 4. For one opened again the title
    // stays empty.
    if (w.Editing() < 0 && Tovrel::I18N::Instance())
        title = Tovrel::I18N::Instance()->GetValue("MakePuzzleN", {platform::FormatInteger(static_cast<int64_t>(w.Mine().size()) + 1)});
    const int at = w.Keep(title);
    // A negative place means nothing was kept, and then no tip appears.
    if (at >= 0) screens::ShowTip(Tovrel::tips::Text("MakeKept", "Kept in My puzzles"));
}

void MakeScreen::OnBtnShare() {
    Workshop& w = Workshop::Instance();
    if (!w.Check().Shareable()) {
        screens::ShowTip(Tovrel::tips::Text("MakeShareOnlyOne", "Only a puzzle with one answer can be shared"));
        return;
    }
    // Keeping comes first because the link is made from the kept entry's text and title; without a
    // place in the list there is nothing to link.
    OnBtnKeep();
    if (w.Editing() < 0) return;
    const maker::MadePuzzle& p = w.Mine()[static_cast<size_t>(w.Editing())];
    const std::string link = maker::LinkOf(p.text, p.title);
    if (!link.empty()) maker::Share(link, p.title);
}

void MakeScreen::OnBtnMine() {
    auto* edit = editView.get();
    auto* mine = mineView.get();
    if (!edit || !mine) return;
    // An unfinished title is dropped before the views swap, so typed text does not go on into a
    // hidden list.
    EndRename(false);
    const bool show = !mine->activeSelf();
    mine->SetActive(show);
    edit->SetActive(!show);
    if (show) {
        BuildMine();
        // The received puzzles are filled in when the list opens, not on every rebuild by
        // BuildMine.
        if (auto& fill = ReceivedFiller(); fill && receivedSlot.get()) fill(receivedSlot.get());
    }
}

void MakeScreen::BuildMine() {
    engine::Node* list = listMine.get();
    engine::Node* item = itemMine.get();
    if (!list || !item) return;
    // The item is the pattern the rows are cloned from; it stays hidden, and each clone is
    // switched on by itself.
    item->SetActive(false);
    // Gone from view and from lookups now; destroyed at the frame's end (a row's own button
    // may be the one that asked for this). Taken first: a destroy leaves the list of children.
    std::vector<engine::Node*> old;
    // Rows named "Gone" are skipped because a second rebuild in the same frame can still find them
    // among the children.
    for (auto& c : list->children())
        if (c && c.get() != item && c->name() != "Gone") old.push_back(c.get());
    for (engine::Node* c : old) {
        c->SetActive(false);
        c->SetName("Gone");
        engine::Node::Destroy(c);
    }
    const auto& mine = Workshop::Instance().Mine();
    if (auto* e = textMineEmpty.get()) e->SetActive(mine.empty());
    // Rounds up, with one page for an empty list: 11 puzzles at 5 a page give (11 + 4) / 5 = 3.
    const int pages = std::max(1, (static_cast<int>(mine.size()) + kMinePage - 1) / kMinePage);
    // Catches a page step past either end, and a last page that vanished with its only puzzle.
    m_minePage = std::clamp(m_minePage, 0, pages - 1);
    if (auto* p = minePages.get()) p->SetActive(pages > 1);
    if (auto* t = textMinePage.get()) t->SetText(platform::FormatInteger(m_minePage + 1) + "/" + platform::FormatInteger(pages));
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return;
    engine::WeakRef<MakeScreen> self(this);
    const size_t first = static_cast<size_t>(m_minePage) * kMinePage;
    // On the third page of 11 puzzles first is 10 and the end is 11, so one row is built.
    for (size_t i = first; i < std::min(mine.size(), first + kMinePage); ++i) {
        engine::Node* row = eng->Instantiate(*item, list);
        row->SetName("ItemMine" + std::to_string(i));
        row->SetActive(true);
        // The row being renamed shows the text typed so far, with a bar as its cursor.
        const bool renaming = m_renaming == static_cast<int>(i);
        screens::SetLabel(row->Find("TextTitle"), renaming ? m_renameText + "|" : mine[i].title);
        // Each button carries its puzzle's index in the whole list, not its row on the page. The
        // list is rebuilt after changes so that these indices stay right.
        auto wire = [&](const char* name, void (MakeScreen::*fn)(size_t)) {
            screens::WireButton(this, row->FindDeep(name), [self, fn, i] {
                if (MakeScreen* s = self.get()) (s->*fn)(i);
            });
        };
        wire("BtnEdit", &MakeScreen::OnBtnEdit);
        wire("BtnRename", &MakeScreen::OnBtnRename);
        wire("BtnDelete", &MakeScreen::OnBtnDelete);
    }
}

void MakeScreen::OnBtnMinePage(int delta) {
    EndRename(false);
    m_minePage += delta;
    BuildMine();
}

void MakeScreen::OnBtnEdit(size_t index) {
    // If the puzzle cannot be opened, the list stays on show.
    if (!Workshop::Instance().EditAgain(index)) return;
    OnBtnMine();  // back to the editor
}

void MakeScreen::OnBtnRename(size_t index) {
    if (index >= Workshop::Instance().Mine().size()) return;
    // Renaming another row while one is being typed drops the first text without saving it.
    m_renaming = static_cast<int>(index);
    m_renameText = Workshop::Instance().Mine()[index].title;
    BuildMine();
}

void MakeScreen::OnBtnDelete(size_t index) {
    // The rename ends first, because removing a puzzle shifts the later ones and m_renaming would
    // then point at the wrong title.
    EndRename(false);
    Workshop::Instance().Remove(index);
}

void MakeScreen::EndRename(bool keep) {
    if (m_renaming < 0) return;
    const int index = m_renaming;
    // Cleared before Rename, so a redraw it sets off already shows a plain title.
    m_renaming = -1;
    if (keep) Workshop::Instance().Rename(static_cast<size_t>(index), m_renameText);
    else BuildMine();
}

void MakeScreen::OnText(const std::string& text) {
    if (m_renaming < 0) return;
    m_renameText += text;
    BuildMine();
}

void MakeScreen::OnKey(const std::string& key) {
    // While a title is typed every key stops here, so a "c" in it does not start a cut.
    if (m_renaming >= 0) {
        if (key == "return") EndRename(true);
        else if (key == "backspace" && !m_renameText.empty()) {
            // One character, not one byte.
            size_t cut = m_renameText.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(m_renameText[cut]) & 0xC0) == 0x80) --cut;
            // For a title ending in "é", the bytes C3 A9, the loop steps back from A9 to C3 and
            // both are cut off.
            m_renameText.resize(cut);
            BuildMine();
        }
        return;
    }
    // The shortcuts act on the editor alone and rest during a cut. Digits follow the order of
    // Tool, so "1" is Cell and "4" is Paint.
    if (MineShown() || m_cutting) return;
    if (key == "ctrl+z") OnBtnUndo();
    else if (key == "ctrl+y" || key == "ctrl+shift+z") OnBtnRedo();
    else if (key.size() == 1 && key[0] >= '1' && key[0] < '1' + kToolCnt) OnTool(static_cast<Tool>(key[0] - '1'));
    else if (key == "c") OnBtnCut();
}
