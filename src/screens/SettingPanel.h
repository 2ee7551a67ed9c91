// The settings panel: sound, notices, and the way to the language and rating panels.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "framework/PanelBase.h"
#include "i18n/I18N.h"

class SettingPanel : public engine::ComponentT<SettingPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Image> imageSound;
    engine::WeakRef<Tovrel::I18NText> textComment;
    engine::WeakRef<engine::Image> imageNotice;
    std::vector<engine::SpritePtr> spritesSound;   // 0: sound on, 1: muted
    std::vector<engine::SpritePtr> spritesNotice;  // 0: notices on, 1: off

    void Awake() override;
    void UpdateView() override;
    void OnBtnSound();
    void OnBtnNotice();
    void OnBtnComment();
    void OnBtnLan();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(imageSound);
        m.Remap(textComment);
        m.Remap(imageNotice);
    }
};
