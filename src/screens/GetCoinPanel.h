// The free-coins offer: a rewarded advert for the store's advert reward.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class GetCoinPanel : public engine::ComponentT<GetCoinPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Text> textCoin;

    void Awake() override;
    void UpdateView() override;
    void OnBtnGet();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};
