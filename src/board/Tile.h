// One tile of a piece: its background takes the piece's colour.
#pragma once
#include "engine/Components.h"

class Tile : public engine::ComponentT<Tile> {
public:
    // The graphic that shows the piece colour (the tile's own, or one below it).
    engine::WeakRef<engine::Graphic> tileBkg;

    engine::Node* RectT() const { return node(); }
    // The break-apart animation of a completed level: the tile flies off along a curve to one
    // side and down, turning, in 1.5 s.
    void Break();
    void RemapReferences(const engine::CloneMap& m) override { m.Remap(tileBkg); }
};
