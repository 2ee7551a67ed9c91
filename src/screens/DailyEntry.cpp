#include "screens/DailyEntry.h"

#include "data/Global.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "rules/DailyPuzzle.h"
#include "screens/ScreenUtil.h"

namespace {
// The languages of the table written from right to left.
bool RightToLeft(const std::string& lang) { return lang == "AR"; }

engine::TextAnchor Turned(engine::TextAnchor a) {
    using A = engine::TextAnchor;
    switch (a) {
        case A::MiddleLeft: return A::MiddleRight;
        case A::MiddleRight: return A::MiddleLeft;
        case A::UpperLeft: return A::UpperRight;
        case A::UpperRight: return A::UpperLeft;
        case A::LowerLeft: return A::LowerRight;
        case A::LowerRight: return A::LowerLeft;
        default: return a;
    }
}
}  // namespace

void DailyEntry::Awake() {
    engine::WeakRef<DailyEntry> self(this);
    screens::WireButton(this, node(), [self] {
        if (DailyEntry* e = self.get()) e->OnBtnDaily();
    });
    for (auto& n : mirrored) m_baseX.push_back(n ? n->anchoredPosition().x : 0);
    m_langListener = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        if (DailyEntry* e = self.get()) e->UpdateView();
    });
}

void DailyEntry::Start() { UpdateView(); }

void DailyEntry::OnDestroy() {
    if (m_langListener) Tovrel::I18N::OnLanguageChanged().RemoveListener(m_langListener);
    m_langListener = 0;
}

void DailyEntry::UpdateView() {
    const Global& g = Global::Instance();
    const int64_t today = Global::Today();
    const bool done = g.DailyDone(today);
    if (auto* t = textDay.get()) t->SetText(platform::FormatInteger(daily::DateOfDay(today).day));
    if (auto* t = textStatus.get()) t->SetLangKey(done ? "DailyDone" : "DailyNew");
    if (auto* t = textStreak.get()) t->SetText(platform::FormatInteger(g.DailyStreak(today)));
    if (auto* n = nodeDone.get()) n->SetActive(done);
    const Tovrel::I18N* i18n = Tovrel::I18N::Instance();
    Mirror(i18n && RightToLeft(i18n->GetLang()));
}

void DailyEntry::Mirror(bool rightToLeft) {
    for (size_t i = 0; i < mirrored.size() && i < m_baseX.size(); ++i)
        if (engine::Node* n = mirrored[i].get()) {
            const engine::Vec2 p = n->anchoredPosition();
            n->SetAnchoredPosition({rightToLeft ? -m_baseX[i] : m_baseX[i], p.y});
        }
    if (rightToLeft != m_rightToLeft)
        for (auto& t : aligned)
            if (engine::Text* label = t.get()) {
                label->alignment = Turned(label->alignment);
                label->SetDrawDirty();
            }
    m_rightToLeft = rightToLeft;
}

void DailyEntry::OnBtnDaily() { screens::OpenDaily(Global::Today()); }
