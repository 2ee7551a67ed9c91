/*
 * Shows the sound and notice settings as switch pictures and turns clicks into changes of them.
 * The values live in Global: a handler writes there, then UpdateView redraws from it, so the panel
 * keeps no copy that could fall out of step.
 */
#include "screens/SettingPanel.h"

#include "audio_fx/SoundManager.h"
#include "console/VConsole.h"
#include "data/Global.h"
#include "screens/ScreenUtil.h"

namespace {

void ShowSwitch(engine::Image* image, const std::vector<engine::SpritePtr>& sprites, size_t index, const char* what) {
    // A short sprite list logs an error and leaves the picture as it was, instead of reading past
    // the end.
    if (index >= sprites.size()) {
        Tovrel::VConsole::Error("[SettingPanel] {0} has no sprite {1}", what, index);
        return;
    }
    screens::ShowSprite(image, sprites[index]);
}

}  // namespace

void SettingPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<SettingPanel> self(this);
    // These lambdas use self unchecked because WireButton runs them only while this panel, their
    // owner, is alive.
    screens::WireButton(this, "BtnSound", [self] { self->OnBtnSound(); });
    screens::WireButton(this, "BtnNotice", [self] { self->OnBtnNotice(); });
    screens::WireButton(this, "BtnComment", [self] { self->OnBtnComment(); });
    screens::WireButton(this, "BtnLan", [self] { self->OnBtnLan(); });
}

void SettingPanel::UpdateView() {
    Global& g = Global::Instance();
    ShowSwitch(imageSound.get(), spritesSound, g.Mutex() ? 1 : 0, "spritesSound");
    // The two flags run opposite ways: Mutex true picks 1, Notice true picks 0.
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
    screens::OpenPanel("CommentPanel");
    UpdateView();
}

void SettingPanel::OnBtnLan() {
    screens::OpenPanel("LanguagePanel");
    UpdateView();
}
