// The offer to continue the level in progress saved from an earlier run, or to drop it.
#pragma once
#include <functional>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class ContinuePanel : public engine::ComponentT<ContinuePanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Image> imageBundle;
    engine::WeakRef<engine::Text> textLevel;  // which level it offers: "Squares 2-5"
    // Optional: the calendar leaf shown instead of a bundle's picture for a daily puzzle.
    engine::WeakRef<engine::Node> dailyPicture;
    engine::WeakRef<engine::Text> textDailyDay;

    void Awake() override;
    void OnDestroy() override;
    void UpdateView() override;
    void OnBtnOK();
    void OnBtnClear();
    // A link to another level waits on this offer: dropping the level in progress opens it,
    // keeping it forgets the link. Set while the panel shows; used once.
    static std::function<void()>& AfterDiscard();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(imageBundle);
        m.Remap(textLevel);
        m.Remap(dailyPicture);
        m.Remap(textDailyDay);
    }

private:
    int m_langListener = 0;  // the level's name follows a language set while the panel is open
};
