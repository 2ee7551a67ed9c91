/*
 * Wires the quit button so that a tap closes the panel first and then raises the application's
 * quit request.
 */
#include "screens/QuitPanel.h"

#include "engine/AppEvents.h"
#include "platform/Log.h"
#include "screens/ScreenUtil.h"

void QuitPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<QuitPanel> self(this);
    screens::WireButton(this, "BtnQuit", [self] {
        if (QuitPanel* p = self.get()) p->OnBtnQuit();
    });
}

void QuitPanel::OnBtnQuit() {
    platform::Log::Info("[QuitPanel] the player quits");
    OnBtnClose();
    engine::AppEvents::QuitRequested().Invoke();
}
