/*
 * Turns button names into language choices: the part after the prefix is the code, both when a tap
 * is wired and when the current language is marked. A choice goes to the translation table and to
 * Global, then the panel closes.
 */
#include "screens/LanguagePanel.h"

#include "data/Global.h"
#include "framework/Palette.h"
#include "i18n/I18N.h"
#include "screens/ScreenUtil.h"

void LanguagePanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<LanguagePanel> self(this);
    const std::string prefix = kButtonPrefix;
    std::vector<engine::Button*> buttons;
    node()->GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* b : buttons) {
        const std::string& n = b->node()->name();
        // Matches the prefix at the start of the name only: "Lang_FR" passes and yields "FR",
        // other buttons are skipped.
        if (n.rfind(prefix, 0) != 0) continue;
        std::string code = n.substr(prefix.size());
        screens::WireButton(this, b->node(), [self, code] { self->OnBtnLanguage(code); });
    }
}

void LanguagePanel::UpdateView() {
    const Tovrel::I18N* i18n = Tovrel::I18N::Instance();
    const std::string current = i18n ? i18n->GetLang() : std::string();
    const std::string prefix = kButtonPrefix;
    std::vector<engine::Button*> buttons;
    node()->GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* b : buttons) {
        const std::string& n = b->node()->name();
        if (n.rfind(prefix, 0) != 0) continue;
        const bool on = n.substr(prefix.size()) == current;
        if (auto* img = b->node()->GetComponent<engine::Image>()) {
            const engine::Color face = palette::Colour(on ? palette::kGo : palette::kAccent);
            img->SetColor(face);
            img->topColor = face.Lighten(0.12f);
        }
        if (engine::Node* check = b->node()->Find("Check")) check->SetActive(on);
    }
}

void LanguagePanel::OnBtnLanguage(const std::string& lang) {
    // The table changes the words on show; Global's copy is the one Main::Start reads to set the
    // language.
    if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) i18n->SetLang(lang);
    Global::Instance().SetLang(lang);
    OnBtnClose();
}
