// The rating panel: five stars and the way to the store page.
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class CommentPanel : public engine::ComponentT<CommentPanel, Tovrel::PanelBase> {
public:
    static constexpr const char* kMarketPrefix = "market://details?id=";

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
    void OpenAppInMarket(const std::string& appid);
};
