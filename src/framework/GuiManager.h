// The panel manager: opens and closes panels by name (each made once from its template and
// reused), stacks them in the order opened with the modal mask below the newest modal one,
// plays their show and hide effects, shows short tips, switches scenes and runs simple
// timed tasks (a one-shot delay and a repeating loop).
//
// Lifetime across scene switches: the manager is a scene singleton, so its top-level tree
// is kept when a scene loads and it lives for the whole process; it therefore holds the
// registrations of the panels of every scene. A closed panel is detached to the top level
// hidden and marked to survive scene loads too, so the panel made in one scene is the one
// reused in the next. Should a panel's node be gone all the same (destroyed by someone
// else), its entry is dropped and the panel is made anew from its template: a node that no
// longer exists is never reused.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Tween.h"
#include "framework/GuiEffect.h"
#include "framework/PanelBase.h"
#include "framework/Singleton.h"

namespace Tovrel {

class GuiManager : public engine::ComponentT<GuiManager, SingletonComponent<GuiManager>>, public IHideUiHandler {
public:
    static constexpr const char* kTypeName = "GuiManager";
    static constexpr float kTipPadding = 40;
    static constexpr float kTipMargin = 16;  // kept free at each side of the screen

    // A registration: the panel's template (its node name is the panel name), whether a
    // mask goes behind it, and its effect ("" is the default "def").
    struct UiItemShow {
        engine::NodeTemplate tmpl;
        bool modal = false;
        std::string effect;
    };
    // A created panel.
    struct UiItem {
        engine::WeakRef<engine::Node> node;
        bool modal = false;
        std::string effect;
        engine::TweenPtr running;  // the show or hide effect in progress, if any
        bool closing = false;      // asked to close; its hide effect may still run
    };
    // Called by Loop until it returns true.
    using GuiLoopAction = std::function<bool()>;

    GuiManager() = default;
    // A copy takes the registrations only; panels belong to the manager that made them.
    GuiManager(const GuiManager& o);

    void SetRegistrations(std::vector<UiItemShow> items) { m_uiItemShows = std::move(items); }
    void AddRegistration(UiItemShow item) { m_uiItemShows.push_back(std::move(item)); }
    const std::vector<UiItemShow>& registrations() const { return m_uiItemShows; }

    void ShowUi(const std::string& uiName, std::optional<PanelParams> param = std::nullopt);
    void HideUi(const std::string& uiName);
    void OnShowUi(const std::string& uiName) { ShowUi(uiName, std::nullopt); }
    void OnHideUi(const std::string& uiName) override { HideUi(uiName); }
    void CloseAllUi();
    void ShowTip(const std::string& tip);
    void SwitchScene(const std::string& sceneName);
    // The same, the scene built with `args` (Engine::LoadScene).
    void SwitchScene(const std::string& sceneName, engine::SceneArgs args);
    void Delay(float second, Action cb);
    void Loop(float second, GuiLoopAction cb);

    // The panel's node once created and while it exists, else null.
    engine::Node* GetPanelNode(const std::string& uiName) const;
    template <class T>
    T* GetPanel(const std::string& uiName) const {
        engine::Node* n = GetPanelNode(uiName);
        return n ? n->GetComponent<T>() : nullptr;
    }
    int GetActivePanelCnt() const;
    // The name of the open panel on top (the one opened last and not closing), or "".
    std::string TopPanelName() const;
    // Shown and not asked to close.
    bool IsPanelOpen(const std::string& uiName) const;

    void Start() override;
    void Update(float dt) override { CheckTip(); }

private:
    UiItem* getUiItem(const std::string& uiName);
    void FindParts();
    void CheckTip();
    static void FinishEffect(UiItem& item);
    void OnHideDone(const std::string& uiName);

    engine::WeakRef<engine::Node> m_mask;
    engine::WeakRef<engine::Node> m_tipBg;
    engine::WeakRef<engine::Node> m_labTip;
    std::string m_tipText;  // what the tip label's width was measured for
    float m_tipFontSize = -1;
    float m_tipBaseSize = -1;  // the label's own size, before a long tip shrinks it
    float m_tipWidth = 0;
    std::map<std::string, UiItem> m_dicUis;
    std::vector<UiItemShow> m_uiItemShows;
};

}  // namespace Tovrel
