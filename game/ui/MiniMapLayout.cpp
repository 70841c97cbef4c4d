/*
 * Holds the minimap's layer and road tables and works out picture sizes for unit icons, roads and
 * walls from them.
 */
#include "game/ui/MiniMapLayout.h"

#include "game/rules/GameEnums.h"
#include "game/rules/data/UnitModelTable.h"

namespace ih {

const std::array<std::string_view, 8> MiniMapLayout::arrLayers = {
    "genoEnvs",        "genoBorders", "genoPortals", "genoRegions",
    "genoMisionLines", "genoDesc",    "genoRoute",   "genoUnits"};

const std::array<MiniMapLayout::RoadRow, 8> MiniMapLayout::arrRoads = {{
    {RoadType::ROAD_01, 11, {33.4f, 334.4f}},
    {RoadType::ROAD_01, 9, {33.4f, 273.6f}},
    {RoadType::ROAD_01, 7, {33.4f, 212.8f}},
    {RoadType::ROAD_01, 5, {33.4f, 152.0f}},
    {RoadType::ROAD_01, 3, {33.4f, 91.2f}},
    {RoadType::ROAD_01, 1, {33.4f, 30.4f}},
    {RoadType::ROAD_CROSSWALK_01, 1, {33.4f, 15.52f}},
    {RoadType::ROAD_CENTER_01, 1, {33.4f, 33.4f}},
}};

float MiniMapLayout::Get_UnitIconSize(int prmUnitKindDetail) {
    return models::unitModel(prmUnitKindDetail).miniMapIcon;
}

glm::vec2 MiniMapLayout::Get_RoadSize(int prmRoadTypeId, int prmScale) {
    // Type and scale must both match a row: ROAD_01 at scale 3 is 91.2 long, while scale 4 has no
    // row and gets the 30 by 30 default.
    for (const RoadRow& r : arrRoads)
        if (r.ccvRoadTypeId == prmRoadTypeId && r.ccvScale == prmScale) return r.vecSize;
    return vecRoadDefault;
}

glm::vec2 MiniMapLayout::Get_WallSize(int prmWallTypeId, int prmWidth, float prmScale) {
    if (prmWallTypeId != WallType::WALL_01) return {8.0f, 8.0f};
    // The division drops the remainder, so width 12 counts as 2 steps: at scale 1 that is 50 long.
    float length = prmScale * 25.0f * static_cast<float>(prmWidth / 5);
    // Added after scaling: width 80 at scale 2 gives 2 x 25 x 16 + 10 = 810.
    if (prmWidth == 80) length += 10.0f;
    return {length, prmScale * 5.0f};
}

}  // namespace ih
