/*
 * Makes a row of toggles act as one star rating: a change of any toggle sets m_starCnt, and
 * CheckStar redraws the whole row from that count. Each opening starts again from five stars.
 */
#include "screens/CommentPanel.h"

#include "console/VConsole.h"
#include "data/Global.h"
#include "platform/SystemInfo.h"
#include "screens/ScreenUtil.h"

void CommentPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<CommentPanel> self(this);
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].get()) {
            const int rate = static_cast<int>(i) + 1;
            // The new on/off value is ignored: tapping star 3 means a rating of 3 even when that
            // tap switched it off.
            t->onValueChanged.AddListener([self, rate](bool) {
                if (CommentPanel* p = self.get()) p->OnToggle(rate);
            });
        }
    screens::WireButton(this, "BtnReview", [self] { self->OnBtnReview(); });
}

void CommentPanel::UpdateView() {
    m_starCnt = 5;
    if (m_isOnToggle) return;
    m_isOnToggle = true;
    CheckStar();
    m_isOnToggle = false;
}

void CommentPanel::OnToggle(int rate) {
    if (m_isOnToggle) return;
    // Listeners fired by SetIsOn within CheckStar return at the check above, so they cannot
    // replace the chosen rate with their own.
    m_isOnToggle = true;
    m_starCnt = rate;
    CheckStar();
    m_isOnToggle = false;
}

void CommentPanel::CheckStar() {
    // With m_starCnt 3, indexes 0 to 2 go on, 3 and 4 off.
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::Toggle* t = toggles[i].get()) t->SetIsOn(static_cast<int>(i) < m_starCnt);
}

void CommentPanel::OnBtnReview() {
    Global::Instance().SetReview(true);
    OpenAppInMarket();
}

void CommentPanel::OpenAppInMarket() {
    // market:// opens nothing on a desktop or in a browser: each platform has its own page.
    const std::string url = platform::SystemInfo::RatingPageURL();
    if (!platform::SystemInfo::OpenURL(url)) Tovrel::VConsole::Error("[CommentPanel] could not open the store page {0}", url);
}
