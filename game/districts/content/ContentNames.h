#pragma once
// The short names the district map tables are written with. Only the district content files
// include this, each inside its own unnamed namespace (`using namespace content;`).

#include "game/districts/content/ContentTables.h"
#include "game/rules/GameEnums.h"

namespace ih::content {

using T = ContentTables;
using U = UnitKindDetail;

// Road pieces; MOVE only walks the road cursor.
inline constexpr int STRAIGHT = RoadType::ROAD_01;
inline constexpr int CROSSWALK = RoadType::ROAD_CROSSWALK_01;
inline constexpr int CENTER = RoadType::ROAD_CENTER_01;
inline constexpr int MOVE = RoadType::NONE;

inline constexpr int WALL = WallType::WALL_01;
inline constexpr int POST = WallType::WALL_CORNER_01;

inline constexpr int AHEAD = RoadSignKind::AHEAD_ONLY;
inline constexpr int MAX30 = RoadSignKind::MAXIMUM_SPEED_30;

inline constexpr int M04 = AmmoKind::MISSILE_04;
inline constexpr int M05 = AmmoKind::MISSILE_05;

}  // namespace ih::content
