#pragma once
// The unit models: meshes with the named parts the assembly copies, their materials, icons,
// shadows and minimap marks.

#include <string>
#include <vector>

#include "out.h"
#include "raster.h"

namespace ag {

struct SheetItem {
    std::string label;
    std::vector<ColorTri> tris;
};

void buildVehicles(Out& out, std::vector<SheetItem>& sheet);
void buildBuildings(Out& out, std::vector<SheetItem>& sheet);

}  // namespace ag
