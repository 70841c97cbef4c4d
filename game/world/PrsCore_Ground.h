#pragma once
// The ground of the area: an invisible floor collider that carries every vehicle, a ring of
// far-ground pieces that the camera drags along, and near the camera a window of textured
// square sectors that are created, hidden and reused as the camera moves.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvSector;

class PrsCore_Ground : public ServiceBase {
  public:
    PrsCore_Ground() : ServiceBase("PrsCore_Ground") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;
    void timerCheck_OneSec() override;

    void AddBasement();
    void AddBasementCorners();
    void AddBasementCorner(eng::GameObject* goParent, const std::string& prmCode,
                           const glm::vec3& prmPos, const glm::vec3& prmScale);
    MbvSector* AddSector(int prmSectorX, int prmSectorZ, float prmPosX, float prmPosZ,
                         int prmStainId, int prmRotY);
    void CheckVisuals_By_CamDist();
    void DisableFarSectors();
    MbvSector* Get_Sector_By_SectorPos(int prmSectorX, int prmSectorZ) const;
    MbvSector* Get_DisableSector_By_StainId(int prmStainId) const;
    static int Convert_EachPos_To_SectorPos(float prmPos);
    static glm::vec2 Convert_ObjPos_To_SectorPos(float prmPosX, float prmPosZ);
    // The decimal digit of the code at position prmIter1 (modulo its length); 0 for no code.
    static int Get_IterA(const std::string& prmTerrainCode, int prmIter1);

    // Every sector of the scene, enabled or not, by id (ids rise in creation order).
    std::map<int, eng::Weak<MbvSector>> dictSectors;
    eng::Weak<eng::GameObject> goGround;
    eng::Weak<eng::GameObject> goBasements;
    eng::Weak<eng::GameObject> goSectors;
    eng::Weak<eng::GameObject> goBasementCorners;
    int ccvLast_SectorId = 0;
    int ccvRadius = 8;
    int ccvSectorWidth = 20;
    int ccvSectorHalf = 0;
    int ccvBasementWidth = 3000;
    int ccvVisFarDist = 0;
    float vecCamDist = 0.0f;
    glm::vec3 vecPosLastCheck{1e8f, 1e8f, 0.0f};

  private:
    void applyQuadScale(MbvSector& prmSector);
};

}  // namespace ih
