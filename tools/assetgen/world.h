#pragma once
// World pieces: roads, walls, road furniture, hills, trees, the advisor arrow and the
// projectiles, with the pictures drawn from them (ammunition icons, tree sprites and shadows).

#include <vector>

#include "out.h"
#include "units.h"

namespace ag {

// Road pieces line up on the content's 7.62 step: a straight piece is one step long (the
// builder stretches it by its scale), a crosswalk half a step, both 8.35 wide.
inline constexpr float kRoadStep = 7.62f;
inline constexpr float kRoadWidth = 8.35f;

void buildRoadsAndWalls(Out& out, std::vector<SheetItem>& sheet);
void buildFurniture(Out& out, std::vector<SheetItem>& sheet);
void buildScenery(Out& out, std::vector<SheetItem>& sheet);
void buildProjectiles(Out& out, std::vector<SheetItem>& sheet);

}  // namespace ag
