#pragma once
// One gun of a turret. It decides when to fire and where its ammunition starts: a computer
// gun fires volleys once its turret points at the target; a player's gun fires on the fire
// command for its ammunition, at most once every 0.3 s. Howitzer guns with a placing interval
// place a missile on the gun first and launch it when they fire. A barrel, when there is one,
// kicks back at each shot. The ammunition itself is made by PrsCore_Ammos.Gen_Ammo.

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/LowPolyBase.h"
#include "game/rules/GameEnums.h"
#include "game/units/BhpFire.h"
#include "game/units/BhpPlaceMissile.h"
#include "game/units/BhpRecoil.h"

namespace ih {

class MbvTurret;

class MbvGun : public eng::Component {
  public:
    void fixedUpdate() override;

    // Aims at the unit whose root is goTarget and arms the gun, so that its first volley
    // starts without waiting out the volley interval.
    void Target_To_Object(eng::GameObject* goTarget);
    void Disable_Target();
    void Prs_Destroy();
    // Focused: fire on command every 0.3 s; otherwise volleys at the model's interval.
    void Set_Focused(bool prmIsFocused);
    // False for another ammunition; otherwise the request is kept and the focused fire check
    // runs at once (true when it fired).
    bool Player_FireDown(int prmAmmoKindId);
    // The player holds the fire control of that ammunition: the next physics step fires when the
    // interval has passed (nothing stays pending).
    void Player_FireHeld(int prmAmmoKindId);
    // Places a missile on a placing gun when its interval since the last launch has passed.
    void CheckPlaceMissile();
    // True unless the bound fire button has no shot left.
    bool CheckPlayerMisisleCount() const;
    // A focused MISSILE_04 / MISSILE_05 gun: 15 ahead of the player's vehicle, scattered, at
    // height -3. Every other gun: the zero position (no target position).
    glm::vec3 GetAmmoTargetPos() const;

    // The steps of one physics step, public for the tests that drive them with a chosen time.
    bool Behavior_Focused_Fire(float prmDt);
    void Behavior_Computer_Commands(float prmDt);
    void Set_TurnValues();
    void Behavior_Volley(float prmDt);
    void FireAmmo();
    void Behavior_Recoil(float prmDt);
    // The gun's world position moved by vecPosAmmo along its own axes; kept in vecPosAmmoCalc.
    glm::vec3 Calc_AmmoStartPos();

    eng::Weak<eng::GameObject> goBody;
    eng::Weak<eng::GameObject> goChest;
    eng::Weak<eng::GameObject> goParent;  // cleared on destruction; never set
    eng::Weak<eng::GameObject> goTarget;
    eng::Weak<eng::GameObject> goShadow;  // not used
    // The slot of the player's ammunition (User::thePlayerAmmo, 1 to 5) whose fire button is
    // bound to the gun; 0 when none is.
    int ccvPlayerFireSlot = 0;
    bool isPlayerFire = false;
    eng::Weak<MbvTurret> scrTurret;
    LowPolyBase theLowPolyBase;
    std::string strParentVehicleName;
    int ccvGunId = 0;
    int ccvRaceId = 0;
    int ccvGunType = GunType::DIRECT;
    int ccvAmmoKindId = AmmoKind::MISSILE_01;
    float ccvTurnSign = 0.0f;
    float spdTurn = 10.0f;  // not read
    float ccvTargetYUp = 0.0f;
    BhpFire bhpFire;
    BhpRecoil bhpRecoil;
    BhpPlaceMissile bhpPlaceMissile;
    bool isFocused = false;
    bool isTargeted = false;
    bool isTargetedToDefault = false;  // not read
    bool isOnTargeted = false;         // the aim check passed
    bool isTurning = false;            // the aim check has not passed yet
    bool isTurnEnable = true;
    bool isRotateEnable = false;
    bool isEnable = false;  // not read
    bool isPlaySound = true;
    glm::vec3 vecMulpMirror{1.0f};  // not read
    glm::vec3 vecPosAmmo{0.0f};
    glm::quat quaRotAmmo{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 vecScaleAmmo{1.0f};
    glm::vec3 vecPosAmmoCalc{0.0f};

    // Told of every shot a gun fires (a launch of a placed missile included), before the
    // ammunition is made; the tests and the diagnostics listen here.
    static inline std::function<void(const MbvGun&)> onFireAmmo;

  private:
    // The links to the ammunition's and the console's components (MbvGun_Links.cpp).
    void Gen_PlacedMissile(const glm::vec3& prmStart);
    bool Launch_PlacedMissile();
    bool isFireButtonEmpty() const;
    // A shot of the player's gun: its fire button counts it.
    void Count_PlayerShot();
    void Log_FireCount();
};

}  // namespace ih
