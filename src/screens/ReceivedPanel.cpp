/*
 * Pages through the received puzzles and routes each row's buttons to the puzzle shown there.
 * Awake wires the buttons once by row number, while UpdateView fills the rows and records their
 * ids in m_shownIds, which is how a later tap finds its puzzle. Opening goes through a callback
 * shared by all instances, so SetOpener has to be called before Play can work.
 */
#include "screens/ReceivedPanel.h"

#include "i18n/Tips.h"
#include "data/Global.h"
#include "i18n/I18N.h"
#include "platform/Log.h"
#include "screens/ScreenUtil.h"

namespace {
// Made on first use, so SetOpener needs no panel to exist.
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
}  // namespace

void ReceivedPanel::SetOpener(std::function<bool(const std::string& id)> opener) { Opener() = std::move(opener); }

void ReceivedPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<ReceivedPanel> self(this);
    for (int i = 0; i < kRows; ++i) {
        engine::Node* row = node()->FindDeep(kRowPrefix + std::to_string(i));
        if (!row) continue;
        if (engine::Node* b = row->Find("BtnPlay")) screens::WireButton(this, b, [self, i] { self->OnBtnPlay(i); });
        if (engine::Node* b = row->Find("BtnDelete")) screens::WireButton(this, b, [self, i] { self->OnBtnDelete(i); });
    }
    if (node()->FindDeep("BtnPrev")) screens::WireButton(this, "BtnPrev", [self] {
        if (self->m_page > 0) --self->m_page;
        self->UpdateView();
    });
    if (node()->FindDeep("BtnNext")) screens::WireButton(this, "BtnNext", [self] {
        // No upper limit is checked here: UpdateView clamps the page before using it.
        ++self->m_page;
        self->UpdateView();
    });
}

void ReceivedPanel::UpdateView() {
    const std::vector<ReceivedPuzzle> all = Global::Instance().ReceivedPuzzles();
    // Rounds up: 13 puzzles give (13 + 5) / 6 = 3 pages. An empty list still counts as one page,
    // which keeps the clamp's upper bound at 0 instead of -1.
    const int pages = std::max<int>(1, (static_cast<int>(all.size()) + kRows - 1) / kRows);
    m_page = std::clamp(m_page, 0, pages - 1);
    m_shownIds.clear();
    const std::string untitled = Tovrel::tips::Text("LinkUntitled", "A puzzle for you");
    for (int i = 0; i < kRows; ++i) {
        engine::Node* row = node()->FindDeep(kRowPrefix + std::to_string(i));
        if (!row) continue;
        const size_t at = static_cast<size_t>(m_page * kRows + i);
        row->SetActive(at < all.size());
        if (at >= all.size()) continue;
        const ReceivedPuzzle& p = all[at];
        m_shownIds.push_back(p.id);
        if (engine::Node* t = row->Find("TextTitle"))
            if (auto* text = t->GetComponent<engine::Text>()) text->SetText(p.title.empty() ? untitled : p.title);
        if (engine::Node* s = row->Find("Solved")) s->SetActive(p.solved);
    }
    if (engine::Node* none = node()->FindDeep("TextNone")) none->SetActive(all.empty());
    if (engine::Node* b = node()->FindDeep("BtnPrev")) b->SetActive(m_page > 0);
    if (engine::Node* b = node()->FindDeep("BtnNext")) b->SetActive(m_page + 1 < pages);
}

void ReceivedPanel::OnBtnPlay(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_shownIds.size()) return;
    // Copied because the warning reads it after the opener has run, and an UpdateView in between
    // would clear m_shownIds.
    const std::string id = m_shownIds[static_cast<size_t>(row)];
    if (!Opener() || !Opener()(id)) platform::Log::Warning("[ReceivedPanel] received puzzle " + id + " could not be opened");
}

void ReceivedPanel::OnBtnDelete(int row) {
    if (row < 0 || static_cast<size_t>(row) >= m_shownIds.size()) return;
    Global::Instance().DeleteReceived(m_shownIds[static_cast<size_t>(row)]);
    // Deleting shifts the later puzzles up, so the ids must be gathered again. If the only puzzle
    // of the last page goes, the clamp steps back: 7 puzzles become 6, and page 1 becomes page 0.
    UpdateView();
}
