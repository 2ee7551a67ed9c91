// The daily sign-in and the coin panels: a seven-step reward cycle paid once per calendar
// day (twice the amount after a rewarded advert), the common "collect" step of every
// reward, the free-coins offer, the coin counter button and a message box.
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class SignInPanel : public engine::ComponentT<SignInPanel, Tovrel::PanelBase> {
public:
    static constexpr const char* kAlreadySignedTip = "今日已签到，请明天再来！";

    // Editor values.
    engine::WeakRef<engine::Node> dayList;  // child i shows day i + 1
    std::vector<int> signReward;            // coins of each step of the cycle
    engine::WeakRef<engine::Button> btnSignIn;
    int signCoin = 0;  // the reward of the current step

    void Awake() override;
    void UpdateView() override;
    void OnBtnCollect();
    void OnBtnSign();
    void SignIn(int coin);
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(dayList);
        m.Remap(btnSignIn);
    }
};

class CoinCollectPanel : public engine::ComponentT<CoinCollectPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Text> textCoin;
    int m_coinAdd = 0;

    void Awake() override;
    void UpdateView() override;
    // Pays the amount once per opening: a second tap while the panel closes pays nothing.
    void OnBtnCollect();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};

class GetCoinPanel : public engine::ComponentT<GetCoinPanel, Tovrel::PanelBase> {
public:
    engine::WeakRef<engine::Text> textCoin;

    void Awake() override;
    void UpdateView() override;
    void OnBtnGet();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};

// The coin counter: follows the balance as the player sees it land, opens the free-coins offer.
class BtnCoin : public engine::ComponentT<BtnCoin> {
public:
    engine::WeakRef<engine::Text> textCoin;  // may be none
    float m_updateInterval = 0.1f;
    float m_updateDelta = 0;

    void Awake() override;
    void Update(float dt) override;
    void OnBtnCoin();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(textCoin); }
};

// Shows "title" and "content" from its parameters; a missing one shows a translated default
// ("MsgBoxTitle", "MsgBoxContent"), so the main screen's test button opens a sensible box.
class MsgBox : public engine::ComponentT<MsgBox, Tovrel::PanelBase> {
public:
    static constexpr const char* kDefaultTitleKey = "MsgBoxTitle";
    static constexpr const char* kDefaultContentKey = "MsgBoxContent";

    engine::WeakRef<engine::Text> textTitle;
    engine::WeakRef<engine::Text> textContent;

    void Awake() override;
    void UpdateView() override;
    void OnBtnOK();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(textTitle);
        m.Remap(textContent);
    }
};
