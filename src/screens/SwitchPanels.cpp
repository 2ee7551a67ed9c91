/*
 * Steps round a list of panels on every toggle change, whether it goes on or off: with three
 * panels, from 0 to 1, 2 and back to 0.
 */
#include "screens/SwitchPanels.h"

void SwitchPanels::Awake() {
    auto* toggle = node()->GetComponent<engine::Toggle>();
    if (!toggle) return;
    engine::WeakRef<SwitchPanels> self(this);
    toggle->onValueChanged.AddListener([self](bool) {
        SwitchPanels* s = self.get();
        if (!s || s->Panels.empty()) return;
        s->activePanel = (s->activePanel + 1) % static_cast<int>(s->Panels.size());
        for (size_t i = 0; i < s->Panels.size(); ++i)
            if (engine::Node* p = s->Panels[i].get()) p->SetActive(static_cast<int>(i) == s->activePanel);
    });
}
