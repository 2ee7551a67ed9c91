// The result after a completion: the experience bar, a gift box every fifth point, the pack
// percentage, the next or reward group, the rating offer and the interstitial request.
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
    engine::WeakRef<engine::Text> textGiftCoin;  // "+25", rising from the box as it opens
    bool m_nextLvActive = false;
    bool m_isLevelUnlocked = false;
    int64_t m_lastRewardTick = -1;

    void Awake() override;
    void UpdateView() override;
    void AddExperience();
    void OnBoxOpen();
    // The box's coins as a short rising, fading "+N" above it.
    void ShowGiftCoins(int coins);
    static constexpr float kGiftCoinRise = 110, kGiftCoinSeconds = 1.1f;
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
        m.Remap(textGiftCoin);
    }

private:
    static constexpr float kUnsetY = -1e9f;
    float m_giftCoinY = kUnsetY;  // where the rising figure starts: its place in the tree
};
