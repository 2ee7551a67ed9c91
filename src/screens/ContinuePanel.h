// The offer to continue the level in progress saved from an earlier run, or to drop it.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class ContinuePanel : public engine::ComponentT<ContinuePanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Image> imageBundle;

    void Awake() override;
    void UpdateView() override;
    void OnBtnOK();
    void OnBtnClear();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(imageBundle); }
};
