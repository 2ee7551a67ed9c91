// An entry of the main screen for a level: its number and state (passed, current, locked); a tap
// chooses it.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"

class LevelItem : public engine::ComponentT<LevelItem> {
public:
    engine::WeakRef<engine::Text> textLevel;
    engine::WeakRef<engine::Image> imageBtn;
    std::vector<engine::SpritePtr> spriteList;  // by level state: passed, current, locked
    int LevelIdx = 0;

    void Awake() override;
    void SetData(int idx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;
};
