// The little pictures of the screens as polygons in unit-square coordinates (0..1), which a
// polygon graphic stretches over its rect: circle, star, lock, check and a geometry's icon.
#pragma once
#include <string>
#include <vector>

#include "engine/Components.h"
#include "rules/Geometry.h"

namespace app::screens_ui {

// One filled polygon.
engine::PolygonGraphic::Poly P(std::vector<engine::Vec2> pts, engine::Color c);

std::vector<engine::Vec2> CirclePoints(int n = 24, float r = 0.5f);
std::vector<engine::PolygonGraphic::Poly> StarPolys(engine::Color c);
std::vector<engine::PolygonGraphic::Poly> LockPolys(engine::Color c);
std::vector<engine::PolygonGraphic::Poly> CheckPolys(engine::Color c);
// The icon of a board geometry, drawn from its own cells.
std::vector<engine::PolygonGraphic::Poly> GeometryIcon(const Geometry& geometry);

}  // namespace app::screens_ui
