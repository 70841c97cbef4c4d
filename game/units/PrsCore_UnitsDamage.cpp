// The combat rule over the registry: what a projectile does to the unit it touches, the area
// blast of a howitzer projectile, and what follows when a unit's health runs out.

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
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
#include "game/rules/data/UnitModelTable.h"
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

// The width the unit shows on the ground: the larger horizontal side of the box around every
// drawn mesh of it, in world units (0 when nothing of it is drawn).
float groundSpan(const MbvUnit& scrUnit) {
    std::vector<eng::MeshRenderer*> renderers;
    scrUnit.gameObject().getComponentsInChildren(renderers);
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const eng::MeshRenderer* r : renderers) {
        if (!r || !r->enabled() || !r->gameObject().activeInHierarchy() || !r->mesh()) continue;
        const eng::Bounds& b = r->mesh()->bounds();
        const glm::mat4& m = r->gameObject().transform().localToWorldMatrix();
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                   (i & 4) ? b.max.z : b.min.z);
            const glm::vec4 w = m * glm::vec4(corner, 1.0f);
            lo = glm::min(lo, glm::vec2(w.x, w.z));
            hi = glm::max(hi, glm::vec2(w.x, w.z));
        }
    }
    if (hi.x < lo.x) return 0.0f;
    return std::max(hi.x - lo.x, hi.y - lo.y);
}

// How wide each destruction effect's burst is at scale 1 (the effect templates: the nuke's
// fireball has a radius of 3, the two smokes of 0.6).
float burstWidth(int prmEffectType) {
    return prmEffectType == EffectType::Explosion_Nuke ? 6.0f : 1.2f;
}

// The unit's destruction: the effect of its model at the table's scale, grown with the unit so
// that the burst is half as wide again as the unit is (a drone's stays small, a big launcher's
// or a hive's is large), never smaller than the table's.
void destructionEffect(const MbvUnit& scrUnit) {
    constexpr float kBurstPerSpan = 1.5f;
    const glm::vec3 p = scrUnit.transform().position();
    const glm::vec3 ground(p.x, 0.0f, p.z);
    const models::UnitModelRow& model = models::unitModel(scrUnit.ccvUnitKindDetailId);
    const glm::vec3 at = model.isWreckInAir ? glm::vec3(p.x, scrUnit.ccvTargetYUp, p.z) : ground;
    const float scale = std::max(
        model.wreckScale, kBurstPerSpan * groundSpan(scrUnit) / burstWidth(model.wreckEffect));
    explode(model.wreckEffect, at, scale);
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
