/*
 * Creates projectiles, equips them for their kind and removes them, letting their particle effects
 * outlive them. Gen_Ammo builds the object under the area's ammo group, links its effect through
 * FillAmmoEffectObjects, sets target and kind values and then fires it if asked. Destroy_Ammo
 * moves the effect group out, records it in dictAmmoEffects under the ammo id and destroys the
 * projectile. timerCheck_OneSec later walks that map and destroys the groups whose effect has
 * finished.
 */
#include "game/units/PrsCore_Ammos.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/resources/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/AmmoKindValues.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvAmmoEffect.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Explosion.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// The member pointer picks which of the scene's groups to fetch; without an area the result is
// null.
eng::GameObject* areaGroup(eng::Weak<eng::GameObject> MbvBaseScene::*prmGroup) {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? (area->*prmGroup).get() : nullptr;
}

eng::GameObject* instantiate(const std::string& prmPath, const glm::vec3& prmPos,
                             const glm::quat& prmRot, eng::GameObject* prmParent) {
    // Without the general object, a bare object named after the path takes the template's place.
    // It has no effect children, and Gen_Ammo adds the MbvAmmo it lacks.
    if (MbvGeneral* general = AppCore::scrGeneral.get())
        return general->Instantiate_By_TemplatePath(prmPath, prmPos, prmRot, prmParent);
    if (prmPath.empty()) return nullptr;
    eng::GameObject* go = eng::currentScene().createObject(prmPath, prmParent);
    go->transform().setPositionAndRotation(prmPos, prmRot);
    return go;
}

}  // namespace

void PrsCore_Ammos::RegisterComponentTypes() {
    eng::ComponentRegistry& reg = eng::componentRegistry();
    // Looking first allows repeated calls, since InitComp and Gen_Ammo both come here.
    if (!reg.find("MbvAmmo"))
        reg.add("MbvAmmo",
                [](eng::GameObject& o, const eng::ComponentJson&) { o.addComponent<MbvAmmo>(); });
    if (!reg.find("MbvAmmoEffect"))
        reg.add("MbvAmmoEffect", [](eng::GameObject& o, const eng::ComponentJson&) {
            o.addComponent<MbvAmmoEffect>();
        });
}

void PrsCore_Ammos::InitComp() {
    RegisterComponentTypes();
}

void PrsCore_Ammos::ResetComp(int prmSceneType) {
    (void)prmSceneType;
    // The ids start over, so the map keyed by them has to be emptied too: an old entry under id 1
    // would make Destroy_Ammo leave out the next effect with that id.
    ccvLast_AmmoId = 0;
    dictAmmoEffects.clear();
}

float PrsCore_Ammos::getDistanceMax(int prmAmmoKindId, bool prmIsFocused) {
    // Focus decides before kind: MISSILE_01 gets 200 unfocused and 55 focused.
    if (!prmIsFocused) return 200.0f;
    if (prmAmmoKindId == AmmoKind::MISSILE_01) return 55.0f;
    if (prmAmmoKindId == AmmoKind::MISSILE_02) return 150.0f;
    return 50.0f;
}

MbvAmmo* PrsCore_Ammos::Gen_Ammo(int prmAmmoKindId, int prmRaceId, const glm::vec3& prmPos,
                                 const glm::vec3& prmScale, eng::GameObject* prmParent,
                                 eng::GameObject* prmTarget, const glm::vec3& prmPosTarget,
                                 bool prmIsPlaySound, bool prmIsFired, bool prmIsFocused) {
    RegisterComponentTypes();
    // Taken before the object is created, so a failed creation leaves a gap in the ids.
    ccvLast_AmmoId += 1;
    const int ammoId = ccvLast_AmmoId;

    // The projectile points where its gun points.
    const glm::quat rot = prmParent ? prmParent->transform().rotation() : glm::quat(1, 0, 0, 0);
    // The parent is the area's group and not the gun, so the projectile does not move along with
    // the gun that made it.
    eng::GameObject* go =
        instantiate(Lib_TemplatePaths::Get_TemplatePath_By_AmmoKind(prmAmmoKindId), prmPos, rot,
                    areaGroup(&MbvBaseScene::genoAmmos));
    if (!go) return nullptr;
    MbvAmmo* scrAmmo = go->getComponent<MbvAmmo>();
    if (!scrAmmo) scrAmmo = go->addComponent<MbvAmmo>();

    std::string parentName, targetName, parentVehicleName;
    float targetYUp = 0.0f;
    if (prmParent) {
        parentName = prmParent->name();
        if (const MbvGun* gun = prmParent->getComponent<MbvGun>())
            parentVehicleName = gun->strParentVehicleName;
    }
    MbvUnit* targetUnit = prmTarget ? prmTarget->getComponent<MbvUnit>() : nullptr;
    if (prmTarget) {
        targetName = prmTarget->name();
        targetYUp = targetUnit ? targetUnit->ccvTargetYUp : 0.0f;
    }
    // Holds unless the kind's entry has a positive ccvFixedScale, which replaces it further down.
    go->transform().setLocalScale(prmScale);

    scrAmmo->ccvAmmoId = ammoId;
    scrAmmo->ccvAmmoTypeId = Lib_Tools::Get_AmmoType_By_AmmoKind(prmAmmoKindId);
    scrAmmo->ccvAmmoKindId = prmAmmoKindId;
    scrAmmo->strParentName = parentName;
    scrAmmo->strTargetName = targetName;
    scrAmmo->ccvTargetYUp = targetYUp;
    scrAmmo->ccvRaceId = prmRaceId;
    scrAmmo->strParentVehicleName = parentVehicleName;
    go->setName("goAmmo_" + std::to_string(ammoId));
    scrAmmo->ccvDistanceMax = getDistanceMax(prmAmmoKindId, prmIsFocused);

    // Copies the ammo id and kind to the effect, so both must be set by now.
    FillAmmoEffectObjects(scrAmmo, prmIsFired);

    if (prmIsFired) {
        scrAmmo->ccvGuideDisConditionMin = 1.0f;
        scrAmmo->ccvGuideDisConditionMax = 6.5f;
        scrAmmo->spdRotate1 = 2.5f;
    } else {
        scrAmmo->ccvGuideDisConditionMin = 0.5f;
        scrAmmo->ccvGuideDisConditionMax = 20.0f;
        scrAmmo->spdRotate1 = 0.25f;
    }

    // An object target wins over a position. The zero vector means no position, so the world
    // origin itself cannot be given as a target point.
    if (prmTarget)
        scrAmmo->Target_To_Object(prmTarget, targetUnit);
    else if (prmPosTarget != glm::vec3(0.0f))
        scrAmmo->Target_To_Pos(prmPosTarget);

    scrAmmo->ccvPower = Lib_Amounts::Get_Power_By_AmmoKind(prmAmmoKindId);
    // A kind without an entry keeps the component's own speed, guidance and sound values.
    if (const AmmoKindValues* v = Find_AmmoKindValues(prmAmmoKindId)) {
        scrAmmo->spdMove_Tar = v->spdMove_Tar;
        scrAmmo->isGuided = v->isGuided;
        scrAmmo->isHowitzer = v->isHowitzer;
        scrAmmo->ccvSoundType = v->ccvSoundType;
        if (v->ccvFixedScale > 0.0f) go->transform().setLocalScale(glm::vec3(v->ccvFixedScale));
    }
    // Sound and launch come last, when the target and the kind's values are in place.
    if (prmIsPlaySound) scrAmmo->PlaySound();
    if (prmIsFired) scrAmmo->StartFire();
    return scrAmmo;
}

void PrsCore_Ammos::FillAmmoEffectObjects(MbvAmmo* scrAmmo, bool prmIsFired) {
    if (!scrAmmo) return;
    eng::GameObject* effects = scrAmmo->gameObject().findChild("goAmmoEffects");
    if (!effects) return;
    scrAmmo->goAmmoEffects = effects;
    eng::GameObject* effectObj = effects->findChild("goAmmoEffect");
    if (!effectObj) return;
    MbvAmmoEffect* effect = effectObj->getComponent<MbvAmmoEffect>();
    if (!effect) return;
    scrAmmo->scrAmmoEffect = effect;
    effect->ccvAmmoId = scrAmmo->ccvAmmoId;
    effect->ccvAmmoKindId = scrAmmo->ccvAmmoKindId;
    // The whole group, not just the effect object, is what timerCheck_OneSec destroys at the end.
    effect->goParticleEffects = effects;
    effect->ps.Bind(*effectObj);
    // Keeps the particles still while the projectile waits unfired.
    if (!prmIsFired) effect->ps.Pause();
}

void PrsCore_Ammos::Destroy_Ammo(MbvAmmo* scrAmmo) {
    if (!scrAmmo) return;
    eng::GameObject* effects = scrAmmo->goAmmoEffects.get();
    MbvAmmoEffect* effect = scrAmmo->scrAmmoEffect.get();
    // The effects leave before the projectile is destroyed below, as its children would go with
    // it. If either reference is missing they stay attached.
    if (effects && effect) {
        effect->FreedComp();
        if (!effects->isDestroying())
            effects->setParent(areaGroup(&MbvBaseScene::genoEffects), true);
        // A second call for the same projectile finds its id and adds nothing. Looping ends so
        // that the particles can run out and the group can be removed.
        if (!dictAmmoEffects.contains(scrAmmo->ccvAmmoId)) {
            dictAmmoEffects.emplace(scrAmmo->ccvAmmoId, effect);
            effect->ps.SetLooping(false);
        }
    }
    eng::GameObject& go = scrAmmo->gameObject();
    if (!go.isDestroying()) go.scene().destroy(&go);
}

void PrsCore_Ammos::DestroyAllAmmos() {
    eng::GameObject* group = areaGroup(&MbvBaseScene::genoAmmos);
    if (!group) return;
    if (MbvGeneral* general = AppCore::scrGeneral.get()) {
        general->DestryoAllChidren(group);
        return;
    }
    // Copied first, because destroying while walking the group could change its child list.
    // Effects still attached go with their projectiles here, as Destroy_Ammo is not used.
    std::vector<eng::GameObject*> children;
    for (size_t i = 0; i < group->childCount(); ++i) children.push_back(group->child(i));
    for (eng::GameObject* c : children) c->scene().destroy(c);
}

void PrsCore_Ammos::Collision_Ammo_To_Ground(MbvAmmo* scrAmmo, eng::GameObject* prmCollider,
                                             bool isHowitzer) {
    (void)prmCollider;
    if (!scrAmmo) return;
    // The explosion needs the projectile's position and the units core needs the projectile
    // itself, so both calls precede Destroy_Ammo. Both cores must exist when a howitzer round
    // lands.
    if (isHowitzer) {
        AppCore::thePC_Explosion->Gen_Explosion(EffectType::Explosion_Nuke,
                                                scrAmmo->transform().position(),
                                                glm::quat(1, 0, 0, 0), glm::vec3(1.2f), nullptr);
        AppCore::thePC_Units->HowiterAmmoToGround(scrAmmo);
    }
    Destroy_Ammo(scrAmmo);
}

void PrsCore_Ammos::timerCheck_OneSec() {
    for (auto it = dictAmmoEffects.begin(); it != dictAmmoEffects.end();) {
        MbvAmmoEffect* effect = it->second.get();
        // An entry whose effect object is already gone is just dropped, while a finished effect
        // has its group destroyed first. erase returns the following entry, which keeps the
        // iterator valid.
        if (effect && !effect->CheckDestroy()) {
            ++it;
            continue;
        }
        if (effect)
            if (eng::GameObject* group = effect->goParticleEffects.get())
                if (!group->isDestroying()) group->scene().destroy(group);
        it = dictAmmoEffects.erase(it);
    }
}

}  // namespace ih
