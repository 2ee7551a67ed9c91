/*
 * Closes the panel and lets Global move the selection on; the flag is set before either call.
 */
#include "screens/LevelClearPanel.h"

#include "data/Global.h"
#include "screens/ScreenUtil.h"

void LevelClearPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<LevelClearPanel> self(this);
    screens::WireButton(this, "BtnClear", [self] { self->OnBtnClear(); });
}

void LevelClearPanel::OnBtnClear() {
    if (m_left) return;
    m_left = true;
    OnBtnClose();
    Global::Instance().CheckToNextPackLevel();
}
