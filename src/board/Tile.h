// One tile of a piece: its background takes the piece's colour. A hint shows the same tile
// in another look: no fill and no bevel, only an outline and stripes in the piece's colour,
// so it never reads as the translucent preview of a piece being dragged.
#pragma once
#include "engine/Components.h"

class Tile : public engine::ComponentT<Tile> {
public:
    // The graphic that shows the piece colour (the tile's own, or one below it).
    engine::WeakRef<engine::Graphic> tileBkg;
    // Optional parts of the template: the lit edges of a piece, and the hint's marker.
    engine::WeakRef<engine::Node> bevel;
    engine::WeakRef<engine::Graphic> hintMark;

    // The piece's look in colour c (every tile taken from the pool starts here), or the
    // hint's look in the same colour. A template without a hint marker keeps the piece's look.
    void ShowAsPiece(engine::Color c);
    void ShowAsHint();

    engine::Node* RectT() const { return node(); }
    // The break-apart animation of a completed level: the tile flies off along a curve to one
    // side and down, turning, in 1.5 s.
    void Break();
    void RemapReferences(const engine::CloneMap& m) override {
        m.Remap(tileBkg);
        m.Remap(bevel);
        m.Remap(hintMark);
    }

private:
    engine::Color m_colour = engine::Color::White();
};
