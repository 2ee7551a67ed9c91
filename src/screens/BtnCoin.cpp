/*
 * Keeps a coin label in step with the shown balance by polling on a timer instead of every frame,
 * and opens the coin offer on a tap.
 */
#include "screens/BtnCoin.h"

#include "data/Global.h"
#include "screens/ScreenUtil.h"
#include "platform/Numbers.h"

void BtnCoin::Awake() {
    engine::WeakRef<BtnCoin> self(this);
    screens::WireButton(this, node(), [self] { self->OnBtnCoin(); });
    if (auto* t = textCoin.get()) t->SetText(platform::FormatInteger(Global::Instance().CoinShown()));
}

void BtnCoin::Update(float dt) {
    m_updateDelta += dt;
    if (m_updateDelta < m_updateInterval) return;
    // Restarting from zero drops any overshoot, so refreshes lie at least one interval apart.
    m_updateDelta = 0;
    // The balance as shown: it catches up when the coin effect lands.
    if (auto* t = textCoin.get()) t->SetText(platform::FormatInteger(Global::Instance().CoinShown()));
}

void BtnCoin::OnBtnCoin() { screens::OpenPanel("GetCoinPanel"); }
