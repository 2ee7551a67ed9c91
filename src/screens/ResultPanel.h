// The panels around a level: the result after a completion (experience bar, a gift box every
// fifth point, the pack percentage, the next or reward group, the rating offer, the
// interstitial request), the pack-cleared panel and the offer to continue a saved level.
#pragma once
#include <cstdint>

#include "engine/Components.h"
#include "framework/PanelBase.h"
#include "i18n/I18N.h"

class ResultPanel : public engine::ComponentT<ResultPanel, Tovrel::PanelBase> {
public:
    static constexpr int64_t kRewardSpacingTicks = 1'800'000'000;  // 180 s

    engine::WeakRef<engine::Image> imageExperience;
    engine::WeakRef<engine::Animator> animatorBox;
    engine::WeakRef<Tovrel::I18NText> textMedal;
    engine::WeakRef<engine::AlphaGroup> statusNode;
    engine::WeakRef<engine::Node> nextNode;
    engine::WeakRef<engine::Node> rewardNode;
    bool m_nextLvActive = false;
    bool m_isLevelUnlocked = false;
    int64_t m_lastRewardTick = -1;

    void Awake() override;
    void UpdateView() override;
    void AddExperience();
    void OnBoxOpen();
    void ShowStatusNode();
    void ShowComment();
    void OnBtnNextLv();
    void OnBtnReward();
    void OnBtnHome();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(imageExperience);
        m.Remap(animatorBox);
        m.Remap(textMedal);
        m.Remap(statusNode);
        m.Remap(nextNode);
        m.Remap(rewardNode);
    }
};

class LevelClearPanel : public engine::ComponentT<LevelClearPanel, Tovrel::PanelBase> {
public:
    void Awake() override;
    void UpdateView() override { m_left = false; }
    // Moves on once per opening: a second tap while the panel closes would skip a pack.
    void OnBtnClear();

private:
    bool m_left = false;
};

class ContinuePanel : public engine::ComponentT<ContinuePanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Image> imageBundle;

    void Awake() override;
    void UpdateView() override;
    void OnBtnOK();
    void OnBtnClear();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(imageBundle); }
};
