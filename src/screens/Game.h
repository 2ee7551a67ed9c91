// The game screen around the board: the level name and the coins, and the buttons back,
// home, replay, hint, next level and coins for an advert. Its labels refresh before the
// first frame and after a hint, not on every change.
#pragma once
#include <functional>
#include <vector>

#include "board/Arena.h"
#include "engine/Components.h"

class Game : public engine::ComponentT<Game> {
public:
    static constexpr float kLockedAlpha = 0.35f;  // a next-level button that leads nowhere yet
    engine::WeakRef<Arena> arena;
    engine::WeakRef<engine::Text> textLevel;
    engine::WeakRef<engine::Text> textCoin;
    engine::WeakRef<engine::Node> ajustNode;
    // The picture of the level's bundle beside its name, and the pictures (editor values).
    engine::WeakRef<engine::Image> imageBundle;
    std::vector<engine::SpritePtr> bundleTypes;
    // Called when the player leaves the level for the menu (the scene drops a level it plays
    // from outside the packs).
    std::function<void()> onLeaveToMenu;

    void Awake() override;
    void Start() override;
    void UpdateView();

    void OnBtnBack();
    void OnBtnHome();
    void OnBtnReplay();
    void OnBtnHint();
    // On a pack's last level this moves on to the next pack (or the menu after the bundle's
    // last pack) instead of selecting a level past the end.
    // Only to a level the player may play: a passed one or the pack's current one.
    void OnBtnNextLv();
    // Whether the next-level button leads anywhere from the selected level.
    bool NextLevelOpen() const;
    void OnBtnReward();

    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(arena);
        m.Remap(textLevel);
        m.Remap(textCoin);
        m.Remap(ajustNode);
        m.Remap(imageBundle);
    }

private:
    size_t SelPackLevelCnt() const;
};
