/*
 * Keeps the puzzle being edited, its undo history, its answer and the list of made puzzles in step
 * with the save. A finished edit copies the draft, changes it and passes the copy to Edited, which
 * records it, checks the answer, saves and notifies. A running brush stroke only changes the draft
 * on show; EndStroke turns it into one edit. The list is saved apart from the draft, and m_editing
 * ties the draft to the entry it came from.
 */
#include "maker/Workshop.h"

#include "data/Global.h"
#include "platform/Log.h"

namespace maker {

namespace {
using platform::Json;
using platform::Log;
}  // namespace

std::string CleanTitle(const std::string& title) {
    std::string out;
    // The unsigned type matters: as negative chars, the bytes of non-ASCII letters would count as
    // below 0x20 and turn into spaces.
    for (unsigned char c : title) out += c < 0x20 || c == 0x7f ? ' ' : static_cast<char>(c);
    if (out.size() > kTitleBytes) {
        size_t cut = kTitleBytes;
        // Not inside a character: back to the first byte of one.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    // Trimmed after the cut, so a space left at the new end goes too. A title of spaces alone
    // comes back empty.
    const size_t a = out.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return out.substr(a, out.find_last_not_of(' ') - a + 1);
}

Workshop& Workshop::Instance() {
    static Workshop w;
    // A changed generation means the store holds other data, so everything here is read again
    // before use.
    if (w.m_store != Global::Instance().Generation()) w.Reload();
    return w;
}

Workshop::Workshop() = default;

void Workshop::Reload() {
    Global& store = Global::Instance();
    if (!store.isInit()) store.Init();
    m_store = store.Generation();
    m_history.Clear();
    m_stroking = false;
    m_draft = Draft();
    m_editing = -1;
    const Json& saved = store.MakeDraft();
    if (saved.is_object()) {
        std::string why;
        if (auto d = Draft::FromJson(saved, why)) m_draft = *d;
        else Log::Warning("[Make] the unfinished puzzle in the save does not read (" + why + "); a new one starts");
        if (auto e = platform::json::ToInt(platform::json::Get(saved, "editing"))) m_editing = *e;
    }
    m_mine.clear();
    m_unread.clear();
    const Json& list = store.MyPuzzles();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto title = platform::json::ToString(platform::json::Get(list[i], "title"));
        const auto text = platform::json::ToString(platform::json::Get(list[i], "text"));
        std::string why;
        if (title && text && Draft::FromLevelText(*text, why)) {
            m_mine.push_back({CleanTitle(*title), *text});
        } else {
            Log::Warning("[Make] made puzzle " + std::to_string(i) + " in the save does not read" +
                         (why.empty() ? "" : " (" + why + ")") + "; it is kept but not listed");
            // Kept as raw JSON so that SaveMine can write it back; dropping it would delete it at
            // the next save.
            m_unread.push_back(list[i]);
        }
    }
    // Can only be checked once the list is filled, since it is an index into it.
    if (m_editing >= static_cast<int>(m_mine.size())) m_editing = -1;
    m_answer = CheckAnswer(m_draft);
    m_changed.Invoke();
}

void Workshop::SaveDraft() {
    Json j = m_draft.ToJson();
    // Left out for a new puzzle, which Reload then reads as -1.
    if (m_editing >= 0) j["editing"] = m_editing;
    Global::Instance().SetMakeDraft(std::move(j));
}

void Workshop::SaveMine() {
    Json list = Json::array();
    for (const MadePuzzle& m : m_mine) {
        Json e = Json::object();
        e["title"] = m.title;
        e["text"] = m.text;
        list.push_back(std::move(e));
    }
    // Unread entries go last, so the readable ones keep their order and m_editing still fits after
    // a reload.
    for (const Json& u : m_unread) list.push_back(u);
    Global::Instance().SetMyPuzzles(std::move(list));
}

void Workshop::Edited(const Draft& before) {
    m_history.Record(before);
    AfterChange();
}

// Every change of the draft, an edit or a step back or forth, is checked, kept and told.
void Workshop::AfterChange() {
    m_answer = CheckAnswer(m_draft);
    SaveDraft();
    m_changed.Invoke();
}

void Workshop::New(GenGeometry geometry, int32_t width, int32_t height) {
    const Draft before = m_draft;
    m_draft = Draft(geometry, width, height);
    // Set before Edited, which saves it with the draft.
    m_editing = -1;
    Edited(before);
}

bool Workshop::Resize(int32_t width, int32_t height) {
    const Draft before = m_draft;
    m_draft = m_draft.Resized(width, height);
    // The sides are clamped, so a request past the limits can change nothing and must not add an
    // undo step.
    if (m_draft == before) return false;
    Edited(before);
    return true;
}

bool Workshop::SetKind(CellPos cell, Draft::Kind kind) {
    const Draft before = m_draft;
    if (!m_draft.SetKind(cell, kind)) return false;
    Edited(before);
    return true;
}

void Workshop::BeginStroke(StrokeTool tool) {
    // A stroke still running is finished first and so gets its own undo step.
    if (m_stroking) EndStroke();
    m_stroking = true;
    m_tool = tool;
    m_strokeBase = m_draft;
    m_stroke.clear();
}

bool Workshop::StrokeTo(CellPos cell) {
    if (!m_stroking || !m_draft.Contains(cell)) return false;
    if (!m_stroke.empty() && m_stroke.back() == cell) return false;
    m_stroke.push_back(cell);
    // Worked out from the stroke's start each time, so the piece grows as the stroke does.
    Draft d = m_strokeBase;
    switch (m_tool) {
        case StrokeTool::Paint: d.Paint(m_stroke); break;
        case StrokeTool::Erase: d.Erase(m_stroke); break;
        case StrokeTool::Cell:
        case StrokeTool::Block:
        case StrokeTool::Empty: {
            const auto kind = m_tool == StrokeTool::Cell    ? Draft::Kind::Normal
                              : m_tool == StrokeTool::Block ? Draft::Kind::Block
                                                            : Draft::Kind::Blank;
            for (const CellPos& c : m_stroke) d.SetKind(c, kind);
            break;
        }
    }
    if (d == m_draft) return false;
    // Neither checked nor saved yet: until EndStroke, m_answer still speaks of the draft before
    // the stroke.
    m_draft = std::move(d);
    m_changed.Invoke();
    return true;
}

void Workshop::EndStroke() {
    if (!m_stroking) return;
    m_stroking = false;
    // A stroke that ends where it began leaves no undo step.
    if (m_draft == m_strokeBase) return;
    Edited(m_strokeBase);
}

bool Workshop::ApplyCut(const std::string& levelText) {
    const Draft before = m_draft;
    if (!m_draft.TakePieces(levelText)) return false;
    Edited(before);
    return true;
}

bool Workshop::ClearPieces() {
    const Draft before = m_draft;
    if (!m_draft.ClearPieces()) return false;
    Edited(before);
    return true;
}

bool Workshop::Undo() { return Restore(m_history.Undo(m_draft)); }

bool Workshop::Redo() { return Restore(m_history.Redo(m_draft)); }

// Goes to AfterChange and not to Edited, because Record would empty the redo steps.
bool Workshop::Restore(std::optional<Draft> draft) {
    if (!draft) return false;
    m_draft = std::move(*draft);
    AfterChange();
    return true;
}

// Replaces the entry being edited or adds a new one. After adding, m_editing points at the new
// entry, so keeping again updates it instead of making a second.
int Workshop::Keep(const std::string& title) {
    const auto text = m_draft.LevelText();
    if (!m_answer.Shareable() || !text) {
        Log::Warning("[Make] only a puzzle with exactly one answer is kept");
        return -1;
    }
    const std::string clean = CleanTitle(title);
    if (m_editing >= 0 && m_editing < static_cast<int>(m_mine.size())) {
        // An empty title keeps the entry's old one.
        m_mine[static_cast<size_t>(m_editing)] = {clean.empty() ? m_mine[static_cast<size_t>(m_editing)].title : clean, *text};
    } else {
        m_mine.push_back({clean.empty() ? NextTitle("") : clean, *text});
        m_editing = static_cast<int>(m_mine.size()) - 1;
    }
    SaveMine();
    SaveDraft();
    m_changed.Invoke();
    return m_editing;
}

bool Workshop::Rename(size_t index, const std::string& title) {
    const std::string clean = CleanTitle(title);
    if (index >= m_mine.size() || clean.empty()) return false;
    m_mine[index].title = clean;
    SaveMine();
    m_changed.Invoke();
    return true;
}

bool Workshop::Remove(size_t index) {
    if (index >= m_mine.size()) return false;
    m_mine.erase(m_mine.begin() + static_cast<std::ptrdiff_t>(index));
    // The draft opened from it becomes a new puzzle; one opened from a later entry follows it.
    if (m_editing == static_cast<int>(index)) m_editing = -1;
    else if (m_editing > static_cast<int>(index)) --m_editing;
    SaveMine();
    SaveDraft();
    m_changed.Invoke();
    return true;
}

bool Workshop::EditAgain(size_t index) {
    if (index >= m_mine.size()) return false;
    std::string why;
    // Parsed before anything changes, so a text that does not read leaves draft and history alone.
    auto d = Draft::FromLevelText(m_mine[index].text, why);
    if (!d) {
        Log::Warning("[Make] made puzzle " + std::to_string(index) + " does not read: " + why);
        return false;
    }
    const Draft before = m_draft;
    m_draft = std::move(*d);
    m_editing = static_cast<int>(index);
    Edited(before);
    return true;
}

// Counts the listed puzzles: with 4 of them, the word Puzzle gives Puzzle 5.
std::string Workshop::NextTitle(const std::string& word) const {
    const std::string n = std::to_string(m_mine.size() + 1);
    return word.empty() ? n : word + " " + n;
}

}  // namespace maker
