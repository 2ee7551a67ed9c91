// The small shared pieces of the screens' look, drawn in code: cards, labels, pill buttons,
// polygon pictures, the coin icon and counter, and the panel card every panel starts from.
// The seven sign-in rewards are editor values of the trees; the colours and text sizes come from
// the game's palette.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "framework/Palette.h"

namespace app::screens_ui {

// The palette's roles under the names the trees use.
struct Palette {
    engine::Color bgTop = palette::Colour(palette::Ink::ScreenTop);
    engine::Color bgBottom = palette::Colour(palette::Ink::ScreenBottom);
    engine::Color bar = palette::Colour(palette::Ink::Bar);
    engine::Color card = palette::Colour(palette::Ink::Card);
    engine::Color cardTop = palette::Colour(palette::Ink::CardTop);
    engine::Color well = palette::Colour(palette::Ink::Well);
    engine::Color ink = palette::Colour(palette::Ink::Ink);
    engine::Color inkSoft = palette::Colour(palette::Ink::InkSoft);
    engine::Color onDark = palette::Colour(palette::Ink::OnDark);
    engine::Color accent = palette::Colour(palette::kAccent);
    engine::Color go = palette::Colour(palette::kGo);
    engine::Color warm = palette::Colour(palette::kWarm);
    engine::Color neutral = palette::Colour(palette::Ink::Neutral);
    engine::Color gold = palette::Colour(palette::Ink::Gold);
    engine::Color goldDark = palette::Colour(palette::Ink::GoldDark);
    engine::Color locked = palette::Colour(palette::Ink::Locked);
    engine::Color veil = palette::Colour(palette::Ink::Veil);
    engine::Color badge = palette::Colour(palette::Ink::Badge);
    std::vector<engine::Color> bundles = palette::BundleColours();
    float small = palette::kTextSmall, medium = palette::kTextMedium, large = palette::kTextLarge;
};
const Palette& Colors();

// The coins of the seven steps of the daily sign-in.
extern const std::vector<int> kSignRewards;
// Where the coin counter sits on both screens; the coin effect flies there.
constexpr engine::Vec2 kCoinCounterPos{628, 1262};

// The key of a translated text. Every key the trees use goes through here, so the
// translation table's test finds them in the sources.
inline const char* K(const char* key) { return key; }

// The coin counter pill (a BtnCoin with its label) under parent, centred at pos.
engine::Node* AddCoinCounter(engine::Node* parent, engine::Vec2 pos);
engine::Node* AddCard(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                      engine::Color color, float radius = 32, float shadow = 10);
engine::Node* AddText(engine::Node* parent, const std::string& name, const std::string& text, float size,
                      engine::Vec2 pos, engine::Vec2 box, engine::Color color, const std::string& key = "",
                      engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Node* AddPill(engine::Node* parent, const std::string& name, const std::string& key, engine::Vec2 pos,
                      engine::Vec2 size, engine::Color color, float textSize = 36);
engine::Node* AddCoinIcon(engine::Node* parent, const std::string& name, engine::Vec2 pos, float diameter);
engine::Node* AddPolygon(engine::Node* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                         std::vector<engine::PolygonGraphic::Poly> polys);

// A panel's message or description on its card: it spans the card less the card's margins (and
// follows the card's width), so its lines break no earlier than the panel allows; wrapped unless
// asked not to, when it shrinks to that width instead.
engine::Node* AddPanelText(engine::Node* card, const std::string& name, const std::string& key, float size, float y,
                           float height, engine::Color color, bool wrap = true);

// A panel's card from the framework's card: its title translated and shrunk to fit, its close
// button's label too (translated from closeKey when given), or no close button at all.
std::unique_ptr<engine::Node> PanelCard(const std::string& name, const char* titleKey, engine::Vec2 size,
                                        bool closeButton = true, const char* closeKey = nullptr);

}  // namespace app::screens_ui
