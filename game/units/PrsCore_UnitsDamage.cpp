// The combat rule over the registry: what a projectile does to the unit it touches, the area
// blast of a howitzer projectile, and what follows when a unit's health runs out.

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Sounds.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvDamageSmoke.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Explosion.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

constexpr float kHowitzerRadius = 12.0f;

// The vehicle whose gun fired the projectile, while it is still in the scene.
MbvVehicle* findShooter(const MbvAmmo* scrAmmo) {
    if (!scrAmmo || scrAmmo->strParentVehicleName.empty()) return nullptr;
    eng::GameObject* go = eng::currentScene().find(scrAmmo->strParentVehicleName);
    return go ? go->getComponent<MbvVehicle>() : nullptr;
}

bool isPlayerUnit(const MbvUnit* scrUnit) {
    return scrUnit && AppCore::theUser && scrUnit->ccvUnitId == AppCore::theUser->UnitId;
}

void explode(int prmEffectType, const glm::vec3& prmPos, float prmScale) {
    if (!AppCore::thePC_Explosion) return;
    AppCore::thePC_Explosion->Gen_Explosion(prmEffectType, prmPos, glm::quat(1, 0, 0, 0),
                                            glm::vec3(prmScale), nullptr);
}

// One hit in six that leaves the unit alive shows a small explosion where the projectile is.
void hitEffect(const MbvAmmo* scrAmmo) {
    if (!scrAmmo) return;
    float scale = 0.0f;
    if (scrAmmo->ccvAmmoKindId == AmmoKind::MISSILE_01)
        scale = 0.25f;
    else if (scrAmmo->ccvAmmoKindId == AmmoKind::MISSILE_02)
        scale = 0.4f;
    else if (scrAmmo->isHowitzer)
        scale = 0.5f;
    else if (scrAmmo->ccvAmmoTypeId == AmmoType::LASER)
        scale = 0.1f;
    if (scale > 0.0f)
        explode(EffectType::Explosion_Standard, scrAmmo->transform().position(), scale);
}

void destructionEffect(const MbvUnit& scrUnit) {
    const glm::vec3 p = scrUnit.transform().position();
    const glm::vec3 ground(p.x, 0.0f, p.z);
    if (scrUnit.ccvUnitType == UnitType::BUILDING) {
        explode(EffectType::Explosion_Nuke, ground, 1.0f);
        return;
    }
    switch (scrUnit.ccvUnitKindDetailId) {
        case UnitKindDetail::LAUNCHER_01:
            explode(EffectType::Explosion_Nuke, ground, 0.3f);
            return;
        case UnitKindDetail::LAUNCHER_02:
            explode(EffectType::Explosion_Nuke, ground, 0.5f);
            return;
        case UnitKindDetail::LAUNCHER_03:
        case UnitKindDetail::LAUNCHER_04:
        case UnitKindDetail::LAUNCHER_05:
            explode(EffectType::Explosion_Nuke, ground, 1.0f);
            return;
        default:
            break;
    }
    if (scrUnit.ccvUnitKind == UnitKind::DRONE) {
        explode(EffectType::Explosion_SmokeSmall, glm::vec3(p.x, scrUnit.ccvTargetYUp, p.z), 1.0f);
        return;
    }
    explode(EffectType::Explosion_SmokeGroundSmall, ground, 0.9f);
}

// What the world shows of a hit: sparks where it struck, and when it is the player's car, its
// smoke.
void HitFeedback(MbvUnit& scrUnit, const MbvAmmo* scrAmmo) {
    if (scrAmmo && AppCore::thePC_Explosion)
        AppCore::thePC_Explosion->Gen_HitFlash(scrAmmo->transform().position());
    if (!isPlayerUnit(&scrUnit)) return;
    if (!scrUnit.gameObject().getComponent<MbvDamageSmoke>())
        scrUnit.gameObject().addComponent<MbvDamageSmoke>();
}

}  // namespace

void PrsCore_Units::Collision_Ammo_To_Unit(MbvAmmo* scrAmmo, eng::GameObject* prmCollider,
                                           int prmRaceId) {
    if (!scrAmmo || !prmCollider) return;
    MbvUnit* hit = prmCollider->getComponent<MbvUnit>();
    if (!hit) return;
    // Its own side: the projectile passes through and flies on.
    if (prmRaceId == hit->ccvRaceId) return;
    if (scrAmmo->isHowitzer)
        HowiterAmmoToGround(scrAmmo);
    else
        DamageUnit(findShooter(scrAmmo), hit, scrAmmo, scrAmmo->ccvPower);
    AppCore::thePC_Ammos->Destroy_Ammo(scrAmmo);
}

void PrsCore_Units::HowiterAmmoToGround(MbvAmmo* scrAmmo) {
    if (!scrAmmo) return;
    MbvVehicle* shooter = findShooter(scrAmmo);
    const glm::vec3 impact = scrAmmo->transform().position();
    // Collected first: the destructions below remove entries from the registry.
    std::vector<eng::Weak<MbvUnit>> inRange;
    for (const auto& [id, weak] : dictUnits) {
        MbvUnit* unit = weak.get();
        if (!unit || unit->ccvRaceId == scrAmmo->ccvRaceId) continue;
        if (Lib_Tools::get_Distance(unit->transform().position(), impact) < kHowitzerRadius)
            inRange.emplace_back(unit);
    }
    for (const eng::Weak<MbvUnit>& weak : inRange)
        if (MbvUnit* unit = weak.get()) DamageUnit(shooter, unit, scrAmmo, scrAmmo->ccvPower);
}

bool PrsCore_Units::DamageUnit(MbvVehicle* scrVehicle, MbvUnit* scrUnit2, MbvAmmo* scrAmmo,
                               int prmPower) {
    if (!scrUnit2) return false;
    UnitHit hit;
    hit.scrUnit = scrUnit2;
    hit.scrShooter = scrVehicle;
    hit.scrAmmo = scrAmmo;
    hit.ccvDamage = scrUnit2->isDamageable ? prmPower : 0;
    hit.vecPos = scrAmmo ? scrAmmo->transform().position() : scrUnit2->transform().position();
    hit.isByPlayer = isPlayerUnit(scrVehicle);
    hit.isOnPlayer = isPlayerUnit(scrUnit2);
    if (scrUnit2->isDamageable) scrUnit2->ccvHealth -= prmPower;
    HitFeedback(*scrUnit2, scrAmmo);

    const int radius = 5 + eng::random().range(1, 3);
    if (scrVehicle) Check_Vehicle_Target_CallNeighbors(scrVehicle, scrUnit2, radius);

    hit.isDestroyed = scrUnit2->ccvHealth <= 0;
    AreaEvents::Publish([&hit](AreaObserver& o) { o.OnUnitHit(hit); });
    if (!hit.isDestroyed) {
        if (eng::random().range(1, 7) == 1) hitEffect(scrAmmo);
        return false;
    }
    destructionEffect(*scrUnit2);
    ProcessDestroyUnit(scrUnit2);
    return true;
}

void PrsCore_Units::ProcessDestroyUnit(MbvUnit* scrUnit) {
    if (!scrUnit) return;
    DisableAll_Targeteds(scrUnit);
    Race* race = AppCore::thePC_Races ? AppCore::thePC_Races->get_Race_By_RaceId(scrUnit->ccvRaceId)
                                      : nullptr;
    if (isPlayerUnit(scrUnit)) {
        // The player's vehicle stays; the fight result takes it from here.
        if (race && race->ccvCountableCount > 0) race->ccvCountableCount -= 1;
    } else {
        AreaEvents::Publish([scrUnit](AreaObserver& o) { o.OnUnitDestroyed(*scrUnit); });
        const int model = scrUnit->ccvUnitKindDetailId;
        if (!Lib_Tools::is_Race_My(scrUnit->ccvRaceId) && AppCore::theUser)
            AppCore::theUser->EarnPrice(Lib_Amounts::Get_PriceEarn_By_UnitKindDetail(model));
        if (AppCore::thePC_Sounds)
            AppCore::thePC_Sounds->PlayOneShot(nullptr, scrUnit->transform().position(),
                                               SoundType::EXPLOSION_EXPLOSION_01);
        Destroy_Unit(&scrUnit->gameObject());
        if (AppCore::thePC_ScnArea) AppCore::thePC_ScnArea->Set_Pref_DestroyUnit(model);
    }
    if (AppCore::thePC_ScnArea) AppCore::thePC_ScnArea->Check_FightResult_Conditions();
}

void PrsCore_Units::Set_Activate_Portal(eng::GameObject* goSource,
                                        const std::string& prmPlyLightName, bool prmIsActive) {
    MbvGeneral* general = AppCore::scrGeneral.get();
    if (!general || !goSource) return;
    if (eng::GameObject* light = general->Find_Object_By_Name(goSource, prmPlyLightName))
        light->setActive(prmIsActive);
}

}  // namespace ih
