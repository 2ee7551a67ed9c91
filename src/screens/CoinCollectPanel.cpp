/*
 * Shows the amount passed in as "coin" and settles the displayed balance in one of two ways: the
 * collect button plays the coins in, while any other way of hiding catches the balance up, with
 * m_coinAdd telling the two apart.
 */
#include "screens/CoinCollectPanel.h"

#include "console/VConsole.h"
#include "data/Global.h"
#include "screens/ScreenUtil.h"
#include "platform/Numbers.h"

void CoinCollectPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<CoinCollectPanel> self(this);
    screens::WireButton(this, "BtnCollect", [self] { self->OnBtnCollect(); });
}

void CoinCollectPanel::UpdateView() {
    auto it = m_params.find("coin");
    m_coinAdd = it == m_params.end() ? 0 : it->second.ToInt(0);
    if (it == m_params.end() || !it->second.Get<int>())
        Tovrel::VConsole::Error("[CoinCollectPanel] opened without an int \"coin\"");
    if (auto* t = textCoin.get()) t->SetText(platform::FormatSigned(m_coinAdd));
    Tovrel::DataBase::NoteShown("shown coin " + std::to_string(Global::Instance().Coin()) + " collect " + std::to_string(m_coinAdd));
}

void CoinCollectPanel::OnBtnCollect() {
    const int add = m_coinAdd;
    // Zeroed before closing, so an OnHide that follows finds 0 and skips its catch-up; a second
    // tap finds 0 too and only closes.
    m_coinAdd = 0;
    if (add != 0) Global::Instance().ShowCoins();
    OnBtnClose();
}

void CoinCollectPanel::OnHide() {
    PanelBase::OnHide();
    if (m_coinAdd == 0) return;
    m_coinAdd = 0;
    Global::Instance().CatchUpShownCoins();
}
