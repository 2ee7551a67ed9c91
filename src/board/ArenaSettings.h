// The board's editor values: the tile sets of the five geometries with the pools that hand
// out their copies, the grid area and the tray, sizes, the piece colours, the preview's
// opacity and the hint pulse. The board component carries them; the node builder and the
// drag read them.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "board/UIAnimation.h"
#include "engine/Components.h"
#include "framework/ObjectPool.h"
#include "rules/Geometry.h"

class ArenaSettings {
public:
    // One geometry's tile set: the templates and the pools that hand out their copies.
    class TileTemplates {
    public:
        engine::NodeTemplate tileTemplate;           // a piece tile; carries a Tile
        engine::NodeTemplate emptyGridTileTemplate;  // an uncovered Normal cell
        engine::NodeTemplate blockGridTileTemplate;  // a Block cell
        engine::NodeTemplate borderGridTileTemplate; // the outline drawn under a cell or a piece tile

        Tovrel::ObjectPool* TilePool() const { return m_tilePool.get(); }
        void SetTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_tilePool = std::move(p); }
        Tovrel::ObjectPool* BorderGridTilePool() const { return m_borderPool.get(); }
        void SetBorderGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_borderPool = std::move(p); }
        Tovrel::ObjectPool* BlockGridTilePool() const { return m_blockPool.get(); }
        void SetBlockGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_blockPool = std::move(p); }
        Tovrel::ObjectPool* EmptyGridTilePool() const { return m_emptyPool.get(); }
        void SetEmptyGridTilePool(std::shared_ptr<Tovrel::ObjectPool> p) { m_emptyPool = std::move(p); }

        // The pools are made by the board that uses the set; a copy of the board makes its own.
        void ClearPools() { m_tilePool.reset(); m_borderPool.reset(); m_blockPool.reset(); m_emptyPool.reset(); }

    private:
        std::shared_ptr<Tovrel::ObjectPool> m_tilePool, m_borderPool, m_blockPool, m_emptyPool;
    };

    // The tile sets, by TileSetId; the named fields are the sets in it.
    std::array<TileTemplates, kTileSetCount> tileTemplates;
    TileTemplates& squareTileTemplates = Set(TileSetId::Square);
    TileTemplates& triangleTileTemplates = Set(TileSetId::Triangle);
    TileTemplates& triangleFlippedTileTemplates = Set(TileSetId::TriangleFlipped);
    TileTemplates& hexagonVerticalTileTemplates = Set(TileSetId::HexagonVertical);
    TileTemplates& hexagonHorizontalTileTemplates = Set(TileSetId::HexagonHorizontal);
    // Lower-left, upper-right, upper-left, lower-right. An editor may give fewer (a shorter
    // span): a level that needs a missing one fails at set-up.
    std::span<TileTemplates> isoscelesTileTemplatesList{&Set(TileSetId::Isosceles0), 4};
    TileTemplates& diamondTileTemplates = Set(TileSetId::Diamond);
    engine::Node* gridContainer = nullptr;                  // the grid area
    engine::GridLayoutGroup* shapesContainer = nullptr;     // the tray
    int32_t maxCellSize = 0;
    int32_t shapesInRow = 4;
    float shapePlacementAlpha = 0.5f;
    std::vector<engine::Color> shapeColors;
    float hintMinAlpha = 0.5f, hintMaxAlpha = 0.5f;
    float hintAnimDuration = 1;
    AnimationCurve hintAnimCurve;

    ArenaSettings() = default;
    // The named sets refer into this object's own array; the pools stay with the original.
    ArenaSettings(const ArenaSettings& o);
    ArenaSettings& operator=(const ArenaSettings&) = delete;

    // Every tile set the board has, in the order of TileSetId (a level clear returns them so).
    std::vector<TileTemplates*> TileSetsInClearOrder();
    // False for an isosceles set past the end of a shortened isoscelesTileTemplatesList.
    bool HasTileSet(TileSetId set) const;
    // The templates of one tile set; std::out_of_range for a set the board lacks.
    TileTemplates& TileSetTemplates(TileSetId set);

private:
    TileTemplates& Set(TileSetId set) { return tileTemplates[static_cast<size_t>(set)]; }
};
