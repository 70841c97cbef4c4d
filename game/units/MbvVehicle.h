#pragma once
// The unit component of every vehicle. Focused, the player drives it like a car through its
// four wheel colliders from the helm; otherwise the computer turns its body toward the target,
// sets its velocity along its forward axis with a smooth ramp and, for drones, banks the body
// into the turn. Targeting: a vehicle has at most one target, a position to drive to or a
// unit to attack; its turrets aim at an object target on their own.

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/units/BhpFocus.h"
#include "game/units/BhpMove.h"
#include "game/units/BhpSideaway.h"
#include "game/units/BhpTarget.h"
#include "game/units/BhpTurn.h"
#include "game/units/BhpWheel.h"
#include "game/units/MbvUnit.h"

namespace ih {

class MbvTurret;
class MbvGun;
class HelmVals;

class MbvVehicle : public MbvUnit {
  public:
    void start() override;
    void update() override;
    void fixedUpdate() override;

    void Set_Focused(bool prmIsFocused);
    // Fires that ammunition from the guns that have it; nothing while a wreck or paused.
    void Player_FireDown(int prmAmmoKindId);
    // The player holds that fire control down (MbvGun::Player_FireHeld); same conditions.
    void Player_FireHeld(int prmAmmoKindId);
    // Not a wreck, and no dialog holds the game still.
    bool isFireAllowed() const;
    // The player's vehicle at 0 health or below: it stays where it is, to be revived, and until
    // then neither drives nor fires.
    bool isWreck() const { return bhpFocus.isFocused && ccvHealth <= 0; }
    // The gun at prmGunIndex of the first turret whose gun there fires that ammunition.
    MbvGun* GetGun_By_AmmoKind(int prmAmmoKindId, int prmGunIndex) const;
    // Lets the target go and runs each turret's clean-up.
    void Prs_Destroy();

    // The deflection beyond the dead zone as a share of the rest: 0..1 for |prmCur| <= 100.
    static float Get_HelmRatio(float prmEmpty, float prmCur);
    // The rpm (replaced by 90 beyond ±90) over the speed limit.
    static float getEnginePitch(float prmRpm, float prmMaxMove);

    // ---- Targeting ----
    // Attack the unit whose root is goTarget (none: nothing changes); the vehicle's name is
    // added to the target's lstTargetedNames. The source kind names who gave the order.
    void Target_To_Object(eng::GameObject* goTarget,
                          int prmTargetSourceKind = TargetSourceKind::NONE);
    // Drive to prmPos. The turrets keep aiming at an object they already had.
    void Target_To_Pos(const glm::vec3& prmPos, int prmTargetSourceKind = TargetSourceKind::NONE,
                       int prmCommandBehaviourType = CommandBehaviourType::OFFENSIVE);
    void Disable_Target();
    // The target is a position strictly closer than 4 to the root.
    bool isNearTo_POS_TARGET() const;
    // Without an object target, and where the district allows it, search for the nearest enemy
    // once the drawn interval has passed.
    void Behavior_NotFocused_Target_To_NearestEnemy();
    // Drops an object target farther than ccvDistanceDisable.
    void Behavior_NotFocused_Disable_FarTargets();

    // One physics step of each kind of driving, with the step time.
    void Update_Focused(const HelmVals& prmHelm);
    void Update_Computer(float prmDt);
    void Turn_To_Target(float prmDt);
    void Move_Computer(float prmDt);
    void Sideaway_Drone(float prmDt);

    BhpMove bhpMove;
    BhpTurn bhpTurn;
    BhpSideaway bhpSideaway;
    BhpTarget bhpTarget;
    BhpFocus bhpFocus;
    BhpWheel bhpWheel;
    std::vector<eng::Weak<MbvTurret>> lstTurrets;

    // The car log panel's three values: front-left rpm, brakes, rear-left motor torque.
    std::string strLog_Rpm, strLog_Break, strLog_Torque;
    // Writes the three values on the car log panel.
    void Log_MyCar();
};

}  // namespace ih
