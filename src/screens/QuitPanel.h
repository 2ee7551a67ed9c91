// The quit question, asked when Back is pressed on the main menu's first view.
#pragma once
#include "engine/Components.h"
#include "framework/PanelBase.h"

class QuitPanel : public engine::ComponentT<QuitPanel, Tovrel::PanelBase> {
public:
    void Awake() override;
    // Ends the game as closing its window does (everything is saved on the way out).
    void OnBtnQuit();
};
