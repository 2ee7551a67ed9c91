#include "screens/SignInPanel.h"

#include "ads/AdsManager.h"
#include "console/VConsole.h"
#include "data/Global.h"
#include "framework/Palette.h"
#include "i18n/I18N.h"
#include "i18n/Tips.h"
#include "platform/Clock.h"
#include "platform/Math.h"
#include "platform/Numbers.h"
#include "screens/ScreenUtil.h"

void SignInPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<SignInPanel> self(this);
    screens::WireButton(this, "BtnCollect", [self] { self->OnBtnCollect(); });
    screens::WireButton(this, "BtnSign", [self] { self->OnBtnSign(); });
    for (const char* name : {"BtnCollect", "BtnSign"})
        if (engine::Node* b = node()->FindDeep(name))
            if (auto* img = b->GetComponent<engine::Image>()) m_buttonFaces.emplace_back(img, img->color());
}

void SignInPanel::ShowButtonsTaken(bool taken) {
    for (auto& [face, colour] : m_buttonFaces) {
        engine::Image* img = face.get();
        if (!img) continue;
        const engine::Color c = taken ? palette::Colour(palette::Ink::Locked) : colour;
        img->SetColor(c);
        img->topColor = c.Lighten(0.12f);
        if (auto* icon = img->node()->GetComponentInChildren<engine::PolygonGraphic>(true))
            icon->SetTint(taken ? engine::Color{1, 1, 1, 0.5f} : engine::Color{1, 1, 1, 1});
        if (auto* label = screens::LabelOf(img->node())) label->SetColor(palette::TextOn(c));
    }
}

void SignInPanel::UpdateView() {
    Global& g = Global::Instance();
    engine::Node* list = dayList.get();
    const int signCnt = g.SignCnt();
    const bool signedToday = g.HasSignIn();
    // Today's step was the seventh: the cycle is complete until tomorrow starts the next one,
    // so every step reads as taken (the count is already back at the first step).
    const bool cycleDone = signedToday && signCnt == 0;
    if (!list || list->childCount() < signReward.size())
        Tovrel::VConsole::Error("[SignInPanel] {0} day entries for {1} rewards", list ? list->childCount() : 0,
                                signReward.size());
    for (size_t i = 0; i < signReward.size(); ++i) {
        const int idx = static_cast<int>(i);
        if (idx == signCnt) signCoin = signReward[i];
        engine::Node* day = list ? list->GetChild(i) : nullptr;
        if (!day) continue;
        screens::SetLabel(day->Find("Coin/TextCoin"), platform::FormatSigned(signReward[i]));
        // The day's number in the player's digits (the language may have changed since).
        if (engine::Node* label = day->Find("TextDay"))
            if (auto* tr = label->GetComponent<Tovrel::I18NText>()) tr->SetLangParams({platform::FormatInteger(idx + 1)});
        engine::Node* next = day->Find("NextDay");
        engine::Node* mask = day->Find("Mask");
        engine::Node* today = day->Find("Today");
        if (next) next->SetActive(false);
        if (mask) mask->SetActive(false);
        if (today) today->SetActive(false);
        if (idx == signCnt && !cycleDone) {
            if (next) next->SetActive(!signedToday);
            if (today) today->SetActive(!signedToday);
        } else if (idx < signCnt || cycleDone) {
            if (mask) mask->SetActive(true);
            if (next) next->SetActive(true);
        }
        // A taken step keeps its marker but not the frame that says "today": it reads as taken.
        if (next)
            if (auto* ring = next->GetComponent<engine::Graphic>())
                ring->SetTint(mask && mask->activeSelf() ? engine::Color{1, 1, 1, 0} : engine::Color{1, 1, 1, 1});
    }
    ShowButtonsTaken(signedToday);
    // A count past a shorter table pays its last step rather than a stale amount.
    if (signCnt >= static_cast<int>(signReward.size()) && !signReward.empty()) signCoin = signReward.back();
}

void SignInPanel::OnBtnCollect() {
    if (Global::Instance().HasSignIn()) {
        screens::ShowTip(Tovrel::tips::Text(Tovrel::tips::kSignedToday));
        return;
    }
    SignIn(signCoin);
}

void SignInPanel::OnBtnSign() {
    if (Global::Instance().HasSignIn()) {
        screens::ShowTip(Tovrel::tips::Text(Tovrel::tips::kSignedToday));
        return;
    }
    engine::WeakRef<SignInPanel> self(this);
    Tovrel::AdsManager::ShowRewardAd(
        [self] {
            Tovrel::VConsole::VLog("Reward End, SignIn");
            if (SignInPanel* p = self.get()) p->SignIn(platform::SaturatingAdd(p->signCoin, p->signCoin));
        },
        "SignIn");
}

void SignInPanel::SignIn(int coin) {
    Global& g = Global::Instance();
    const int64_t now = platform::Clock::NowTicks();
    {
        // The day taken and its coins are one write, made now: the "+N" panel only shows them.
        Tovrel::DataBase::Batch batch(g);
        g.SetLastSignTime(now);
        // The count lies in the cycle (brought there when the file is read): the seventh step
        // starts it again.
        g.SetSignCnt(g.SignCnt() + 1 >= Global::kSignSteps ? 0 : g.SignCnt() + 1);
        g.EarnCoin(coin, "sign:" + std::to_string(now / platform::kTicksPerDay));
    }
    Tovrel::DataBase::NoteShown("shown sign " + std::to_string(now / platform::kTicksPerDay));
    Tovrel::VConsole::VLog("Prepare show CoinCollectPanel");
    screens::OpenPanel("CoinCollectPanel", Tovrel::PanelParams{{"coin", coin}});
    OnBtnClose();
}
