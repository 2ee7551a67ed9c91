// One tile of a piece: its background takes the piece's colour.
#pragma once
#include "engine/Components.h"

class Tile : public engine::ComponentT<Tile> {
public:
    // The graphic that shows the piece colour (the tile's own, or one below it).
    engine::WeakRef<engine::Graphic> tileBkg;

    engine::Node* RectT() const { return node(); }
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(tileBkg); }
};
