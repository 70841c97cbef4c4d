// Unit assembly: the walk through the models that sets the behaviour values, copies the named
// mesh parts into the unit and its parts, makes the flat shadows and runs the material steps.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_hook.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Sounds.h"
#include "game/units/MbvBarrel.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/MbvWheel.h"
#include "game/units/PrsCore_Units.h"
#include "game/units/UnitLook.h"
#include "game/units/UnitModelEntry.h"

namespace ih {

namespace {

// Gives the parent for unit and turret shadows, or null while there is no scene area.
// MakeShadowObject accepts null and then puts the shadow in the current scene without a parent.
eng::GameObject* shadowsGroup() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? area->genoShadows.get() : nullptr;
}

// Any level other than POLY40 and POLY10 falls back to the POLY70 group. The result may be null
// when that group is not set; CopyPart then returns null and leaves the mesh untouched.
eng::GameObject* levelGroup(const LowPolyBase& lp, int prmLowPolyLevel) {
    switch (prmLowPolyLevel) {
        case LowPolyLevel::POLY40:
            return lp.goPoly40.get();
        case LowPolyLevel::POLY10:
            return lp.goPoly10.get();
        default:
            return lp.goPoly70.get();
    }
}

// The index is the position in lstTurrets, not ccvTurretId. The sign is tested before the cast to
// size_t, because -1 would otherwise become a huge index. With two turrets, 0 and 1 are valid and
// 2 gives null.
MbvTurret* turretAt(MbvVehicle* v, int i) {
    if (!v || i < 0 || i >= static_cast<int>(v->lstTurrets.size())) return nullptr;
    return v->lstTurrets[static_cast<size_t>(i)].get();
}

// Relies on turretAt for the vehicle and turret checks, then applies the same range rule to the
// gun index. A null here can therefore mean no vehicle, no such turret or no such gun.
MbvGun* gunAt(MbvVehicle* v, int t, int g) {
    MbvTurret* turret = turretAt(v, t);
    if (!turret || g < 0 || g >= static_cast<int>(turret->lstGuns.size())) return nullptr;
    return turret->lstGuns[static_cast<size_t>(g)].get();
}

// Whether the unit carries the component that the model's entry is for.
bool carriesEntryComponent(MbvUnit* u, int prmUnitKindDetail) {
    // Compares the component type that the model number calls for with the real type of the
    // object. On a mismatch SplitUnit_By_LowPolyLevel skips the whole model, so vehicle values
    // never land on a building or the other way round.
    switch (Lib_Tools::Get_UnitType_By_UnitKindDetail(prmUnitKindDetail)) {
        case UnitType::VEHICLE:
            return dynamic_cast<MbvVehicle*>(u) != nullptr;
        case UnitType::BUILDING:
            return dynamic_cast<MbvBuilding*>(u) != nullptr;
        case UnitType::GIFTUNIT:
            return dynamic_cast<MbvGiftUnit*>(u) != nullptr;
        default:
            return false;
    }
}

}  // namespace

// Returns an inactive object that the caller owns: its parts have to be moved out, and the rest
// destroyed, or it stays in the scene. An empty path gives null, which the part copiers accept.
eng::GameObject* PrsCore_Units::LoadMesh(const std::string& prmPath) {
    if (prmPath.empty()) return nullptr;
    eng::GameObject* go = nullptr;
    if (MbvGeneral* gen = AppCore::scrGeneral.get()) {
        go = gen->Instantiate_By_TemplatePath(prmPath, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                                              nullptr);
    } else {
        // Without the general service an empty object stands in for the resource, named after the
        // last path segment: "units/tank" gives "tank", and a path with no slash is used whole.
        const size_t slash = prmPath.rfind('/');
        go = eng::currentScene().createObject(
            slash == std::string::npos ? prmPath : prmPath.substr(slash + 1));
    }
    // The loaded resource is only a source of parts: never shown, never updated.
    if (go) go->setActive(false);
    return go;
}

eng::GameObject* PrsCore_Units::CopyPart(eng::GameObject* goMesh, eng::GameObject* prmGroup,
                                         const std::string& prmPolyName, const glm::vec3& prmPos) {
    if (!prmGroup) return nullptr;
    eng::GameObject* src = nullptr;
    if (goMesh) {
        // A match from findChild wins; the wider findInChildren is asked only when that gives
        // nothing.
        src = goMesh->findChild(prmPolyName);
        if (!src) src = goMesh->findInChildren(prmPolyName);
    }
    eng::GameObject* copy = nullptr;
    if (src) {
        src->setParent(prmGroup, true);
        copy = src;
    } else {
        // Without loaded meshes (no resources layer) every part is an empty stand-in; with
        // them, a missing part is a fault of the resource.
        if (eng::templateHooks().instantiate)
            eng::log::warning("unit mesh part \"" + prmPolyName + "\" is missing from " +
                              (goMesh ? goMesh->name() : std::string("(no resource)")));
        copy = prmGroup->scene().createObject(prmPolyName, prmGroup);
    }
    // Set after the part has its new parent, because the position is relative to the group. The
    // rotation and scale are not set here; a caller that needs another scale sets it on the
    // returned object.
    copy->transform().setLocalPosition(prmPos);
    return copy;
}

// An empty part name means that the whole resource becomes the chest. It is then switched on
// again, since LoadMesh left it inactive, and the caller must give up its own pointer to it.
void PrsCore_Units::GetPoly_UnitChest(eng::GameObject* goMesh, MbvUnit* scrUnit,
                                      int prmLowPolyLevel, const std::string& prmPolyName,
                                      const glm::vec3& prmPos) {
    if (!scrUnit) return;
    eng::GameObject* group = levelGroup(scrUnit->theLowPolyBase, prmLowPolyLevel);
    if (!group) return;
    if (prmPolyName.empty()) {
        if (!goMesh) return;
        goMesh->setParent(group, true);
        goMesh->setActive(true);
        goMesh->transform().setLocalPosition(prmPos);
        return;
    }
    CopyPart(goMesh, group, prmPolyName, prmPos);
}

// The turret must already be in lstTurrets. It is returned even when the part name is empty, so a
// null result means that there is no such turret, not that there is no mesh. Here the scale is
// applied to every copied part, while a gun body has a switch for it.
MbvTurret* PrsCore_Units::GetPoly_Turret(eng::GameObject* goMesh, MbvVehicle* scrVehicle,
                                         int prmLowPolyLevel, int prmTurretIndex,
                                         const std::string& prmPolyName, const glm::vec3& prmPos,
                                         const glm::vec3& prmScale) {
    MbvTurret* t = turretAt(scrVehicle, prmTurretIndex);
    if (!t || prmPolyName.empty()) return t;
    if (eng::GameObject* c =
            CopyPart(goMesh, levelGroup(t->theLowPolyBase, prmLowPolyLevel), prmPolyName, prmPos))
        c->transform().setLocalScale(prmScale);
    return t;
}

// Works like GetPoly_Turret, but prmScale counts only with isScaleEnable; otherwise this method
// leaves the part's scale as it is.
MbvGun* PrsCore_Units::GetPoly_GunBody(eng::GameObject* goMesh, MbvVehicle* scrVehicle,
                                       int prmLowPolyLevel, int prmTurretIndex, int prmGunIndex,
                                       const std::string& prmPolyName, const glm::vec3& prmPos,
                                       const glm::vec3& prmScale, bool isScaleEnable) {
    MbvGun* g = gunAt(scrVehicle, prmTurretIndex, prmGunIndex);
    if (!g || prmPolyName.empty()) return g;
    if (eng::GameObject* c =
            CopyPart(goMesh, levelGroup(g->theLowPolyBase, prmLowPolyLevel), prmPolyName, prmPos))
        if (isScaleEnable) c->transform().setLocalScale(prmScale);
    return g;
}

// Reaches the barrel through the gun's recoil data, so CreUnitBasics_Barrel has to run for this
// gun first. Without a barrel there the mesh part stays in the resource and null is returned.
MbvBarrel* PrsCore_Units::GetPoly_GunBarrel(eng::GameObject* goMesh, MbvVehicle* scrVehicle,
                                            int prmLowPolyLevel, int prmTurretIndex,
                                            int prmGunIndex, const std::string& prmPolyName,
                                            const glm::vec3& prmPos) {
    MbvGun* g = gunAt(scrVehicle, prmTurretIndex, prmGunIndex);
    MbvBarrel* b = g ? g->bhpRecoil.scrBarrel.get() : nullptr;
    if (!b || prmPolyName.empty()) return b;
    CopyPart(goMesh, levelGroup(b->theLowPolyBase, prmLowPolyLevel), prmPolyName, prmPos);
    return b;
}

// Needs the wheel to be in bhpWheel.lstWheels already. An index outside the list gives null, and
// an empty part name returns the wheel without a mesh.
MbvWheel* PrsCore_Units::GetPoly_Wheel(eng::GameObject* goMesh, MbvVehicle* scrVehicle,
                                       int prmLowPolyLevel, int prmWheelIndex,
                                       const std::string& prmPolyName, const glm::vec3& prmPos) {
    if (!scrVehicle || prmWheelIndex < 0 ||
        prmWheelIndex >= static_cast<int>(scrVehicle->bhpWheel.lstWheels.size()))
        return nullptr;
    MbvWheel* w = scrVehicle->bhpWheel.lstWheels[static_cast<size_t>(prmWheelIndex)].get();
    if (!w || prmPolyName.empty()) return w;
    CopyPart(goMesh, levelGroup(w->theLowPolyBase, prmLowPolyLevel), prmPolyName, prmPos);
    return w;
}

// The propeller list belongs to the unit itself, so this takes any MbvUnit and needs no cast to a
// vehicle. The index must be that of a propeller already in the list.
MbvPropeller* PrsCore_Units::GetPoly_Propellers(eng::GameObject* goMesh, MbvUnit* scrUnit,
                                                int prmLowPolyLevel, int prmPropellerIndex,
                                                const std::string& prmPolyName,
                                                const glm::vec3& prmPos) {
    if (!scrUnit || prmPropellerIndex < 0 ||
        prmPropellerIndex >= static_cast<int>(scrUnit->lstPropellers.size()))
        return nullptr;
    MbvPropeller* p = scrUnit->lstPropellers[static_cast<size_t>(prmPropellerIndex)].get();
    if (!p || prmPolyName.empty()) return p;
    CopyPart(goMesh, levelGroup(p->theLowPolyBase, prmLowPolyLevel), prmPolyName, prmPos);
    return p;
}

// The bar hangs under bhpEnergy.goTopAll and not under a level group, which is why the level is
// ignored. goTopAll must be set before the call; while it is null nothing is moved and goBar keeps
// its value.
void PrsCore_Units::GetPoly_Building_EnergyBar(eng::GameObject* goMesh, MbvBuilding* scrBuilding,
                                               int prmLowPolyLevel, const std::string& prmPolyName,
                                               const glm::vec3& prmPos) {
    (void)prmLowPolyLevel;
    if (!scrBuilding || prmPolyName.empty()) return;
    if (eng::GameObject* c =
            CopyPart(goMesh, scrBuilding->bhpEnergy.goTopAll.get(), prmPolyName, prmPos)) {
        // Renamed only after the lookup, which needs the name that the part has in the resource.
        c->setName("goEnergyBar");
        scrBuilding->bhpEnergy.goBar = c;
    }
}

// Follows the same path as the bar and has the same need for goTopAll, but stores its part in
// goTop. Both parts share that one parent, so moving goTopAll moves them together.
void PrsCore_Units::GetPoly_Building_EnergyTop(eng::GameObject* goMesh, MbvBuilding* scrBuilding,
                                               int prmLowPolyLevel, const std::string& prmPolyName,
                                               const glm::vec3& prmPos) {
    (void)prmLowPolyLevel;
    if (!scrBuilding || prmPolyName.empty()) return;
    if (eng::GameObject* c =
            CopyPart(goMesh, scrBuilding->bhpEnergy.goTopAll.get(), prmPolyName, prmPos)) {
        c->setName("goEnergyTop");
        scrBuilding->bhpEnergy.goTop = c;
    }
}

// The place is given in world space and written after the object has its parent, so an offset of
// the parent does not shift the shadow. With no parent the current scene takes it.
eng::GameObject* PrsCore_Units::MakeShadowObject(const std::string& prmName,
                                                 eng::GameObject* prmParent,
                                                 const glm::vec3& prmWorldPos) {
    eng::Scene& scene = prmParent ? prmParent->scene() : eng::currentScene();
    eng::GameObject* go = scene.createObject(prmName, prmParent);
    go->transform().setLocalScale(glm::vec3(1.0f));
    go->transform().setPosition(prmWorldPos);
    return go;
}

// Builds the flat image below goShadowBody, which must not be null. The square keeps a local scale
// of 1, because the callers put the size on the body.
eng::GameObject* PrsCore_Units::MakeShadowSquare(eng::GameObject* goShadowBody,
                                                 const std::string& prmImage, float prmRotationY) {
    eng::GameObject* quad = UnitLook::MakeShadowSquare(goShadowBody->scene(), prmImage);
    UnitLook::SetRenderQueue(quad, Lib_Tools::ccvRQ_Shadow);
    quad->transform().setLocalScale(glm::vec3(1.0f));
    quad->setParent(goShadowBody, false);
    quad->transform().setLocalPosition({0.0f, Lib_Tools::ccvY_Shadow, 0.0f});
    // The 90 degrees around x lay the upright square flat on the ground, and prmRotationY then
    // turns it about the vertical axis.
    quad->transform().setRotation(eng::quatFromEuler({90.0f, prmRotationY, 0.0f}));
    return quad;
}

// Builds two levels: a root at the unit's world position, and a goBody below it that carries the
// model's offset and size. This way the root can follow the unit without touching either. The
// unit's id and model must be set first, since they give the root's name and the image.
void PrsCore_Units::Gen_Shadow_Unit(MbvUnit* scrUnit, const glm::vec3& prmPos,
                                    const glm::vec3& prmScale, float prmRotationY) {
    if (!scrUnit) return;
    scrUnit->theShadowStatus.isUsing = true;
    eng::GameObject* shadow =
        MakeShadowObject("goShadow_Unit_" + std::to_string(scrUnit->ccvUnitId), shadowsGroup(),
                         scrUnit->transform().position());
    scrUnit->goShadow = shadow;
    eng::GameObject* body = shadow->scene().createObject("goBody", shadow);
    body->transform().setLocalPosition(prmPos);
    MakeShadowSquare(
        body, Lib_ImagePaths::Get_ImagePath_By_Shadow_UnitKindDetail(scrUnit->ccvUnitKindDetailId),
        prmRotationY);
    // The size goes on the body and so stretches the square below it. Callers here pass 1 for y,
    // which leaves the square's small height offset unstretched: width 3 and depth 5 arrive as (3,
    // 1, 5).
    body->transform().setLocalScale(prmScale);
}

// The root starts at the turret's own world position, so the turret has to be in place before this
// runs. The image depends on both the model and the turret index, so turrets of one model can have
// different shadows.
void PrsCore_Units::Gen_Shadow_Turret(MbvVehicle* scrVehicle, int prmTurretIndex,
                                      const glm::vec3& prmPos, const glm::vec3& prmScale,
                                      float prmRotationY) {
    MbvTurret* t = turretAt(scrVehicle, prmTurretIndex);
    if (!t) return;
    t->theShadowStatus.isUsing = true;
    eng::GameObject* shadow = MakeShadowObject("goShadow_Turret_" + std::to_string(t->ccvTurretId),
                                               shadowsGroup(), t->transform().position());
    t->goShadow = shadow;
    eng::GameObject* body = shadow->scene().createObject("goBody", shadow);
    body->transform().setLocalPosition(prmPos);
    MakeShadowSquare(body,
                     Lib_ImagePaths::Get_ImagePath_By_Shadow_Turret(scrVehicle->ccvUnitKindDetailId,
                                                                    prmTurretIndex),
                     prmRotationY);
    body->transform().setLocalScale(prmScale);
}

// The parent is the caller's choice: assembly passes the unit's shadow, so Gen_Shadow_Unit must
// run first for the two to be joined. With a null parent the shadow becomes a root object of the
// current scene.
void PrsCore_Units::Gen_Shadow_Propeller(MbvUnit* scrUnit, eng::GameObject* goParent,
                                         int prmPropellerIndex, const glm::vec3& prmPos,
                                         const glm::vec3& prmScale, float prmRotationY) {
    if (!scrUnit || prmPropellerIndex < 0 ||
        prmPropellerIndex >= static_cast<int>(scrUnit->lstPropellers.size()))
        return;
    MbvPropeller* p = scrUnit->lstPropellers[static_cast<size_t>(prmPropellerIndex)].get();
    if (!p) return;
    p->scrUnit = scrUnit;
    p->isShadowUsing = true;
    eng::GameObject* shadow =
        MakeShadowObject("goShadow_Propeller_" + std::to_string(p->ccvPropellerId), goParent,
                         scrUnit->transform().position());
    p->goShadow = shadow;
    eng::GameObject* body = shadow->scene().createObject("goBody", shadow);
    body->transform().setLocalPosition(prmPos);
    // Unlike the unit and turret shadows, the propeller also keeps a link to the body, so that it
    // can be reached apart from the root.
    p->goShadowBody = body;
    MakeShadowSquare(body,
                     Lib_ImagePaths::Get_ImagePath_By_Shadow_Propeller(scrUnit->ccvUnitKindDetailId,
                                                                       prmPropellerIndex),
                     prmRotationY);
    body->transform().setLocalScale(prmScale);
}

// Builds the unit in a fixed order: values and colliders, resources, chest and unit shadow, then
// each part right after its factory, then materials, and at last the clean-up. With no model
// entry, no goBody or the wrong component, all of this is skipped and an existing body just gets
// scale 1. It is meant to run once on a unit whose part lists are still empty, because entry
// indices are used as list indices.
void PrsCore_Units::SplitUnit_By_LowPolyLevel(MbvUnit* scrUnit, int prmUnitKindDetail,
                                              int prmRaceId) {
    if (!scrUnit) return;
    float bodyScale = 1.0f;
    const UnitModelEntry* m = UnitModels::Get_UnitModelEntry(prmUnitKindDetail);
    eng::GameObject* goBody = scrUnit->goBody.get();
    if (m && goBody && carriesEntryComponent(scrUnit, prmUnitKindDetail)) {
        auto* vehicle = dynamic_cast<MbvVehicle*>(scrUnit);
        auto* building = dynamic_cast<MbvBuilding*>(scrUnit);
        // Only the POLY70 groups are filled here; every copier call below passes this level.
        constexpr int L = LowPolyLevel::POLY70;

        // Behaviour values, colliders and mass.
        scrUnit->ccvTargetYUp = m->ccvTargetYUp;
        scrUnit->isDamageable = m->isDamageable;
        if (vehicle) {
            vehicle->bhpTarget.ccvDistanceTarget = m->ccvDistanceTarget;
            vehicle->bhpTarget.ccvDistanceDisable = m->ccvDistanceDisable;
            vehicle->bhpTarget.ccvDistanceFire = m->ccvDistanceFire;
            vehicle->bhpMove.spdMove = m->spdMove;
            vehicle->bhpMove.maxMove = m->maxMove;
            vehicle->bhpTurn.spdTurn = m->spdTurn;
        }
        for (const UnitColliderEntry& c : m->colliders) scrUnit->AddCollider(c.center, c.size);
        if (eng::Rigidbody* rb = scrUnit->rbUnit.get()) {
            // A mass of 0 or less in the model means no setting, so the rigidbody keeps the mass
            // it has.
            if (m->mass > 0.0f) rb->setMass(m->mass);
            if (m->isFrozenAll) rb->setConstraints(eng::kFreezeAll);
        }
        if (m->isEngineSound) {
            SoundStatus& s = scrUnit->theSoundStatus;
            s.ccvSoundType = SoundType::ENGINE_ENGINE_03;
            // The loop starts silent, at the status's volume and pitch.
            AppCore::thePC_Sounds->PlayContinuously(s.asEngine.get(), s.ccvSoundType, s.volume,
                                                    s.pitchCur);
        }

        // The resources: the model's own, then each other one its parts name, once each.
        std::vector<std::pair<std::string, eng::GameObject*>> loaded;
        eng::GameObject* goMesh =
            LoadMesh(Lib_MeshPaths::Get_MeshPath_By_UnitKindDetail(prmUnitKindDetail, L));
        auto meshOf = [&](const UnitMeshPartEntry& p) -> eng::GameObject* {
            if (p.strResource.empty()) return goMesh;
            for (auto& [path, go] : loaded)
                if (path == p.strResource) return go;
            loaded.emplace_back(p.strResource, LoadMesh(p.strResource));
            return loaded.back().second;
        };
        // The results are dropped on purpose; the calls only fill the list, so turret and gun
        // resources are loaded before assembly starts. Barrels, propellers and wheels load theirs
        // when their turn comes.
        for (const UnitTurretEntry& t : m->turrets) {
            meshOf(t.mesh);
            for (const UnitGunEntry& g : t.guns) meshOf(g.body);
        }

        goBody->transform().setLocalPosition(m->bodyPos);
        GetPoly_UnitChest(goMesh, scrUnit, L, m->isChestWhole ? std::string() : m->chest.strPart,
                          m->chest.pos);
        // Without this the clean-up at the end would destroy the object that is now the chest.
        if (m->isChestWhole) goMesh = nullptr;  // the whole resource became the chest
        if (m->unitShadow.isUsing)
            Gen_Shadow_Unit(scrUnit, m->unitShadow.pos,
                            {m->unitShadow.width, 1.0f, m->unitShadow.depth}, m->unitShadow.rotY);
        if (m->isLowPolyCheck) scrUnit->theLowPolyBase.InitComp(true, {80.0f}, {80.0f});

        if (vehicle) {
            for (size_t ti = 0; ti < m->turrets.size(); ++ti) {
                const UnitTurretEntry& t = m->turrets[ti];
                const int i = static_cast<int>(ti);
                // The returned turret is not used. The calls below find it again by index i, so
                // the factory has to append exactly one turret per entry, in the order of the
                // model.
                CreUnitBasics_Turret(vehicle, prmRaceId, t.pos, t.spdTurn, t.targetPrecision);
                GetPoly_Turret(meshOf(t.mesh), vehicle, L, i, t.mesh.strPart, t.mesh.pos,
                               t.mesh.scale);
                if (t.shadow.isUsing)
                    Gen_Shadow_Turret(vehicle, i, t.shadow.pos,
                                      {t.shadow.width, 1.0f, t.shadow.depth}, t.shadow.rotY);
                for (size_t gi = 0; gi < t.guns.size(); ++gi) {
                    const UnitGunEntry& g = t.guns[gi];
                    const int j = static_cast<int>(gi);
                    // Same rule one level down: the gun must land at position j of turret i,
                    // because the body and barrel calls look it up by that pair.
                    CreUnitBasics_Gun(vehicle, i, prmRaceId, g.pos, g.posAmmo,
                                      eng::quatFromEuler(g.rotAmmo), g.int1_Def, g.int2,
                                      g.fireCountTotal, g.delay, g.gunType, g.ammoKindId,
                                      g.intPlaceMissile);
                    GetPoly_GunBody(meshOf(g.body), vehicle, L, i, j, g.body.strPart, g.body.pos,
                                    g.body.scale, g.body.isScaleEnable);
                    if (g.hasBarrel) {
                        CreUnitBasics_Barrel(vehicle, i, j, g.barrelPos);
                        GetPoly_GunBarrel(meshOf(g.barrel), vehicle, L, i, j, g.barrel.strPart,
                                          g.barrel.pos);
                    }
                }
            }
            for (size_t pi = 0; pi < m->propellers.size(); ++pi) {
                const UnitPropellerEntry& p = m->propellers[pi];
                const int k = static_cast<int>(pi);
                CreUnitBasics_Propeller(vehicle, prmRaceId, p.pos, p.turnAxis, p.spdTurn);
                GetPoly_Propellers(meshOf(p.mesh), scrUnit, L, k, p.mesh.strPart, p.mesh.pos);
                if (p.shadow.isUsing)
                    Gen_Shadow_Propeller(scrUnit, scrUnit->goShadow.get(), k, p.shadow.pos,
                                         {p.shadow.width, 1.0f, p.shadow.depth}, p.shadow.rotY);
            }
            for (size_t wi = 0; wi < m->wheels.size(); ++wi) {
                const UnitWheelEntry& w = m->wheels[wi];
                MbvWheel* ref = nullptr;
                // A wheel can only refer to one that was created before it. With two wheels in the
                // list, refIndex 0 or 1 finds one, while 2 or a negative value leaves ref null.
                if (w.refIndex >= 0 &&
                    w.refIndex < static_cast<int>(vehicle->bhpWheel.lstWheels.size()))
                    ref = vehicle->bhpWheel.lstWheels[static_cast<size_t>(w.refIndex)].get();
                CreUnitBasics_Wheel(vehicle, prmRaceId, w.pos, w.radius, w.center, w.sideType, ref);
                GetPoly_Wheel(meshOf(w.mesh), vehicle, L, static_cast<int>(wi), w.mesh.strPart,
                              w.mesh.pos);
            }
        }

        // goTopAll is created and stored before the two calls, since both use it as the parent of
        // their part. They take the parts from the model's own resource, so this must come before
        // the clean-up.
        if (building && m->isEnergyCapsule) {
            eng::GameObject* all = goBody->scene().createObject("goEnergyTopAll", goBody);
            building->bhpEnergy.goTopAll = all;
            GetPoly_Building_EnergyBar(goMesh, building, L, UnitModels::kEnergyBarPart,
                                       glm::vec3(0.0f));
            GetPoly_Building_EnergyTop(goMesh, building, L, UnitModels::kEnergyTopPart,
                                       glm::vec3(0.0f));
        }

        eng::GameObject* root = &scrUnit->gameObject();
        // Runs once the parts are in place, so that the materials of the moved meshes can be found
        // from the unit's root. The entries are applied in list order; if two set the same
        // property of one material, the later one stays.
        for (const UnitMaterialEntry& s : m->materials) {
            switch (s.kind) {
                case UnitMaterialEntry::ALBEDO:
                    // An HTML colour string takes precedence; the plain colour value counts only
                    // when that string is empty.
                    UnitLook::SetMainColor(root, s.strMaterialName,
                                           s.strHtmlColor.empty()
                                               ? s.color
                                               : Lib_Tools::GetColorFromHtml(s.strHtmlColor));
                    break;
                case UnitMaterialEntry::SHADER:
                    // Only the exact text "unlit" selects the unlit shader; any other text, an
                    // empty one included, gives the sprite shader.
                    UnitLook::SetShader(
                        root, s.strMaterialName,
                        s.strShader == "unlit" ? UnitLook::kShaderUnlit : UnitLook::kShaderSprite);
                    break;
                case UnitMaterialEntry::ROADSIGN_CARSERVICE:
                    UnitLook::SetRoadSignTexture(
                        root, s.strMaterialName,
                        Lib_ImagePaths::Get_ImagePath_By_CarService_Texture());
                    break;
            }
        }

        // What is left of the loaded resources goes; the copies now live under the unit.
        if (goMesh) goMesh->scene().destroy(goMesh);
        for (auto& [path, go] : loaded)
            if (go) go->scene().destroy(go);
        bodyScale = m->bodyScale;
    }
    // Also runs when the model was skipped, then with 1. Everything below the body scales with it:
    // at 0.5 an energy part with a local height of 2 stands 1 above its origin, if no other scale
    // applies.
    if (goBody) goBody->transform().setLocalScale(glm::vec3(bodyScale));
}

}  // namespace ih
