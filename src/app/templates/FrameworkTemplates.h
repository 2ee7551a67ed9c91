// The framework's own node trees, drawn in code: the panel manager with its modal mask and
// tip, a generic panel card with a close button, the translations node, the developer
// console with its reveal corner, and the developer test screen. The look and sizes below
// are the editor values of these trees.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Node.h"
#include "framework/Palette.h"
#include "framework/GuiManager.h"
#include "framework/PanelBase.h"

namespace app::framework_ui {

struct Look {
    engine::Color mask = palette::Colour(palette::Ink::Mask);
    engine::Color card = palette::Colour(palette::Ink::Card);
    engine::Color cardTop = palette::Colour(palette::Ink::CardTop);
    engine::Color cardShadow = palette::Colour(palette::Ink::Veil);
    float cardRadius = 32;
    float cardShadowSize = 16;
    // The card's own parts and its message keep this far from its sides.
    float cardMargin = 30;
    engine::Color ink = palette::Colour(palette::Ink::Ink);
    engine::Color accent = palette::Colour(palette::kAccent);
    engine::Color neutral = palette::Colour(palette::Ink::Neutral);
    engine::Color onButton = palette::Colour(palette::Ink::White);
    engine::Color tipBg = palette::Colour(palette::Ink::TipBg);
    engine::Color tipEdge = palette::Colour(palette::Ink::TipEdge);
    engine::Color console = palette::Colour(palette::Ink::Console);
    engine::Color screenBottom = palette::Colour(palette::Ink::ScreenBottom);
    float smallText = palette::kTextSmall, mediumText = palette::kTextMedium, largeText = palette::kTextLarge;
    float tipSeconds = 2;
    engine::Vec2 tipPosition{0, -420};
    float tipHeight = 76;
    engine::Vec2 consoleCorner{96, 96};  // the reveal area, top-left of the screen
    float consoleLineHeight = 30, consoleTextSize = 22;
};
const Look& DefaultLook();

// A small translation table with the keys these trees use ("Close", "OK", "Console",
// "Clear") and the test screen's "Shape1", in EN, CN, TW, AR and TH.
extern const char* const kFrameworkTable;

// A rounded pill button with a centred label; the label translates langKey when it is set.
engine::Node* AddPillButton(engine::Node* parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                            engine::Vec2 size, engine::Color color, const std::string& langKey = "");
engine::Node* AddLabel(engine::Node* parent, const std::string& name, const std::string& text, float size,
                       engine::Vec2 pos, engine::Vec2 box, engine::Color color, const std::string& langKey = "");

// The manager's top-level tree: "GuiManager" (full screen, drawn above the scenes) with its
// "Mask" (a half-dark cover that takes every tap, hidden) and "TipBg/LabTip" (a dark pill
// whose "showTip" clip fades it in and out over two seconds).
std::unique_ptr<engine::Node> MakeGuiManagerRoot(std::vector<Tovrel::GuiManager::UiItemShow> panels = {});

// A light rounded card named `name` with a title ("LabTitle", translated from titleKey), an
// empty "Content" node for the panel's own parts and a "BtnClose" pill at the bottom.
std::unique_ptr<engine::Node> BuildPanelCard(const std::string& name, const std::string& titleKey,
                                             engine::Vec2 size = {620, 520});
template <class P = Tovrel::PanelBase>
engine::NodeTemplate MakePanelCard(const std::string& name, const std::string& titleKey,
                                   engine::Vec2 size = {620, 520}) {
    auto n = BuildPanelCard(name, titleKey, size);
    n->AddComponent<P>();
    return engine::NodeTemplate(n.release());
}

// "I18N" holding the given table, starting in `lang`.
std::unique_ptr<engine::Node> MakeI18NRoot(const std::string& table = kFrameworkTable, const std::string& lang = "EN");

// "VConsole": a reveal corner ("Trigger", ten presses show "Bar"), the bar's "BtnShow" and
// "BtnClear", and the hidden "Panel" whose "List" shows the lines, newest at the bottom.
// Buttons are wired on the built nodes: add the tree to a scene as it is, do not copy it.
std::unique_ptr<engine::Node> MakeVConsoleRoot();

}  // namespace app::framework_ui
