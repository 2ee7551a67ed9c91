// The coin counter button of both screens.
#pragma once
#include "engine/Components.h"

// The coin counter: follows the balance as the player sees it land, opens the free-coins offer.
class BtnCoin : public engine::ComponentT<BtnCoin> {
public:
    engine::WeakRef<engine::Text> textCoin;  // may be none
    float m_updateInterval = 0.1f;
    float m_updateDelta = 0;

    void Awake() override;
    void Update(float dt) override;
    void OnBtnCoin();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};
