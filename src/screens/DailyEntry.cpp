/*
 * Shows the state of today's puzzle and opens it on a tap. The view is filled at Start and again
 * on each language change; nothing here refreshes it in between.
 */
#include "screens/DailyEntry.h"

#include "data/Global.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "rules/DailyPuzzle.h"
#include "screens/ScreenUtil.h"

void DailyEntry::Awake() {
    engine::WeakRef<DailyEntry> self(this);
    screens::WireButton(this, node(), [self] {
        if (DailyEntry* e = self.get()) e->OnBtnDaily();
    });
    // The numbers in the new language's digits.
    m_langListener = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (DailyEntry* e = self.get()) e->UpdateView();
    });
}

void DailyEntry::Start() { UpdateView(); }

void DailyEntry::OnDestroy() {
    // An id of 0 stands for no listener; resetting it keeps a second call from removing anything.
    if (m_langListener) Tovrel::I18N::OnLanguageChanged().RemoveListener(m_langListener);
    m_langListener = 0;
}

void DailyEntry::UpdateView() {
    const Global& g = Global::Instance();
    // Read once, so that the day number, the done mark and the streak all speak of the same day
    // even around midnight.
    const int64_t today = Global::Today();
    const bool done = g.DailyDone(today);
    if (auto* t = textDay.get()) t->SetText(platform::FormatInteger(daily::DateOfDay(today).day));
    if (auto* t = textStatus.get()) t->SetLangKey(done ? "DailyDone" : "DailyNew");
    if (auto* t = textStreak.get()) t->SetText(platform::FormatInteger(g.DailyStreak(today)));
    if (auto* n = nodeDone.get()) n->SetActive(done);
}

void DailyEntry::OnBtnDaily() { screens::OpenDaily(Global::Today()); }
