#pragma once
// A projectile in flight: a laser bolt or a missile. It moves a fixed distance along its own
// forward axis each physics step; guided missiles speed up and steer toward their target within
// a window of their flight. It ends on touching a unit, scenery, a road light, a wall or the
// ground, beyond its range, or below its lowest height.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class MbvUnit;
class MbvSound;
class MbvAmmoEffect;

class MbvAmmo : public eng::Component {
  public:
    void fixedUpdate() override;
    void onTriggerEnter(eng::GameObject& prmOther) override;

    void StartFire();
    void Target_To_Object(eng::GameObject* prmTarget, MbvUnit* prmScrTarget);
    void Target_To_Pos(const glm::vec3& prmPos);
    void PlaySound();
    // The distance of this step (guided projectiles accelerate).
    float getSpdMove();
    // Hands a touched object to the first handler that takes it; false when none does.
    bool HandleContact(eng::GameObject& prmOther);

    eng::Weak<eng::GameObject> goTarget;
    eng::Weak<MbvUnit> scrTarget;
    eng::Weak<MbvSound> scrSound;
    eng::Weak<eng::GameObject> goAmmoEffects;
    eng::Weak<MbvAmmoEffect> scrAmmoEffect;
    std::string strParentName;
    std::string strTargetName;
    std::string strParentVehicleName;
    int ccvAmmoId = 0;
    int ccvAmmoTypeId = AmmoType::LASER;
    int ccvAmmoKindId = AmmoKind::LASER_01;
    int ccvSoundType = SoundType::AMMO_LASER_01;
    int ccvRaceId = 0;
    int64_t tmcStart = 0;
    glm::vec3 vecStart{0.0f};
    float ccvDistanceMax = 10.0f;
    int ccvPower = 300;
    float spdMove_Cur = 0.0f;
    float spdMove_Tar = 1.0f;
    float spdMove_Step = 0.2f;
    float spdRotate1 = 0.0f;
    bool isFired = false;
    bool isGuided = false;
    bool isHowitzer = false;
    float ccvTargetYUp = 1.0f;
    int ccvTargetType = TargetType::NONE;
    glm::vec3 vecPos_Target{0.0f};
    float ccvDistanceFromStart = 0.0f;
    float ccvGuideDisConditionMin = 0.0f;
    float ccvGuideDisConditionMax = 0.0f;
    float ccvMinY = 0.0f;
    glm::vec3 relativePos{0.0f};
    glm::quat rotLook{1.0f, 0.0f, 0.0f, 0.0f};
    bool isRotate = false;

  private:
    // A step may carry a fast projectile across a thin solid; the path of the step is swept and
    // the first solid on it counts as touched. True when the projectile ended there.
    bool SweepStep(const glm::vec3& prmFrom, const glm::vec3& prmTo);
    bool isEnded = false;
};

}  // namespace ih
