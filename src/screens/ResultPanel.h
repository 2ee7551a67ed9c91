// The result after a completion: the experience bar, a gift box every fifth point, the pack
// percentage, the next or reward group, the rating offer and the interstitial request. What
// it shows was saved with the completion (LevelResult); the panel only plays it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/Global.h"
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
    // The date of the daily puzzle this result is of (the panel's "daily" parameter); empty
    // for a level of the catalogue. A daily puzzle pays its reward here and leads home.
    std::string m_daily;
    int m_dailyCoins = 0;  // what this result of a daily puzzle paid
    // The bundle and index of the endless puzzle this result is of (the panel's "endless" and
    // "endlessIndex" parameters); -1 for any other level. It pays as a pack level does and
    // leads on to the bundle's next endless puzzle.
    int m_endlessBundle = -1;
    int m_endlessIndex = -1;
    bool IsEndless() const { return m_endlessBundle >= 0; }
    // A received puzzle's id: like a daily puzzle, it has no next level.
    std::string m_received;
    // No next level after it: home takes the next button's place.
    bool LeadsHome() const { return !m_daily.empty() || !m_received.empty(); }
    LevelResult m_result;  // what the completion shown earned (saved before the panel opened)
    std::optional<float> m_homeY;  // where the template puts the home button
    struct Look {
        engine::Color face, top, label;
    };
    std::optional<Look> m_homeLook;  // and its colours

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
