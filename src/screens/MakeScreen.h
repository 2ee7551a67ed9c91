// The Make screen: the puzzle editor (a layout and a size, cells added and removed, pieces
// painted or cut, the answer check in words and on the board, undo and redo, keep and share)
// and My puzzles, with a slot under it for the puzzles received. Everything it changes goes
// through maker::Workshop, which keeps the draft in the save.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Input.h"
#include "engine/Task.h"
#include "i18n/I18N.h"
#include "maker/Workshop.h"

class MakeScreen;

// The board being edited, drawn from the draft: one tile polygon per cell in the geometry's
// own shapes, a faint outline where there is no cell (so one can be added back), the pieces
// in their colours, and where a second answer differs a ring and a dot of its piece's colour.
// A press or a drag over the cells is one stroke of the screen's tool.
class MakeBoard : public engine::ComponentT<MakeBoard>,
                  public engine::IPointerDownHandler,
                  public engine::IDragHandler,
                  public engine::IPointerUpHandler {
public:
    engine::WeakRef<engine::PolygonGraphic> cells;  // the drawn cells, on a child of the board
    engine::WeakRef<MakeScreen> screen;
    engine::Color blankLine, normalFill, blockFill, cellLine, differLine, differShade;
    std::vector<engine::Color> pieceColors;
    float maxCellSize = 110;

    void Redraw();
    // The cell under a screen point; none off the board.
    std::optional<CellPos> CellAt(engine::Vec2 screenPoint) const;
    // A cell's centre on the screen (the harness taps cells by it).
    std::optional<engine::Vec2> ScreenPointOf(CellPos cell) const;

    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(cells);
        m.Remap(screen);
    }

private:
    std::vector<std::vector<engine::Vec2>> m_polys;  // per cell (y * width + x), board-local
    int32_t m_width = 0;
    int m_pointer = -1;
};

class MakeScreen : public engine::ComponentT<MakeScreen> {
public:
    enum class Tool { Cell, Block, Empty, Paint, Erase };
    static constexpr int kToolCnt = 5;
    static constexpr int kMinePage = 5;  // rows of My puzzles on one page

    engine::WeakRef<MakeBoard> board;
    engine::WeakRef<engine::Node> editView, mineView;
    engine::WeakRef<Tovrel::I18NText> textLayout, textWidth, textHeight, textPieces, textAnswer, textMineTitle;
    std::vector<engine::WeakRef<engine::Image>> toolFaces;  // in Tool order
    engine::Color toolOn, toolOff;
    engine::WeakRef<engine::Button> btnUndo, btnRedo, btnCut, btnKeep, btnShare;
    engine::WeakRef<engine::Node> btnMine, listMine, itemMine, textMineEmpty, receivedSlot, minePages;
    engine::WeakRef<engine::Text> textMinePage;

    // Fills the slot under My puzzles with the puzzles received; the screen calls it each time
    // the list shows (the slot node is passed, emptied by the filler as it likes).
    static std::function<void(engine::Node* slot)>& ReceivedFiller();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateView();

    Tool tool() const { return m_tool; }
    bool MineShown() const;
    bool Cutting() const { return m_cutting; }

    void OnBtnBack();
    void OnBtnLayout();
    void OnBtnSize(int dw, int dh);
    void OnTool(Tool t);
    void OnBtnUndo();
    void OnBtnRedo();
    void OnBtnPieces(int delta);
    void OnBtnCut();
    void OnBtnKeep();
    void OnBtnShare();
    void OnBtnMine();
    void OnBtnEdit(size_t index);
    void OnBtnRename(size_t index);
    void OnBtnDelete(size_t index);
    void OnBtnMinePage(int delta);
    // A key from the keyboard: "ctrl+z", "ctrl+y", "1".."5" (tools), "c" (cut), and while a
    // title is being typed, the text and "return" / "backspace".
    void OnKey(const std::string& key);
    void OnText(const std::string& text);

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(board);
        m.Remap(editView);
        m.Remap(mineView);
        m.Remap(textLayout);
        m.Remap(textWidth);
        m.Remap(textHeight);
        m.Remap(textPieces);
        m.Remap(textAnswer);
        m.Remap(textMineTitle);
        for (auto& f : toolFaces) m.Remap(f);
        m.Remap(btnUndo);
        m.Remap(btnRedo);
        m.Remap(btnCut);
        m.Remap(btnKeep);
        m.Remap(btnShare);
        m.Remap(btnMine);
        m.Remap(listMine);
        m.Remap(itemMine);
        m.Remap(textMineEmpty);
        m.Remap(receivedSlot);
        m.Remap(minePages);
        m.Remap(textMinePage);
    }

private:
    engine::Task CutSlices();
    void ShowAnswer();
    void BuildMine();
    void EndRename(bool keep);

    Tool m_tool = Tool::Paint;
    int m_pieces = 4;
    bool m_cutting = false;
    bool m_cutFailed = false;
    uint64_t m_cutSeed = 1;
    int m_cutSlices = 0;
    int m_renaming = -1;
    int m_minePage = 0;
    std::string m_renameText;
    int m_changedListener = 0, m_langListener = 0, m_keyListener = 0, m_textListener = 0;
};
