// A message box with a title, a text and one "OK" button.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

// Shows "title" and "content" from its parameters; a missing one shows a translated default
// ("MsgBoxTitle", "MsgBoxContent"), so the main screen's test button opens a sensible box.
class MsgBox : public engine::ComponentT<MsgBox, Tovrel::PanelBase> {
public:
    static constexpr const char* kDefaultTitleKey = "MsgBoxTitle";
    static constexpr const char* kDefaultContentKey = "MsgBoxContent";

    engine::WeakRef<engine::Text> textTitle;
    engine::WeakRef<engine::Text> textContent;

    void Awake() override;
    void UpdateView() override;
    void OnBtnOK();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(textTitle);
        m.Remap(textContent);
    }
};
