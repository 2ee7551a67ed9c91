/*
 * Fills the title and the content from the panel's parameters or from translated defaults, and
 * closes on OK.
 */
#include "screens/MsgBox.h"

#include "i18n/I18N.h"
#include "screens/ScreenUtil.h"

namespace {

// A label that may carry a translation: a text set here replaces the key.
void SetPlainOrKey(engine::Text* label, const std::string* text, const char* key) {
    if (!label) return;
    auto* tr = label->node()->GetComponent<Tovrel::I18NText>();
    if (text) {
        if (tr) tr->langKey.clear();
        label->SetText(*text);
    } else if (tr) {
        tr->SetLangKey(key);
    } else {
        // With neither a text nor a translation the label is blanked, so no words of an earlier
        // opening stay.
        label->SetText("");
    }
}

}  // namespace

void MsgBox::Awake() {
    PanelBase::Awake();
    engine::WeakRef<MsgBox> self(this);
    screens::WireButton(this, "BtnOK", [self] { self->OnBtnOK(); });
}

void MsgBox::UpdateView() {
    auto text = [this](const char* key) -> const std::string* {
        auto it = m_params.find(key);
        // Null means the parameter is missing and picks the default; an empty text that was passed
        // is shown as empty.
        return it == m_params.end() ? nullptr : it->second.Get<std::string>();
    };
    SetPlainOrKey(textTitle.get(), text("title"), kDefaultTitleKey);
    SetPlainOrKey(textContent.get(), text("content"), kDefaultContentKey);
}

void MsgBox::OnBtnOK() { OnBtnClose(); }
