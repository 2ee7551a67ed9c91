#include "screens/SignInPanel.h"

#include "ads/AdsManager.h"
#include "console/VConsole.h"
#include "data/Global.h"
#include "framework/GuiManager.h"
#include "i18n/I18N.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "screens/ScreenUtil.h"

using Tovrel::GuiManager;

namespace {

void ShowTip(const std::string& tip) {
    if (GuiManager* gm = GuiManager::Instance()) gm->ShowTip(tip);
}

void OpenPanel(const std::string& name, std::optional<Tovrel::PanelParams> params = std::nullopt) {
    if (GuiManager* gm = GuiManager::Instance()) gm->ShowUi(name, std::move(params));
}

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
        label->SetText("");
    }
}

}  // namespace

// ---- SignInPanel ----

void SignInPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<SignInPanel> self(this);
    screens::WireButton(this, "BtnCollect", [self] { self->OnBtnCollect(); });
    screens::WireButton(this, "BtnSign", [self] { self->OnBtnSign(); });
}

void SignInPanel::UpdateView() {
    Global& g = Global::Instance();
    engine::Node* list = dayList.get();
    const int signCnt = g.SignCnt();
    const bool signedToday = g.HasSignIn();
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
        if (next) next->SetActive(false);
        if (mask) mask->SetActive(false);
        if (idx == signCnt) {
            if (next) next->SetActive(!signedToday);
        } else if (idx < signCnt) {
            if (mask) mask->SetActive(true);
            if (next) next->SetActive(true);
        }
    }
    // A count past a shorter table pays its last step rather than a stale amount.
    if (signCnt >= static_cast<int>(signReward.size()) && !signReward.empty()) signCoin = signReward.back();
}

void SignInPanel::OnBtnCollect() {
    if (Global::Instance().HasSignIn()) {
        ShowTip(kAlreadySignedTip);
        return;
    }
    SignIn(signCoin);
}

void SignInPanel::OnBtnSign() {
    if (Global::Instance().HasSignIn()) {
        ShowTip(kAlreadySignedTip);
        return;
    }
    engine::WeakRef<SignInPanel> self(this);
    Tovrel::AdsManager::ShowRewardAd(
        [self] {
            Tovrel::VConsole::VLog("Reward End, SignIn");
            if (SignInPanel* p = self.get()) p->SignIn(p->signCoin * 2);
        },
        "SignIn");
}

void SignInPanel::SignIn(int coin) {
    Global& g = Global::Instance();
    g.SetLastSignTime(platform::Clock::NowTicks());
    g.SetSignCnt(g.SignCnt() + 1);
    if (g.SignCnt() > 6) g.SetSignCnt(0);
    Tovrel::VConsole::VLog("Prepare show CoinCollectPanel");
    OpenPanel("CoinCollectPanel", Tovrel::PanelParams{{"coin", coin}});
    OnBtnClose();
}

// ---- CoinCollectPanel ----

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
}

void CoinCollectPanel::OnBtnCollect() {
    const int add = m_coinAdd;
    m_coinAdd = 0;
    if (add != 0) {
        Global& g = Global::Instance();
        g.SetCoin(g.Coin() + add);
    }
    OnBtnClose();
}

// ---- GetCoinPanel ----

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
            if (GetCoinPanel* p = self.get()) p->OnBtnClose();
            OpenPanel("CoinCollectPanel", Tovrel::PanelParams{{"coin", Global::Instance().CoinAdd}});
        },
        "GetCoin");
}

// ---- BtnCoin ----

void BtnCoin::Awake() {
    engine::WeakRef<BtnCoin> self(this);
    screens::WireButton(this, node(), [self] { self->OnBtnCoin(); });
    if (auto* t = textCoin.get()) t->SetText(platform::FormatInteger(Global::Instance().CoinShown()));
}

void BtnCoin::Update(float dt) {
    m_updateDelta += dt;
    if (m_updateDelta < m_updateInterval) return;
    m_updateDelta = 0;
    // The balance as shown: it catches up when the coin effect lands.
    if (auto* t = textCoin.get()) t->SetText(platform::FormatInteger(Global::Instance().CoinShown()));
}

void BtnCoin::OnBtnCoin() { OpenPanel("GetCoinPanel"); }

// ---- MsgBox ----

void MsgBox::Awake() {
    PanelBase::Awake();
    engine::WeakRef<MsgBox> self(this);
    screens::WireButton(this, "BtnOK", [self] { self->OnBtnOK(); });
}

void MsgBox::UpdateView() {
    auto text = [this](const char* key) -> const std::string* {
        auto it = m_params.find(key);
        return it == m_params.end() ? nullptr : it->second.Get<std::string>();
    };
    SetPlainOrKey(textTitle.get(), text("title"), kDefaultTitleKey);
    SetPlainOrKey(textContent.get(), text("content"), kDefaultContentKey);
}

void MsgBox::OnBtnOK() { OnBtnClose(); }
