// The pack-cleared panel: moves on to the next pack.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class LevelClearPanel : public engine::ComponentT<LevelClearPanel, Tovrel::PanelBase> {
public:
    void Awake() override;
    void UpdateView() override { m_left = false; }
    // Moves on once per opening: a second tap while the panel closes would skip a pack.
    void OnBtnClear();

private:
    bool m_left = false;
};
