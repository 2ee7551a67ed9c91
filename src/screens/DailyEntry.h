// The main screen's entry to the daily puzzle: today's date on a calendar leaf, whether
// today's puzzle is solved, and the streak of consecutive days. A tap opens today's puzzle.
// It lies in the main screen's mirrored tree, so a right-to-left language reads it from the
// right like every other row.
#pragma once
#include "engine/Components.h"
#include "i18n/I18N.h"

class DailyEntry : public engine::ComponentT<DailyEntry> {
public:
    engine::WeakRef<engine::Text> textDay;          // the day of the month on the calendar leaf
    engine::WeakRef<Tovrel::I18NText> textStatus;   // "DailyNew" or "DailyDone"
    engine::WeakRef<engine::Text> textStreak;       // the streak's number
    engine::WeakRef<engine::Node> nodeDone;         // the check shown once today's puzzle is solved

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateView();
    void OnBtnDaily();

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(textDay);
        m.Remap(textStatus);
        m.Remap(textStreak);
        m.Remap(nodeDone);
    }

private:
    int m_langListener = 0;
};
