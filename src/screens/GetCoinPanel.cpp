/*
 * Offers the CoinAdd reward for an advert and pays it from the advert's reward callback, not from
 * the tap.
 */
#include "screens/GetCoinPanel.h"

#include "ads/AdsManager.h"
#include "data/Global.h"
#include "screens/ScreenUtil.h"
#include "platform/Numbers.h"

void GetCoinPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<GetCoinPanel> self(this);
    screens::WireButton(this, "BtnGet", [self] { self->OnBtnGet(); });
}

void GetCoinPanel::UpdateView() {
    if (auto* t = textCoin.get()) t->SetText(platform::FormatSigned(Global::Instance().CoinAdd));
}

void GetCoinPanel::OnBtnGet() {
    engine::WeakRef<GetCoinPanel> self(this);
    Tovrel::AdsManager::ShowRewardAd(
        [self] {
            // The panel may be gone when the advert ends, hence the weak reference; the payment
            // stays outside the check, so it does not depend on the panel.
            if (GetCoinPanel* p = self.get()) p->OnBtnClose();
            // Paid as the advert earns it; the collect panel shows it.
            screens::PayReward(Global::Instance().CoinAdd, "advert");
        },
        "GetCoin");
}
