// The common "collect" step of every reward: shows the amount and pays it once.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class CoinCollectPanel : public engine::ComponentT<CoinCollectPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Text> textCoin;
    int m_coinAdd = 0;

    void Awake() override;
    void UpdateView() override;
    // Pays the amount once per opening: a second tap while the panel closes pays nothing.
    void OnBtnCollect();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};
