// An entry of the main screen for a bundle: its name, picture, packs finished and levels opened,
// and the "last played" mark; a tap chooses it.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"

class BundleItem : public engine::ComponentT<BundleItem> {
public:
    engine::WeakRef<Tovrel::I18NText> textBuddle;
    engine::WeakRef<engine::Text> textStar;
    engine::WeakRef<engine::Text> textMedal;
    engine::WeakRef<engine::Node> nodeRecent;
    engine::WeakRef<engine::Image> imageType;
    engine::WeakRef<engine::Image> imageBg;
    std::vector<engine::SpritePtr> spritesType;
    std::vector<engine::SpritePtr> spritesBg;
    int BuddleIdx = 0;

    void Awake() override;
    void SetData(int bundleIdx);
    void Show(float delay);
    void Hide(float delay);
    void RemapReferences(const engine::CloneMap& m) override;
};
