// The settings panel (sound, notices, the language and rating panels), the language panel
// (one button per language of the translation table) and the rating panel (five stars and
// the store page).
#pragma once
#include <string>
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

class LanguagePanel : public engine::ComponentT<LanguagePanel, Tovrel::PanelBase> {
public:
    // Buttons named kButtonPrefix + code (for example "Lang_FR") choose that language.
    static constexpr const char* kButtonPrefix = "Lang_";

    void Awake() override;
    void UpdateView() override {}
    void OnBtnLanguage(const std::string& lang);
};

class CommentPanel : public engine::ComponentT<CommentPanel, Tovrel::PanelBase> {
public:
    static constexpr const char* kMarketPrefix = "market://details?id=";

    std::vector<engine::WeakRef<engine::Toggle>> toggles;  // the five stars, in order
    int m_starCnt = 5;
    bool m_isOnToggle = false;

    void Awake() override;
    void UpdateView() override;
    void OnToggle(int rate);
    void CheckStar();
    void OnBtnReview();
    void RemapReferences(const engine::CloneMap& m) override {
        for (auto& t : toggles) m.Remap(t);
    }

private:
    void OpenAppInMarket(const std::string& appid);
};
