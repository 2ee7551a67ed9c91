// The puzzle editor's state for one run: the draft with its undo history and its answer
// check, kept in the save after every edit so an unfinished puzzle survives a restart, and
// the player's made puzzles ("My puzzles"). The Make screen and the harness's make-*
// commands both work through it, so a script edits exactly what a player would.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "maker/Draft.h"

namespace maker {

// What one stroke over the board does: the piece brush, the eraser, or a cell kind.
enum class StrokeTool { Paint, Erase, Cell, Block, Empty };

struct MadePuzzle {
    std::string title;
    std::string text;  // the level text, with exactly one answer when it was kept
};

class Workshop {
public:
    // The one editor of the run; the draft and the list are read from the save on first use.
    static Workshop& Instance();
    // Reads the save again (the harness's restart).
    void Reload();

    const Draft& Current() const { return m_draft; }
    const Answer& Check() const { return m_answer; }
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }

    // Each edit can be undone, saves the draft and checks the answer again.
    void New(GenGeometry geometry, int32_t width, int32_t height);
    // The same board with other sides: what lies within them stays.
    bool Resize(int32_t width, int32_t height);
    bool SetKind(CellPos cell, Draft::Kind kind);
    // A stroke over the board: the draft shows it as it grows; its end makes it one step of
    // the history.
    void BeginStroke(StrokeTool tool);
    bool StrokeTo(CellPos cell);
    void EndStroke();
    bool Stroking() const { return m_stroking; }
    bool ApplyCut(const std::string& levelText);
    bool ClearPieces();
    bool Undo();
    bool Redo();

    const std::vector<MadePuzzle>& Mine() const { return m_mine; }
    // The entry of My puzzles the draft was opened from, -1 for a new puzzle.
    int Editing() const { return m_editing; }
    // Keeps the draft in My puzzles under the title (the entry it came from, else a new one);
    // its index, or -1 (logged) unless the draft has exactly one answer.
    int Keep(const std::string& title);
    bool Rename(size_t index, const std::string& title);
    bool Remove(size_t index);
    // The entry's puzzle as the draft, to change and keep again; false when it does not read.
    bool EditAgain(size_t index);
    // A title for a new puzzle: "N" where N is one more than the list holds.
    std::string NextTitle(const std::string& word) const;

    // Raised after every change of the draft or of the list.
    engine::Event<>& Changed() { return m_changed; }

private:
    Workshop();
    void Edited(const Draft& before);
    void AfterChange();
    bool Restore(std::optional<Draft> draft);
    void SaveDraft();
    void SaveMine();

    Draft m_draft;
    Draft m_strokeBase;
    std::vector<CellPos> m_stroke;
    bool m_stroking = false;
    StrokeTool m_tool = StrokeTool::Paint;
    History m_history;
    Answer m_answer;
    std::vector<MadePuzzle> m_mine;
    std::vector<platform::Json> m_unread;  // entries of the list that did not read, kept as they were
    int m_editing = -1;
    engine::Event<> m_changed;
    uint64_t m_store = 0;  // the generation of the store read last: a restart makes a new one
};

// A title as the list keeps it: control characters become spaces, cut to kTitleBytes at a
// character boundary, surrounding spaces dropped.
inline constexpr size_t kTitleBytes = 120;
std::string CleanTitle(const std::string& title);

}  // namespace maker
