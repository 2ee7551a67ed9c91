// The main screen: start-up of the game's services, the daily greeting, the player level,
// and the choice of a bundle, a pack and a level in three list views stacked in one
// switcher, whose entries slide or pop in and out one after another.
#pragma once
#include <vector>

#include "engine/Components.h"
#include "i18n/I18N.h"
#include "screens/ViewList.h"

class BundleItem;
class PackItem;
class LevelItem;

class Main : public engine::ComponentT<Main> {
public:
    engine::WeakRef<ViewList> viewList;
    std::vector<engine::SpritePtr> bundleTypes;
    engine::WeakRef<engine::Slider> sliderExperience;
    engine::WeakRef<engine::Text> textLevel;
    // Optional: "LevelsDone" with the solved and the total level count.
    engine::WeakRef<Tovrel::I18NText> textSolved;
    // Optional: the mark on the sign-in button, shown while today's reward waits.
    engine::WeakRef<engine::Node> signDot;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateView();
    // The numbers of the menu and its lists again, in the digits of a new language.
    void RefreshNumbers();

    void OnSelBundle(BundleItem* item);
    void OnSelPack(PackItem* item);
    void OnSelLevel(LevelItem* item);
    void OnStartGame();
    void OnBtnSetting();
    void OnBtnSign();
    void OnBtnTest();
    void OnBtnMake();
    // Back one view: levels to packs, packs to bundles.
    void OnBtnBack();

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(viewList);
        m.Remap(sliderExperience);
        m.Remap(textLevel);
        m.Remap(textSolved);
        m.Remap(signDot);
    }

private:
    // The player level, its bar and the solved count.
    void ShowPlayer();
    // The sign-in panel opens by itself once a run; afterwards its button's mark says a
    // reward waits.
    void OpenSignIn();
    void ShowSignDot();
    int m_langListener = 0;
};
