set(IH_FILES WorldScene.cpp WorldTemplates.cpp WorldMaterials.cpp WorldPhysics.cpp
    WorldLinesAndTexts.cpp WorldRequests.cpp WorldShadow.cpp MbvSector.cpp MbvRoadSign.cpp
    PrsCore_Ground.cpp PrsCore_Borders.cpp PrsCore_Walls.cpp PrsCore_Roads.cpp
    PrsCore_RoadSigns.cpp PrsCore_RoadLights.cpp PrsCore_BillBoards.cpp PrsCore_Hills.cpp
    PrsCore_Envs.cpp)
