// Small helpers the screens share: wiring a named button of a panel to a handler (node
// templates carry no listeners, so every copy wires its own), and showing a "sprite" — our
// pictures are drawn in code, so a sprite names a look that the art code registered.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Components.h"
#include "framework/PanelBase.h"

namespace screens {

// Through the panel manager: open a panel, switch scenes, show a tip. Nothing happens while
// there is no panel manager (a screen tested on its own).
void OpenPanel(const std::string& name, std::optional<Tovrel::PanelParams> params = std::nullopt);
void SwitchScene(const std::string& name);
void ShowTip(const std::string& tip);
// Pays a reward's coins at once (they reach the file now, in the write of whatever else the
// caller's batch holds) and opens the coin-collect panel that shows them. `reward` names it
// for the write journal.
void PayReward(int coins, const std::string& reward);
// How the daily puzzle of a day (a day number of the calendar) is opened: the app makes its
// level and loads the game. OpenDaily is false when no opener is set or it failed.
void SetDailyOpener(std::function<bool(int64_t day)> opener);
bool OpenDaily(int64_t day);
// How the next endless puzzle of a bundle is opened, the same way.
void SetEndlessOpener(std::function<bool(int32_t bundle)> opener);
bool OpenEndless(int32_t bundle);
// Starts making the bundle's next endless puzzle ahead of a tap (nothing in a build without it).
void SetEndlessPreparer(std::function<void(int32_t bundle)> preparer);
void PrepareEndless(int32_t bundle);

// Finds the descendant named `name` (breadth first, hidden ones included) and adds fn to
// its button's clicks. The handler is dropped quietly once `owner` is gone. False (and a
// log line) when there is no such button.
bool WireButton(engine::Component* owner, const std::string& name, std::function<void()> fn);
// The same for a node already in hand.
bool WireButton(engine::Component* owner, engine::Node* buttonNode, std::function<void()> fn);

// How a named sprite is drawn on an image (colours, an icon polygon on the image's node...).
using SpriteLook = std::function<void(engine::Image&)>;
void RegisterSpriteLook(const std::string& path, SpriteLook look);
// A sprite with a path and no texture: a code-drawn picture.
engine::SpritePtr NamedSprite(const std::string& path);
// Puts the sprite on the image and applies its look, if one is registered.
void ShowSprite(engine::Image* image, const engine::SpritePtr& sprite);

// Shrinks the label on its node until one line fits its rect (down to minScale of the
// size it was given), so long translations stay inside their buttons.
class FitText : public engine::ComponentT<FitText> {
public:
    float minScale = 0.55f;
    void OnLayout() override;

private:
    float m_baseSize = 0;
    std::string m_fitted;
    float m_width = -1;
};

// The text label on a node, or under it.
engine::Text* LabelOf(engine::Node* n);
void SetLabel(engine::Node* n, const std::string& text);

}  // namespace screens
