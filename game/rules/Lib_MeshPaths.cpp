/*
 * Turns model keys into mesh resource paths by looking them up in constant tables and handing the
 * caller its own copy of the text. Lookups that take a detail level, whether for units, road
 * furniture or scenery, stop with the empty path unless the level is POLY70, so no table is read
 * for other levels. Roads, walls and the advisor arrow take no level. Nothing is kept between
 * calls, so they can come in any order.
 */
#include "game/rules/Lib_MeshPaths.h"

#include "game/rules/GameEnums.h"
#include "game/rules/data/UnitModelTable.h"
#include "game/rules/data/WorldPaths.h"

namespace ih {

namespace {

// Taking the array by reference keeps its length N, so tables of different sizes share this one
// level test. A wrong level and an unknown key both give empty text, and the caller cannot tell
// which it was.
template <size_t N>
std::string byLevel(const paths::KeyPath (&table)[N], int key, int prmLowPolyLevel) {
    if (prmLowPolyLevel != LowPolyLevel::POLY70) return {};
    return std::string(paths::find(table, key));
}

}  // namespace

std::string Lib_MeshPaths::Get_MeshPath_By_UnitKindDetail(int prmUnitKindDetail,
                                                          int prmLowPolyLevel) {
    if (prmLowPolyLevel != LowPolyLevel::POLY70) return {};
    return std::string(models::unitModel(prmUnitKindDetail).base);
}

std::string Lib_MeshPaths::Get_MeshPath_By_RoadType(int prmRoadType) {
    return std::string(paths::find(paths::kRoadMesh, prmRoadType));
}

std::string Lib_MeshPaths::Get_MeshPath_By_WallTypeId(int prmWallTypeId) {
    return std::string(paths::find(paths::kWallMesh, prmWallTypeId));
}

std::string Lib_MeshPaths::Get_MeshPath_By_RoadLightType(int prmRoadLightType,
                                                         int prmLowPolyLevel) {
    return byLevel(paths::kRoadLightMesh, prmRoadLightType, prmLowPolyLevel);
}

std::string Lib_MeshPaths::Get_MeshPath_By_RoadSignType(int prmRoadSignType, int prmLowPolyLevel) {
    return byLevel(paths::kRoadSignMesh, prmRoadSignType, prmLowPolyLevel);
}

std::string Lib_MeshPaths::Get_MeshPath_By_BillBoard(int prmBillBoardKind, int prmLowPolyLevel) {
    return byLevel(paths::kBillBoardMesh, prmBillBoardKind, prmLowPolyLevel);
}

std::string Lib_MeshPaths::Get_MeshPath_By_EnvType(int prmEnvType, int prmEnvDetail,
                                                   int prmLowPolyLevel) {
    // The type picks the table before the detail is looked up, so the same detail number can name
    // a hill or a tree.
    if (prmEnvType == EnvType::HILL)
        return byLevel(paths::kHillMesh, prmEnvDetail, prmLowPolyLevel);
    if (prmEnvType == EnvType::TREE)
        return byLevel(paths::kTreeModel, prmEnvDetail, prmLowPolyLevel);
    return {};
}

std::string Lib_MeshPaths::Get_MeshPath_By_AdvisorArrow() {
    return std::string(paths::kAdvisorArrowMesh);
}

}  // namespace ih
