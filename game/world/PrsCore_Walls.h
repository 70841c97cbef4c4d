#pragma once
// Builds the district's walls and corner posts: a mesh, a collider that stops vehicles and
// ammunition, a frozen heavy body, a flat shadow and a tinted material. Handles ammunition that
// hits a wall.

#include <glm/vec3.hpp>
#include <map>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"
#include "game/districts/DisPropWall.h"

namespace ih {

class MbvWall;

class PrsCore_Walls : public ServiceBase {
  public:
    PrsCore_Walls() : ServiceBase("PrsCore_Walls") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;

    void Gen_By_DisPropWalls();
    MbvWall* Gen_Wall(const DisPropWall& prmDisPropWall);
    static std::string Get_PolyName_By_WallWidth(int prmWallWidth);
    void Gen_Shadow(MbvWall& scrWall, const glm::vec3& prmPos, const glm::vec3& prmScale);
    // Ammunition of any race touched a wall: it explodes there and goes; the wall takes nothing.
    void Collision_Ammo_To_Wall(eng::GameObject* goAmmo, eng::GameObject* prmCollider);

    // Collider size and shadow quad scale of a wall record, in the wall's own units.
    static glm::vec3 Get_ColliderSize(const DisPropWall& prmDisPropWall);
    static glm::vec3 Get_ShadowQuadScale(const DisPropWall& prmDisPropWall);

    std::map<int, eng::Weak<MbvWall>> dictWalls;
    eng::Weak<eng::GameObject> goWalls;
    int ccvLast_WallId = 0;
};

}  // namespace ih
