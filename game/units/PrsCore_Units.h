#pragma once
// The unit registry and factory: creates a unit from its model with an id, assembles it from
// its parts, registers it with its race, answers how many units of a race are near a place,
// and removes destroyed units. Assembly (SplitUnit_By_LowPolyLevel with its mesh copiers and
// shadow builders) is in PrsCore_UnitsAssembly.cpp, the root and part factories in
// PrsCore_UnitsFactories.cpp.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvUnit;
class MbvVehicle;
class MbvBuilding;
class MbvGiftUnit;
class MbvTurret;
class MbvGun;
class MbvBarrel;
class MbvPropeller;
class MbvWheel;
class MbvAmmo;
struct UnitRecord;
struct GiftEventItem;

class PrsCore_Units : public ServiceBase {
  public:
    PrsCore_Units() : ServiceBase("PrsCore_Units") {}

    // Installs the player record's vehicle hooks.
    void InitComp() override;
    // An empty registry and every counter at 0.
    void ResetComp(int prmSceneType) override;
    // The level-of-detail pass of the units that ask for it.
    void timerCheck_OneSec() override;

    // prmUnitId 0 asks for a new id; prmHealth / prmHealthMax 0 take the model's value. None
    // for a model that is no vehicle, building or gift unit.
    MbvUnit* Gen_Unit(int prmUnitKindDetail, int prmRaceId, bool prmIsCheckEmptyPos,
                      const glm::vec3& prmPos, const glm::quat& prmRot, int prmUnitId,
                      int prmHealth, int prmHealthMax, bool prmIsSavable,
                      bool prmIsCountedForFinishGame);
    void Destroy_Unit(eng::GameObject* goUnit);
    // Puts out one gift of a gift event's set: a unit of the item's model for the default
    // enemy race at the nearest free spot around prmStationCentre + the item's offset, not
    // savable, not counted, facing (0, 0, 0), carrying the item's gift and its face. None when
    // the model is no unit.
    MbvGiftUnit* Gen_GiftUnit(int prmDisPropGiftEventId, const GiftEventItem& prmItem,
                              const glm::vec3& prmStationCentre);
    MbvUnit* get_Unit_By_UnitId(int prmUnitId);
    // Units of the race (kind and model NONE match all) strictly closer than prmRadius.
    int Get_UnitCount_NearToPos(const glm::vec3& prmPos, int prmRadius, int prmRaceId,
                                int prmUnitKind, int prmUnitKindDetail);
    MbvUnit* Get_Unit_NearToPos(const glm::vec3& prmPos, int prmRadius, int prmRaceId,
                                int prmUnitKind, int prmUnitKindDetail);
    static bool isEnough_HealthMax(const MbvUnit* scrUnit, int prmVal);
    // The save's records of every registered unit, in registration order.
    std::vector<UnitRecord> Get_UnitRecords();
    // Registered units in registration order.
    std::vector<MbvUnit*> Get_Units();

    // ---- Targeting (PrsCore_UnitsTargeting.cpp) ----
    // Half of the searches take the nearest enemy within the vehicle's search radius, the
    // other half the b-th enemy in registry order (b drawn 1..6) when there are that many.
    void Check_Vehicle_Target_To_NearestEnemy(MbvVehicle* scrVehicle1);
    // Every vehicle of the defender's race within prmRadius of it (the player's vehicle and
    // vehicles that already attack a unit excepted) turns on the attacker.
    void Check_Vehicle_Target_CallNeighbors(MbvVehicle* scrVehicle_Attack, MbvUnit* scrUnit_Defend,
                                            int prmRadius);
    void Disable_Target_By_Name(const std::string& prmParentVehicleName);
    // Everyone that set the unit as its object target lets go; the list is emptied.
    void DisableAll_Targeteds(MbvUnit* scrUnit);

    // ---- Combat (PrsCore_UnitsDamage.cpp) ----
    // A projectile touched a unit's collider; its own side lets it pass untouched.
    void Collision_Ammo_To_Unit(MbvAmmo* scrAmmo, eng::GameObject* prmCollider, int prmRaceId);
    // The howitzer blast: every unit of another race within 12 of the impact takes one hit.
    void HowiterAmmoToGround(MbvAmmo* scrAmmo);
    // One hit; true when it destroyed the unit. scrVehicle is the shooter, or none.
    bool DamageUnit(MbvVehicle* scrVehicle, MbvUnit* scrUnit2, MbvAmmo* scrAmmo, int prmPower);
    void ProcessDestroyUnit(MbvUnit* scrUnit);
    void Set_Activate_Portal(eng::GameObject* goSource, const std::string& prmPlyLightName,
                             bool prmIsActive);

    // ---- Root and part factories ----
    MbvVehicle* CreUnitBasics_Vehicle(int prmUnitKindDetail, int prmUnitId,
                                      const glm::vec3& prmPos);
    MbvBuilding* CreUnitBasics_Building(int prmUnitKindDetail, int prmUnitId,
                                        const glm::vec3& prmPos);
    MbvGiftUnit* CreUnitBasics_GiftUnit(int prmUnitKindDetail, int prmUnitId,
                                        const glm::vec3& prmPos);
    MbvTurret* CreUnitBasics_Turret(MbvVehicle* scrVehicle, int prmRaceId, const glm::vec3& prmPos,
                                    float prmSpdTurn, float prmTargetPrecision);
    MbvGun* CreUnitBasics_Gun(MbvVehicle* scrVehicle, int prmTurretIndex, int prmRaceId,
                              const glm::vec3& prmPos, const glm::vec3& prmPosAmmo,
                              const glm::quat& prmRotAmmo, float prmInt1_Def, float prmInt2,
                              int prmFireCountTotal, float prmDelay, int prmGunType,
                              int prmAmmoKindId, float prmIntPlaceMissile);
    MbvBarrel* CreUnitBasics_Barrel(MbvVehicle* scrVehicle, int prmTurretIndex, int prmGunIndex,
                                    const glm::vec3& prmPos);
    MbvPropeller* CreUnitBasics_Propeller(MbvVehicle* scrVehicle, int prmRaceId,
                                          const glm::vec3& prmPos, int prmTurnAxis,
                                          float prmSpdTurn);
    MbvWheel* CreUnitBasics_Wheel(MbvVehicle* scrVehicle, int prmRaceId, const glm::vec3& prmPos,
                                  float prmRadius, const glm::vec3& prmCenter, int prmWheelSideType,
                                  MbvWheel* scrWheel_Ref);

    // ---- Assembly ----
    void SplitUnit_By_LowPolyLevel(MbvUnit* scrUnit, int prmUnitKindDetail, int prmRaceId);
    static LowPolyBase Gen_Chest_PolyTree_Objects(eng::GameObject* goParent);
    void GetPoly_UnitChest(eng::GameObject* goMesh, MbvUnit* scrUnit, int prmLowPolyLevel,
                           const std::string& prmPolyName, const glm::vec3& prmPos);
    MbvTurret* GetPoly_Turret(eng::GameObject* goMesh, MbvVehicle* scrVehicle, int prmLowPolyLevel,
                              int prmTurretIndex, const std::string& prmPolyName,
                              const glm::vec3& prmPos, const glm::vec3& prmScale);
    MbvGun* GetPoly_GunBody(eng::GameObject* goMesh, MbvVehicle* scrVehicle, int prmLowPolyLevel,
                            int prmTurretIndex, int prmGunIndex, const std::string& prmPolyName,
                            const glm::vec3& prmPos, const glm::vec3& prmScale, bool isScaleEnable);
    MbvBarrel* GetPoly_GunBarrel(eng::GameObject* goMesh, MbvVehicle* scrVehicle,
                                 int prmLowPolyLevel, int prmTurretIndex, int prmGunIndex,
                                 const std::string& prmPolyName, const glm::vec3& prmPos);
    MbvWheel* GetPoly_Wheel(eng::GameObject* goMesh, MbvVehicle* scrVehicle, int prmLowPolyLevel,
                            int prmWheelIndex, const std::string& prmPolyName,
                            const glm::vec3& prmPos);
    MbvPropeller* GetPoly_Propellers(eng::GameObject* goMesh, MbvUnit* scrUnit, int prmLowPolyLevel,
                                     int prmPropellerIndex, const std::string& prmPolyName,
                                     const glm::vec3& prmPos);
    void GetPoly_Building_EnergyBar(eng::GameObject* goMesh, MbvBuilding* scrBuilding,
                                    int prmLowPolyLevel, const std::string& prmPolyName,
                                    const glm::vec3& prmPos);
    void GetPoly_Building_EnergyTop(eng::GameObject* goMesh, MbvBuilding* scrBuilding,
                                    int prmLowPolyLevel, const std::string& prmPolyName,
                                    const glm::vec3& prmPos);
    void Gen_Shadow_Unit(MbvUnit* scrUnit, const glm::vec3& prmPos, const glm::vec3& prmScale,
                         float prmRotationY);
    void Gen_Shadow_Turret(MbvVehicle* scrVehicle, int prmTurretIndex, const glm::vec3& prmPos,
                           const glm::vec3& prmScale, float prmRotationY);
    void Gen_Shadow_Propeller(MbvUnit* scrUnit, eng::GameObject* goParent, int prmPropellerIndex,
                              const glm::vec3& prmPos, const glm::vec3& prmScale,
                              float prmRotationY);

    // Units in the registry (the scene information panel).
    size_t Get_UnitCount() const { return dictUnits.size(); }

    int ccvLast_UnitId = 0;
    int ccvLast_TurretId = 0;
    int ccvLast_GunId = 0;
    int ccvLast_PropellerId = 0;
    int ccvLast_WheelId = 0;

  private:
    // The registry keyed by ccvUnitId, kept in registration order.
    std::vector<std::pair<int, eng::Weak<MbvUnit>>> dictUnits;

    bool isRegistered(int prmUnitId) const;
    // The mesh part under the loaded resource, moved into prmGroup at its local position; an
    // empty stand-in of that name when the resource has no such part.
    eng::GameObject* CopyPart(eng::GameObject* goMesh, eng::GameObject* prmGroup,
                              const std::string& prmPolyName, const glm::vec3& prmPos);
    eng::GameObject* LoadMesh(const std::string& prmPath);
    eng::GameObject* MakeShadowObject(const std::string& prmName, eng::GameObject* prmParent,
                                      const glm::vec3& prmWorldPos);
    eng::GameObject* MakeShadowSquare(eng::GameObject* goShadowBody, const std::string& prmImage,
                                      float prmRotationY);
};

}  // namespace ih
