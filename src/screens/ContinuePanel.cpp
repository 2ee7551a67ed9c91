#include "screens/ContinuePanel.h"

#include "console/VConsole.h"
#include "content/LevelDataManager.h"
#include "data/Global.h"
#include "i18n/I18N.h"
#include "i18n/Tips.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Json.h"
#include "rules/DailyPuzzle.h"
#include "screens/ScreenUtil.h"

void ContinuePanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<ContinuePanel> self(this);
    screens::WireButton(this, "BtnOK", [self] { self->OnBtnOK(); });
    screens::WireButton(this, "BtnClear", [self] { self->OnBtnClear(); });
    // At the first start the panel opens before the stored language is applied.
    m_langListener = Tovrel::I18N::OnLanguageChanged().AddListener([self](const std::string&) {
        // A closed panel needs no refresh here, and the weak reference covers one already
        // destroyed.
        if (ContinuePanel* p = self.get(); p && p->node()->activeInHierarchy()) p->UpdateView();
    });
}

void ContinuePanel::OnDestroy() {
    // The language event is static and outlives the panel, so the listener has to be taken off by
    // its id.
    Tovrel::I18N::OnLanguageChanged().RemoveListener(m_langListener);
}

void ContinuePanel::UpdateView() {
    Global& g = Global::Instance();
    auto data = g.GetLastLevelSaveData();
    if (!data) return;
    const auto endlessPuzzle = g.LastLevelEndless();
    const int b = endlessPuzzle ? endlessPuzzle->bundle : platform::json::ToInt(platform::json::Get(*data, "bundle")).value_or(-1);
    if (b >= 0 && b < static_cast<int>(g.BundleTypes.size())) screens::ShowSprite(imageBundle.get(), g.BundleTypes[static_cast<size_t>(b)]);
    // A daily puzzle has no bundle: its picture is the calendar leaf with its day.
    const std::string dailyDate = g.LastLevelDailyDate();
    const auto date = dailyDate.empty() ? std::nullopt : daily::ParseDate(dailyDate);
    if (engine::Node* cal = dailyPicture.get()) {
        cal->SetActive(date.has_value());
        if (engine::Image* img = imageBundle.get()) img->node()->SetActive(!date);
        if (engine::Text* t = textDailyDay.get(); t && date) t->SetText(platform::FormatInteger(date->day));
    }
    // The bundle's translated name, empty when the catalogue cannot give it.
    auto bundleName = [b]() {
        std::string name;
        try {
            if (LevelDataManager* cat = LevelDataManager::Instance()) {
                name = cat->GetBundleInfo(b).bundleName;
                if (Tovrel::I18N* i18n = Tovrel::I18N::Instance()) name = i18n->GetValue(name);
            }
        } catch (const std::exception& e) {
            Tovrel::VConsole::Warn("[ContinuePanel] no name for bundle {0}: {1}", b, e.what());
        }
        return name;
    };
    // The level it offers, as the level list and the game screen name it.
    if (engine::Text* t = textLevel.get(); t && !g.LastLevelDailyDate().empty()) {
        t->SetText(Tovrel::tips::Text("DailyPuzzle", "Daily puzzle"));
    } else if (t && endlessPuzzle) {
        // The bundle's name and the puzzle's number in its sequence, as the game screen names it.
        const std::string name = bundleName();
        const std::string level = platform::Format(Tovrel::tips::Text("EndlessLevel", "Endless {0}"),
                                                   platform::FormatInteger(endlessPuzzle->index + 1));
        t->SetText(name.empty() ? level : name + "  " + level);
    } else if (t) {
        const int p = platform::json::ToInt(platform::json::Get(*data, "pack")).value_or(-1);
        const int l = platform::json::ToInt(platform::json::Get(*data, "level")).value_or(-1);
        const std::string name = bundleName();
        const std::string level =
            p >= 0 && l >= 0 ? platform::Format("{0}-{1}", platform::FormatInteger(p + 1), platform::FormatInteger(l + 1)) : "";
        t->SetText(name.empty() ? level : level.empty() ? name : name + "  " + level);
    }
}

void ContinuePanel::OnBtnOK() {
    AfterDiscard() = nullptr;
    Global& g = Global::Instance();
    auto data = g.GetLastLevelSaveData();
    if (!data) {
        Tovrel::VConsole::Warn("[ContinuePanel] no level in progress any more");
        OnBtnClose();
        return;
    }
    // A daily puzzle is no level of the catalogue: it reopens by its date.
    if (const std::string date = g.LastLevelDailyDate(); !date.empty()) {
        const auto d = daily::ParseDate(date);
        if (!d || !screens::OpenDaily(daily::DayNumber(*d))) {
            Tovrel::VConsole::Warn("[ContinuePanel] the daily puzzle of {0} cannot be opened", date);
            OnBtnClose();
        }
        return;
    }
    // An endless puzzle reopens as its bundle's next one, which it still is, from its saved text.
    if (const auto endlessPuzzle = g.LastLevelEndless()) {
        g.SetSelBundle(endlessPuzzle->bundle);
        if (!screens::OpenEndless(endlessPuzzle->bundle)) {
            Tovrel::VConsole::Warn("[ContinuePanel] the endless puzzle of bundle {0} cannot be opened", endlessPuzzle->bundle);
            OnBtnClose();
        }
        return;
    }
    using platform::json::Get;
    using platform::json::ToInt;
    g.SetSelBundle(ToInt(Get(*data, "bundle")).value_or(-1));
    g.SetSelPack(ToInt(Get(*data, "pack")).value_or(-1));
    g.SetSelLevel(ToInt(Get(*data, "level")).value_or(-1));
    screens::SwitchScene("Game");
}

std::function<void()>& ContinuePanel::AfterDiscard() {
    static std::function<void()> then;
    return then;
}

void ContinuePanel::OnBtnClear() {
    std::function<void()> then = std::move(AfterDiscard());
    AfterDiscard() = nullptr;
    Global::Instance().ClearLastLevelData();
    OnBtnClose();
    if (then) then();
}
