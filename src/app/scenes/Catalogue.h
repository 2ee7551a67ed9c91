// The level catalogue as shipped: the bundle list of the settings asset "LevelBundles" with
// each bundle's pack file, read once, the catalogue's service node built from it, and the
// bundle pictures named after the bundles.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Components.h"
#include "engine/Node.h"

namespace app::screens_ui {

// A bundle as the shipped catalogue lists it: name and pack file path.
struct BundleEntry {
    std::string name, packFile;
};
// Read on first use; a missing or malformed list is logged and reads as empty.
const std::vector<BundleEntry>& BundleEntries();

// "LevelDataManager" with every bundle and the text of its pack file (none when missing, logged).
std::unique_ptr<engine::Node> CatalogueRoot();

// The bundle pictures ("art/bundle/<name>"), handed to the store by the main screen.
std::vector<engine::SpritePtr> BundleTypeSprites();

}  // namespace app::screens_ui
