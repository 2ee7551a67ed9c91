#include "screens/SettingPanel.h"

#include "audio_fx/SoundManager.h"
#include "console/VConsole.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "platform/SystemInfo.h"
#include "screens/ScreenUtil.h"

using Tovrel::GuiManager;

namespace {

void OpenPanel(const std::string& name) {
    if (GuiManager* gm = GuiManager::Instance()) gm->ShowUi(name);
}

void ShowSwitch(engine::Image* image, const std::vector<engine::SpritePtr>& sprites, size_t index, const char* what) {
    if (index >= sprites.size()) {
        Tovrel::VConsole::Error("[SettingPanel] {0} has no sprite {1}", what, index);
        return;
    }
    screens::ShowSprite(image, sprites[index]);
}

}  // namespace

// ---- SettingPanel ----

void SettingPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<SettingPanel> self(this);
    screens::WireButton(this, "BtnSound", [self] { self->OnBtnSound(); });
    screens::WireButton(this, "BtnNotice", [self] { self->OnBtnNotice(); });
    screens::WireButton(this, "BtnComment", [self] { self->OnBtnComment(); });
    screens::WireButton(this, "BtnLan", [self] { self->OnBtnLan(); });
}

void SettingPanel::UpdateView() {
    Global& g = Global::Instance();
    ShowSwitch(imageSound.get(), spritesSound, g.Mutex() ? 1 : 0, "spritesSound");
    ShowSwitch(imageNotice.get(), spritesNotice, g.Notice() ? 0 : 1, "spritesNotice");
    if (auto* t = textComment.get()) t->SetLangKey("Review");
}

void SettingPanel::OnBtnSound() {
    Global& g = Global::Instance();
    g.SetMutex(!g.Mutex());
    if (Tovrel::SoundManager::Exists()) Tovrel::SoundManager::Instance()->UpdateBgMusic();
    UpdateView();
}

void SettingPanel::OnBtnNotice() {
    Global& g = Global::Instance();
    g.SetNotice(!g.Notice());
    UpdateView();
}

void SettingPanel::OnBtnComment() {
    if (Global::Instance().Review()) return;
    OpenPanel("CommentPanel");
    UpdateView();
}

void SettingPanel::OnBtnLan() {
    OpenPanel("LanguagePanel");
    UpdateView();
}

// ---- LanguagePanel ----

void LanguagePanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<LanguagePanel> self(this);
    const std::string prefix = kButtonPrefix;
    std::vector<engine::Button*> buttons;
    node()->GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* b : buttons) {
        const std::string& n = b->node()->name();
        if (n.rfind(prefix, 0) != 0) continue;
        std::string code = n.substr(prefix.size());
        screens::WireButton(this, b->node(), [self, code] { self->OnBtnLanguage(code); });
    }
}

void LanguagePanel::OnBtnLanguage(const std::string& lang) {
    if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) i18n->SetLang(lang);
    Global::Instance().SetLang(lang);
    OnBtnClose();
}

// ---- CommentPanel ----

void CommentPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<CommentPanel> self(this);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].get()) {
            const int rate = static_cast<int>(i) + 1;
            t->onValueChanged.AddListener([self, rate](bool) {
                if (CommentPanel* p = self.get()) p->OnToggle(rate);
            });
        }
    screens::WireButton(this, "BtnReview", [self] { self->OnBtnReview(); });
}

void CommentPanel::UpdateView() {
    m_starCnt = 5;
    if (m_isOnToggle) return;
    m_isOnToggle = true;
    CheckStar();
    m_isOnToggle = false;
}

void CommentPanel::OnToggle(int rate) {
    if (m_isOnToggle) return;
    m_isOnToggle = true;
    m_starCnt = rate;
    CheckStar();
    m_isOnToggle = false;
}

void CommentPanel::CheckStar() {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].get()) t->SetIsOn(static_cast<int>(i) < m_starCnt);
}

void CommentPanel::OnBtnReview() {
    Global::Instance().SetReview(true);
    OpenAppInMarket(platform::SystemInfo::PackageIdentifier());
}

void CommentPanel::OpenAppInMarket(const std::string& appid) {
    const std::string url = kMarketPrefix + appid;
    if (!platform::SystemInfo::OpenURL(url)) Tovrel::VConsole::Error("[CommentPanel] could not open the store page {0}", url);
}
