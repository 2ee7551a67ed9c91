// The common "collect" step of every reward. The coins were paid when they were earned
// (screens::PayReward), so a stop while this panel waits loses nothing; the panel shows the
// amount and its collect button plays the coins in.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class CoinCollectPanel : public engine::ComponentT<CoinCollectPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Text> textCoin;
    int m_coinAdd = 0;

    void Awake() override;
    void UpdateView() override;
    // Plays the coins in once per opening and closes the panel.
    void OnBtnCollect();
    // Closed some other way: the balance shown catches up without the effect.
    void OnHide() override;
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};
