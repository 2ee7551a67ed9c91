// The main screen's entry to the daily puzzle: today's date on a calendar leaf, whether
// today's puzzle is solved, and the streak of consecutive days. A tap opens today's puzzle.
// In a right-to-left language the row reads from the right: calendar, texts and badge swap
// sides and the texts align right.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"

class DailyEntry : public engine::ComponentT<DailyEntry> {
public:
    engine::WeakRef<engine::Text> textDay;          // the day of the month on the calendar leaf
    engine::WeakRef<Tovrel::I18NText> textStatus;   // "DailyNew" or "DailyDone"
    engine::WeakRef<engine::Text> textStreak;       // the streak's number
    engine::WeakRef<engine::Node> nodeDone;         // the check shown once today's puzzle is solved
    // The nodes that change sides in a right-to-left language, and the labels whose alignment turns.
    std::vector<engine::WeakRef<engine::Node>> mirrored;
    std::vector<engine::WeakRef<engine::Text>> aligned;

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
        for (auto& n : mirrored) m.Remap(n);
        for (auto& t : aligned) m.Remap(t);
    }

private:
    void Mirror(bool rightToLeft);
    std::vector<float> m_baseX;  // the left-to-right x of each mirrored node
    bool m_rightToLeft = false;
    int m_langListener = 0;
};
