// The node trees of the screens' panels, one file each beside this header, named after the
// panel's behaviour class in screens/ (SignInPanelTemplate.cpp builds what SignInPanel drives).
#pragma once
#include "engine/Components.h"
#include "engine/Node.h"
#include "i18n/CSVReader.h"

namespace app::screens_ui {

// The names every tree file uses.
using engine::Color;
using engine::Node;
using engine::NodeTemplate;
using engine::Vec2;
using Poly = engine::PolygonGraphic::Poly;

engine::NodeTemplate SignInPanelTemplate();
engine::NodeTemplate CoinCollectPanelTemplate();
engine::NodeTemplate GetCoinPanelTemplate();
engine::NodeTemplate MsgBoxTemplate();
engine::NodeTemplate SettingPanelTemplate();
// One button per language column of the translation table.
engine::NodeTemplate LanguagePanelTemplate(const Tovrel::CSVObject& table);
engine::NodeTemplate CommentPanelTemplate();
engine::NodeTemplate ResultPanelTemplate();
engine::NodeTemplate LevelClearPanelTemplate();
engine::NodeTemplate ContinuePanelTemplate();
engine::NodeTemplate QuitPanelTemplate();
engine::NodeTemplate ReceivedPanelTemplate();

}  // namespace app::screens_ui
