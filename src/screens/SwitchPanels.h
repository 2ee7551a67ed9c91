#pragma once
#include <vector>

#include "engine/Components.h"

// Each change of the toggle on its node shows the next of its panels.
class SwitchPanels : public engine::ComponentT<SwitchPanels> {
public:
    std::vector<engine::WeakRef<engine::Node>> Panels;
    int activePanel = 0;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& m) override {
        for (auto& p : Panels) m.Remap(p);
    }
};
