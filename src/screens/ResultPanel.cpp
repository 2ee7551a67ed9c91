#include "screens/ResultPanel.h"

#include "ads/AdsManager.h"
#include "audio_fx/SoundManager.h"
#include "console/VConsole.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "engine/Tween.h"
#include "framework/GuiManager.h"
#include "screens/LevelClearPanel.h"
#include "framework/GameTool.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/Math.h"
#include "platform/Numbers.h"
#include "rules/DailyPuzzle.h"
#include "screens/ScreenUtil.h"

using Tovrel::GameTool;

namespace {

// Levels of the selected pack, or 0 when the selection names none (logged).
int SelPackLevelCnt() {
    LevelDataManager* m = LevelDataManager::Instance();
    if (!m) return 0;
    const PackInfo* pack = m->FindSelPackInfo();
    if (!pack) Tovrel::VConsole::Error("[ResultPanel] no levels for the selection");
    return pack ? static_cast<int>(pack->LevelCnt()) : 0;
}

}  // namespace

void ResultPanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<ResultPanel> self(this);
    // The next group and the reward group's "no thanks" both go on to the next level.
    std::vector<engine::Button*> buttons;
    node()->GetComponentsInChildren<engine::Button>(buttons, true);
    for (engine::Button* b : buttons) {
        const std::string& n = b->node()->name();
        if (n == "BtnNext" || n == "BtnSkip") screens::WireButton(this, b->node(), [self] { self->OnBtnNextLv(); });
    }
    screens::WireButton(this, "BtnReward", [self] { self->OnBtnReward(); });
    screens::WireButton(this, "BtnHome", [self] { self->OnBtnHome(); });
}

void ResultPanel::UpdateView() {
    Global& g = Global::Instance();
    auto daily = m_params.find("daily");
    m_daily = daily != m_params.end() ? daily->second.ToString() : "";
    // The board recorded the completion, in one write, when the last piece landed; the panel
    // only shows it. Opened without one (on its own), it records the completion itself.
    auto given = m_params.find("result");
    const LevelResult* saved = given != m_params.end() ? given->second.Get<LevelResult>() : nullptr;
    auto endlessBundle = m_params.find("endless");
    auto endlessIndex = m_params.find("endlessIndex");
    m_endlessBundle = endlessBundle != m_params.end() ? endlessBundle->second.ToInt(-1) : -1;
    m_endlessIndex = endlessIndex != m_params.end() ? endlessIndex->second.ToInt(-1) : -1;
    std::optional<endless::Mark> endlessPuzzle;
    if (IsEndless()) endlessPuzzle = endless::Mark{m_endlessBundle, m_endlessIndex, ""};
    m_result = saved ? *saved : g.CompleteLevel(m_daily, endlessPuzzle ? &*endlessPuzzle : nullptr);
    if (m_result.passedBefore > 3) Tovrel::AdsManager::ShowInterstitialAd();
    if (Tovrel::SoundManager::Exists()) Tovrel::SoundManager::Instance()->PlayEffect("result");
    m_nextLvActive = false;
    // A daily or endless puzzle is no level of the selected pack: it opens nothing there.
    m_isLevelUnlocked = !m_daily.empty() || IsEndless() || !m_result.firstPass;
    m_dailyCoins = m_result.dailyCoins;
    if (m_dailyCoins > 0) {
        g.ShowCoins();
        Tovrel::DataBase::NoteShown("shown coin " + std::to_string(g.Coin()) + " daily " + m_daily);
    }
    if (auto* box = animatorBox.get()) box->SetBool("OpenBox", false);
    if (auto* status = statusNode.get()) {
        engine::tween::Kill(status);
        status->SetAlpha(0);
        // Buttons fade in with the group; until then none of them takes a tap.
        status->interactable = false;
    }
    // "A gift every 5 levels", the 5 in the language's own digits.
    if (engine::Node* n = node()->Find("TextGift"))
        if (auto* t = n->GetComponent<Tovrel::I18NText>())
            t->SetLangParams({platform::FormatInteger(g.GetUserLevelInfo().NextLevelExp)});
    if (auto* medal = textMedal.get()) {
        if (IsEndless()) {
            medal->SetLangKey("EndlessProgress");
            medal->SetLangParams({"<color=#F8E512>" + platform::FormatInteger(m_result.endlessBundle >= 0 ? m_result.endlessSolved : g.EndlessSolved(m_endlessBundle)) + "</color>"});
        } else if (!m_daily.empty()) {
            // What the day's puzzle paid, or that its reward was taken already.
            medal->SetLangKey(m_dailyCoins > 0 ? "DailyPaid" : "DailyNoReward");
            medal->SetLangParams({"<color=#F8E512>" + platform::FormatInteger(m_dailyCoins) + "</color>"});
        } else {
            const int levels = SelPackLevelCnt();
            const double q =
                levels > 0 ? static_cast<double>(g.GetPackUnlockLevelCnt(g.SelBundle(), g.SelPack())) / levels * 100.0 : 0.0;
            medal->SetLangKey("PackProgress");
            medal->SetLangParams({"<color=#F8E512>" + platform::FormatPercent(q, 2) + "</color>"});
        }
    }
    engine::WeakRef<ResultPanel> self(this);
    GameTool::Delay(this, 1.0f, [self] {
        if (ResultPanel* p = self.get()) p->AddExperience();
    });
    GameTool::FinishLevel(IsEndless()        ? "endless_" + std::to_string(m_endlessBundle) + "_" + std::to_string(m_endlessIndex)
                          : m_daily.empty() ? g.GetCurLevelStr()
                                            : "daily_" + m_daily);
}

void ResultPanel::AddExperience() {
    // The bar runs from the experience before this completion to the experience it saved.
    const UserLevelInfo before = Global::LevelInfoOf(m_result.experienceBefore);
    const UserLevelInfo after = Global::LevelInfoOf(m_result.experienceAfter);
    engine::Image* bar = imageExperience.get();
    if (bar) bar->SetFillAmount(static_cast<float>(before.Experience) / static_cast<float>(before.NextLevelExp));
    Tovrel::DataBase::NoteShown("shown exp " + std::to_string(m_result.experienceAfter));
    float f = static_cast<float>(after.Experience) / static_cast<float>(after.NextLevelExp);
    if (f <= 0) f = 1;
    engine::WeakRef<ResultPanel> self(this);
    auto done = [self, f] {
        ResultPanel* p = self.get();
        if (!p) return;
        if (f != 1) {
            p->ShowStatusNode();
            return;
        }
        if (auto* b = p->imageExperience.get()) b->SetFillAmount(0);
        engine::Animator* box = p->animatorBox.get();
        if (!box) {
            p->OnBoxOpen();
            return;
        }
        box->SetBool("OpenBox", true);
        p->StartCoroutine(GameTool::AnimFinish(p, box, "Open", [self] {
            if (ResultPanel* q = self.get()) q->OnBoxOpen();
        }));
    };
    if (!bar) {
        done();
        return;
    }
    engine::WeakRef<engine::Image> barRef(bar);
    engine::tween::Float(bar, bar->fillAmount(), f, 1.0f, [barRef](float v) {
        if (auto* b = barRef.get()) b->SetFillAmount(v);
    })->OnComplete(done);
}

void ResultPanel::OnBoxOpen() {
    ShowStatusNode();
    // The gift was paid with the completion: the box only plays it in.
    if (m_result.giftCoins <= 0) return;
    Global& g = Global::Instance();
    g.ShowCoins();
    ShowGiftCoins(m_result.giftCoins);
    Tovrel::DataBase::NoteShown("shown coin " + std::to_string(g.Coin()) + " gift");
}

void ResultPanel::ShowGiftCoins(int coins) {
    engine::Text* t = textGiftCoin.get();
    if (!t) return;
    engine::Node* n = t->node();
    t->SetText(platform::FormatSigned(coins));
    engine::tween::Kill(n);
    // The resting height is kept once, because the tween leaves the label raised; otherwise each
    // gift would start higher than the last.
    if (m_giftCoinY == kUnsetY) m_giftCoinY = n->anchoredPosition().y;
    n->SetAnchoredPosition({n->anchoredPosition().x, m_giftCoinY});
    n->SetActive(true);
    auto* group = n->GetComponent<engine::AlphaGroup>();
    if (group) {
        // The fade is a tween on the group, not on the node, so the Kill above does not name it.
        engine::tween::Kill(group);
        group->SetAlpha(1);
        engine::tween::Fade(group, 0, kGiftCoinSeconds)->SetEase(engine::Ease::InQuad);
    }
    engine::WeakRef<engine::Node> ref(n);
    engine::tween::LocalMoveY(n, n->localPosition().y + kGiftCoinRise, kGiftCoinSeconds)->OnComplete([ref] {
        if (engine::Node* m = ref.get()) m->SetActive(false);
    });
}

void ResultPanel::ShowStatusNode() {
    if (auto* status = statusNode.get()) {
        status->interactable = true;
        engine::tween::Fade(status, 1, 1.0f);
    }
    ShowComment();
    m_nextLvActive = true;
    if (auto* n = rewardNode.get()) n->SetActive(false);
    if (auto* n = nextNode.get()) n->SetActive(false);
    const int64_t now = platform::Clock::NowTicks();
    if (m_lastRewardTick <= 0) m_lastRewardTick = now;
    Tovrel::VConsole::Warn("Show reward node, passTime: {0}", (now - m_lastRewardTick) / platform::kTicksPerSecond);
    if (now - m_lastRewardTick >= kRewardSpacingTicks && Tovrel::AdsManager::HasVideo()) {
        if (auto* n = rewardNode.get()) n->SetActive(true);
        m_lastRewardTick = now;
    } else if (auto* n = nextNode.get()) {
        n->SetActive(true);
    }
    // From a daily puzzle the way on is home: there is no next level to it, and home takes
    // the next button's place.
    if (engine::Node* n = nextNode.get()) {
        engine::Node* next = n->Find("BtnNext");
        engine::Node* home = n->Find("BtnHome");
        if (next) next->SetActive(m_daily.empty());
        if (home && next) {
            if (!m_homeY) m_homeY = home->anchoredPosition().y;
            home->SetAnchoredPosition({home->anchoredPosition().x, m_daily.empty() ? *m_homeY : next->anchoredPosition().y});
            // Alone in the next button's place it is the way on, in the way on's colour (grey
            // would read as disabled).
            auto* img = home->GetComponent<engine::Image>();
            auto* nextImg = next->GetComponent<engine::Image>();
            engine::Node* label = home->Find("Label");
            engine::Node* nextLabel = next->Find("Label");
            auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
            auto* nextText = nextLabel ? nextLabel->GetComponent<engine::Text>() : nullptr;
            if (img && nextImg && text && nextText) {
                if (!m_homeLook) m_homeLook = {img->color(), img->topColor, text->color()};
                const Look look = m_daily.empty() ? *m_homeLook : Look{nextImg->color(), nextImg->topColor, nextText->color()};
                img->SetColor(look.face);
                img->topColor = look.top;
                text->SetColor(look.label);
            }
        }
    }
}

void ResultPanel::ShowComment() {
    // Left early (Back, Home): the question would greet the player on another screen.
    if (Tovrel::GuiManager* gm = Tovrel::GuiManager::Exists() ? Tovrel::GuiManager::Instance() : nullptr)
        if (!gm->IsPanelOpen(PanelName())) return;
    Global& g = Global::Instance();
    if (!g.Review() && g.GetCompleteLevelsCnt() <= 3)
        screens::OpenPanel("CommentPanel");
}

void ResultPanel::OnBtnNextLv() {
    if (!m_nextLvActive) return;
    // One press per result: a second tap must not skip a level.
    m_nextLvActive = false;
    if (!m_daily.empty()) {
        OnBtnHome();
        return;
    }
    // After an endless puzzle there is always a next one.
    if (IsEndless()) {
        if (!screens::OpenEndless(m_endlessBundle)) OnBtnHome();
        return;
    }
    Global& g = Global::Instance();
    g.SetSelLevel(g.SelLevel() + 1);
    if (g.SelLevel() < SelPackLevelCnt()) {
        screens::SwitchScene("Game");
    } else if (!m_isLevelUnlocked && g.GetPackUnlockLevelCnt(g.SelBundle(), g.SelPack()) >= SelPackLevelCnt()) {
        // Announced once: by the pass that brought the counter to the pack's level count.
        screens::OpenPanel("LevelClearPanel");
    } else if (LevelClearPanel::LastPackOfBundle()) {
        // A replay of a bundle's last level: say the bundle is done rather than drop to the menu.
        screens::OpenPanel("LevelClearPanel");
    } else {
        g.CheckToNextPackLevel();
    }
}

void ResultPanel::OnBtnReward() {
    Tovrel::AdsManager::ShowRewardAd(
        [] {
            // Paid as the advert earns it; the collect panel shows it.
            screens::PayReward(Global::Instance().CoinAdd, "advert");
        },
        "GameGetCoin");
}

void ResultPanel::OnBtnHome() {
    screens::SwitchScene("Main");
}
