// The daily sign-in: a seven-step reward cycle paid once per calendar day, twice the amount
// after a rewarded advert; the day and its coins are saved together when the day is taken,
// and the coin-collect panel shows them.
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/PanelBase.h"

class SignInPanel : public engine::ComponentT<SignInPanel, Tovrel::PanelBase> {
public:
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

private:
    // Both buttons look disabled once today's step is taken (a press still explains why).
    void ShowButtonsTaken(bool taken);
    std::vector<std::pair<engine::WeakRef<engine::Image>, engine::Color>> m_buttonFaces;
};
