#pragma once
// Creates projectiles with their kind's flight values, removes them, and keeps the trail of a
// removed projectile alive for a few seconds so that it fades out instead of vanishing.

#include <glm/vec3.hpp>
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ServiceBase.h"

namespace ih {

class MbvAmmo;
class MbvAmmoEffect;

class PrsCore_Ammos : public ServiceBase {
  public:
    PrsCore_Ammos() : ServiceBase("PrsCore_Ammos") {}

    // Registers the template component types "MbvAmmo" and "MbvAmmoEffect".
    void InitComp() override;
    // Ids restart at 1 and trails of the previous area are dropped.
    void ResetComp(int prmSceneType) override;
    // Collects the trails that have played out.
    void timerCheck_OneSec() override;

    // prmParent is the gun's object, prmTarget a unit's root or none, prmPosTarget (0, 0, 0)
    // for none. None when the kind has no resource.
    MbvAmmo* Gen_Ammo(int prmAmmoKindId, int prmRaceId, const glm::vec3& prmPos,
                      const glm::vec3& prmScale, eng::GameObject* prmParent,
                      eng::GameObject* prmTarget, const glm::vec3& prmPosTarget,
                      bool prmIsPlaySound, bool prmIsFired, bool prmIsFocused);
    // Removes the projectile; its trail moves to the effects group and plays out.
    void Destroy_Ammo(MbvAmmo* scrAmmo);
    // Every projectile in flight; trails already left behind stay.
    void DestroyAllAmmos();
    // Below the ground: a howitzer projectile explodes with its area blast; any other vanishes.
    void Collision_Ammo_To_Ground(MbvAmmo* scrAmmo, eng::GameObject* prmCollider, bool isHowitzer);

    // The range: the player's 55 (MISSILE_01), 150 (MISSILE_02) or 50; the computer's 200.
    static float getDistanceMax(int prmAmmoKindId, bool prmIsFocused);
    void FillAmmoEffectObjects(MbvAmmo* scrAmmo, bool prmIsFired);
    static void RegisterComponentTypes();

    std::map<int, eng::Weak<MbvAmmoEffect>> dictAmmoEffects;
    int ccvLast_AmmoId = 0;
};

}  // namespace ih
