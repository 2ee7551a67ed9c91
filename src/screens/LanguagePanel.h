// The language panel: one button per language of the translation table.
#pragma once
#include <string>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class LanguagePanel : public engine::ComponentT<LanguagePanel, Tovrel::PanelBase> {
public:
    // Buttons named kButtonPrefix + code (for example "Lang_FR") choose that language.
    static constexpr const char* kButtonPrefix = "Lang_";

    void Awake() override;
    // Marks the current language: a "go" face and a check.
    void UpdateView() override;
    void OnBtnLanguage(const std::string& lang);
};
