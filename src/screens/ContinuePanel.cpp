#include "screens/ContinuePanel.h"

#include "console/VConsole.h"
#include "data/Global.h"
#include "platform/Json.h"
#include "rules/DailyPuzzle.h"
#include "screens/ScreenUtil.h"

void ContinuePanel::Awake() {
    PanelBase::Awake();
    engine::WeakRef<ContinuePanel> self(this);
    screens::WireButton(this, "BtnOK", [self] { self->OnBtnOK(); });
    screens::WireButton(this, "BtnClear", [self] { self->OnBtnClear(); });
}

void ContinuePanel::UpdateView() {
    Global& g = Global::Instance();
    auto data = g.GetLastLevelSaveData();
    if (!data) return;
    const int b = platform::json::ToInt(platform::json::Get(*data, "bundle")).value_or(-1);
    if (b >= 0 && b < static_cast<int>(g.BundleTypes.size())) screens::ShowSprite(imageBundle.get(), g.BundleTypes[static_cast<size_t>(b)]);
}

void ContinuePanel::OnBtnOK() {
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
    using platform::json::Get;
    using platform::json::ToInt;
    g.SetSelBundle(ToInt(Get(*data, "bundle")).value_or(-1));
    g.SetSelPack(ToInt(Get(*data, "pack")).value_or(-1));
    g.SetSelLevel(ToInt(Get(*data, "level")).value_or(-1));
    screens::SwitchScene("Game");
}

void ContinuePanel::OnBtnClear() {
    Global::Instance().ClearLastLevelData();
    OnBtnClose();
}
