// The rating panel: five stars and the way to the platform's rating page (the store's page on
// a phone, the project's page on a desktop and in the browser).
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class CommentPanel : public engine::ComponentT<CommentPanel, Tovrel::PanelBase> {
public:
    std::vector<engine::WeakRef<engine::Toggle>> toggles;  // the five stars, in order
    int m_starCnt = 5;
    bool m_isOnToggle = false;

    void Awake() override;
    void UpdateView() override;
    void OnToggle(int rate);
    void CheckStar();
    void OnBtnReview();
    void RemapReferences(const engine::CloneMap& m) override {
        for (auto& t : toggles) m.Remap(t);
    }

private:
    // The rating page of this platform (platform::SystemInfo::RatingPageURL).
    void OpenAppInMarket();
};
