// The pack-cleared panel: moves on to the next pack. After a bundle's last pack it says the
// bundle is complete and offers the next bundle's packs instead (the menu after the last).
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class LevelClearPanel : public engine::ComponentT<LevelClearPanel, Tovrel::PanelBase> {
public:
    void Awake() override;
    void UpdateView() override;
    // Moves on once per opening: a second tap while the panel closes would skip a pack.
    void OnBtnClear();

    // The selected pack is its bundle's last.
    static bool LastPackOfBundle();
    // The bundle after the selected one, or -1.
    static int NextBundle();

private:
    bool m_left = false;
};
