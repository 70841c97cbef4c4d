#pragma once
// Mesh resource paths of units, roads, walls, road furniture, hills, trees and the advisor
// arrow. The lookups that take a detail level give a path only for POLY70 (one mesh file holds
// every level of a model); every key without an entry gives the empty path.

#include <string>

namespace ih {

class Lib_MeshPaths {
  public:
    static std::string Get_MeshPath_By_UnitKindDetail(int prmUnitKindDetail, int prmLowPolyLevel);
    static std::string Get_MeshPath_By_RoadType(int prmRoadType);
    static std::string Get_MeshPath_By_WallTypeId(int prmWallTypeId);
    static std::string Get_MeshPath_By_RoadLightType(int prmRoadLightType, int prmLowPolyLevel);
    static std::string Get_MeshPath_By_RoadSignType(int prmRoadSignType, int prmLowPolyLevel);
    static std::string Get_MeshPath_By_BillBoard(int prmBillBoardKind, int prmLowPolyLevel);
    // HILL with detail 1; TREE with detail 1 (palm), 2 (pine), 3 (willow).
    static std::string Get_MeshPath_By_EnvType(int prmEnvType, int prmEnvDetail,
                                               int prmLowPolyLevel);
    static std::string Get_MeshPath_By_AdvisorArrow();
};

}  // namespace ih
