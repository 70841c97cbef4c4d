// The root and part factories of the unit registry.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBarrel.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGiftUnit.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/MbvWheel.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

// Set against the mass of 1 given to vehicles and gift units. Buildings are also created with
// every axis frozen, so the two together keep a building in place when something drives into it.
constexpr float kBuildingMass = 1000000.0f;

// Null when there is no area or it has no units group. makeRoot accepts that and leaves the new
// unit at the top level of the current scene.
eng::GameObject* unitsGroup() {
    MbvCore_ScnArea* area = AppCore::crArea.get();
    return area ? area->genoUnits.get() : nullptr;
}

// The parent is dereferenced unchecked, so callers have to pass a live object. The new object goes
// into the parent's own scene, whichever scene is current.
eng::GameObject* child(const char* name, eng::GameObject* parent) {
    return parent->scene().createObject(name, parent);
}

// Builds the part of a unit that all three root factories share: the named root, its rigidbody,
// and goBody with goChest inside it. prmIsVehicle is tested at run time, so the vehicle branches
// are compiled for every T, and a new unit type needs the sound and group fields even if it passes
// false. Race and health are not set here.
template <class T>
T* makeRoot(int prmUnitKindDetail, int prmUnitId, const glm::vec3& prmPos, float prmMass,
            int prmConstraints, bool prmIsVehicle) {
    eng::GameObject* parent = unitsGroup();
    eng::Scene& scene = parent ? parent->scene() : eng::currentScene();
    // The id ends the name, so unit 42 gets a name ending in "_42". The part factories below store
    // the root's name as strParentVehicleName, so it has to be final before any part is attached.
    eng::GameObject* root = scene.createObject(
        "goUnit_" + Lib_Tools::Get_UnitKindDetailName_By_UnitKindDetail(prmUnitKindDetail) + "_" +
        std::to_string(prmUnitId));
    T* unit = root->addComponent<T>();
    if (parent) root->setParent(parent, true);
    // Set after parenting and with setPosition, where parts use setLocalPosition: prmPos is a
    // place in the scene, not an offset from the group.
    root->transform().setPosition(prmPos);
    unit->ccvUnitId = prmUnitId;
    auto* rb = root->addComponent<eng::Rigidbody>();
    rb->setMass(prmMass);
    rb->setConstraints(prmConstraints);
    unit->rbUnit = rb;
    if (prmIsVehicle) {
        unit->theSoundStatus.asEngine = root->addComponent<eng::AudioSource>();
        unit->theSoundStatus.goSource = root;
    }
    eng::GameObject* body = child("goBody", root);
    eng::GameObject* chest = child("goChest", body);
    unit->goBody = body;
    unit->goChest = chest;
    // The turret, propeller and wheel factories return null when their group is missing, so these
    // must exist before any part is requested.
    if (prmIsVehicle) {
        unit->goTurrets = child("goTurrets", body);
        unit->goPropellers = child("goPropellers", body);
        unit->goWheels = child("goWheels", body);
    }
    unit->theLowPolyBase = PrsCore_Units::Gen_Chest_PolyTree_Objects(chest);
    return unit;
}

// The part's "goBody" and "goChest" at local origin, with its detail groups.
template <class T>
void makePartBody(T* part) {
    // Run once per part. Anything that hangs from the part's goBody, such as a turret's goGuns or
    // a gun's barrel, can only be added afterwards.
    eng::GameObject* body = child("goBody", &part->gameObject());
    eng::GameObject* chest = child("goChest", body);
    part->goBody = body;
    part->goChest = chest;
    part->theLowPolyBase = PrsCore_Units::Gen_Chest_PolyTree_Objects(chest);
}

// The index is the turret's place in lstTurrets, in order of creation, and not its ccvTurretId.
// With two turrets, 0 and 1 are valid, while -1 and 2 give null.
MbvTurret* turretAt(MbvVehicle* v, int i) {
    if (!v || i < 0 || i >= static_cast<int>(v->lstTurrets.size())) return nullptr;
    return v->lstTurrets[static_cast<size_t>(i)].get();
}

}  // namespace

// A null parent yields a default LowPolyBase with no objects created. Otherwise the three groups
// are siblings directly under the parent.
LowPolyBase PrsCore_Units::Gen_Chest_PolyTree_Objects(eng::GameObject* goParent) {
    LowPolyBase lp;
    if (!goParent) return lp;
    lp.goPoly70 = child("goPoly70", goParent);
    lp.goPoly40 = child("goPoly40", goParent);
    lp.goPoly10 = child("goPoly10", goParent);
    return lp;
}

// Assembly starts here: the vehicle first, then its turrets, then guns by turret index, then
// barrels by turret and gun index. Propellers and wheels need only the vehicle.
MbvVehicle* PrsCore_Units::CreUnitBasics_Vehicle(int prmUnitKindDetail, int prmUnitId,
                                                 const glm::vec3& prmPos) {
    // Freezing rotation about X and Z keeps the vehicle from tipping over while leaving it free to
    // turn about Y.
    return makeRoot<MbvVehicle>(prmUnitKindDetail, prmUnitId, prmPos, 1.0f,
                                eng::kFreezeRotationX | eng::kFreezeRotationZ, true);
}

MbvBuilding* PrsCore_Units::CreUnitBasics_Building(int prmUnitKindDetail, int prmUnitId,
                                                   const glm::vec3& prmPos) {
    return makeRoot<MbvBuilding>(prmUnitKindDetail, prmUnitId, prmPos, kBuildingMass,
                                 eng::kFreezeAll, false);
}

MbvGiftUnit* PrsCore_Units::CreUnitBasics_GiftUnit(int prmUnitKindDetail, int prmUnitId,
                                                   const glm::vec3& prmPos) {
    // Same mass and constraints as a vehicle, but the false flag leaves out the engine audio
    // source and the part groups.
    return makeRoot<MbvGiftUnit>(prmUnitKindDetail, prmUnitId, prmPos, 1.0f,
                                 eng::kFreezeRotationX | eng::kFreezeRotationZ, false);
}

MbvTurret* PrsCore_Units::CreUnitBasics_Turret(MbvVehicle* scrVehicle, int prmRaceId,
                                               const glm::vec3& prmPos, float prmSpdTurn,
                                               float prmTargetPrecision) {
    if (!scrVehicle || !scrVehicle->goTurrets) return nullptr;
    // Taken after the guard, so a refused call uses up no id. With the counter at 4, the new
    // turret becomes number 5, named "goTurret_5".
    const int id = ++ccvLast_TurretId;
    eng::GameObject* go =
        scrVehicle->gameObject().scene().createObject("goTurret_" + std::to_string(id));
    auto* t = go->addComponent<MbvTurret>();
    t->spdTurn = prmSpdTurn;
    t->ccvTargetPrecision = prmTargetPrecision;
    t->ccvTurretId = id;
    t->ccvRaceId = prmRaceId;
    t->strParentVehicleName = scrVehicle->gameObject().name();
    go->setParent(scrVehicle->goTurrets.get(), false);
    // Local to goTurrets, so the offset follows the vehicle as it moves and turns.
    go->transform().setLocalPosition(prmPos);
    scrVehicle->lstTurrets.emplace_back(t);
    makePartBody(t);
    // Must follow makePartBody, which creates the goBody used as parent here.
    t->goGuns = child("goGuns", t->goBody.get());
    return t;
}

MbvGun* PrsCore_Units::CreUnitBasics_Gun(MbvVehicle* scrVehicle, int prmTurretIndex, int prmRaceId,
                                         const glm::vec3& prmPos, const glm::vec3& prmPosAmmo,
                                         const glm::quat& prmRotAmmo, float prmInt1_Def,
                                         float prmInt2, int prmFireCountTotal, float prmDelay,
                                         int prmGunType, int prmAmmoKindId,
                                         float prmIntPlaceMissile) {
    MbvTurret* turret = turretAt(scrVehicle, prmTurretIndex);
    if (!turret || !turret->goGuns) return nullptr;
    const int id = ++ccvLast_GunId;
    eng::GameObject* go = turret->gameObject().scene().createObject("goGun" + std::to_string(id));
    auto* g = go->addComponent<MbvGun>();
    g->ccvGunId = id;
    g->ccvRaceId = prmRaceId;
    g->strParentVehicleName = scrVehicle->gameObject().name();
    g->ccvGunType = prmGunType;
    g->ccvAmmoKindId = prmAmmoKindId;
    g->vecPosAmmo = prmPosAmmo;
    g->quaRotAmmo = prmRotAmmo;
    g->scrTurret = turret;
    // The default and the working value start out equal.
    g->bhpFire.ccvInt1_Def = g->bhpFire.ccvInt1 = prmInt1_Def;
    g->bhpFire.ccvInt2 = prmInt2;
    g->bhpFire.ccvDelay = prmDelay;
    g->bhpFire.ccvFireCountTotal = prmFireCountTotal;
    // Zero means the gun places no missile; any other value, negative ones included, switches this
    // on.
    g->bhpPlaceMissile.isEnable = prmIntPlaceMissile != 0.0f;
    g->bhpPlaceMissile.intPlaceMisile = prmIntPlaceMissile;
    go->setParent(turret->goGuns.get(), false);
    go->transform().setLocalPosition(prmPos);
    // The position in this list is the prmGunIndex that the barrel factory expects.
    turret->lstGuns.emplace_back(g);
    makePartBody(g);
    return g;
}

// Returns null unless both indices lead to an existing gun with a body. A barrel has no counter of
// its own: it shares its gun's id, and the gun reaches it through bhpRecoil. A second call for the
// same gun points those links at the newer barrel.
MbvBarrel* PrsCore_Units::CreUnitBasics_Barrel(MbvVehicle* scrVehicle, int prmTurretIndex,
                                               int prmGunIndex, const glm::vec3& prmPos) {
    MbvTurret* turret = turretAt(scrVehicle, prmTurretIndex);
    if (!turret || prmGunIndex < 0 || prmGunIndex >= static_cast<int>(turret->lstGuns.size()))
        return nullptr;
    MbvGun* gun = turret->lstGuns[static_cast<size_t>(prmGunIndex)].get();
    if (!gun || !gun->goBody) return nullptr;
    eng::GameObject* go =
        gun->gameObject().scene().createObject("goBarrel" + std::to_string(gun->ccvGunId));
    auto* b = go->addComponent<MbvBarrel>();
    b->ccvGunId = gun->ccvGunId;
    gun->bhpRecoil.goBarrel = go;
    gun->bhpRecoil.scrBarrel = b;
    go->setParent(gun->goBody.get(), false);
    go->transform().setLocalPosition(prmPos);
    // Keeps the same local offset the barrel was just given, so its starting place is still known
    // after it has been moved.
    gun->bhpRecoil.vecPosOrj = prmPos;
    makePartBody(b);
    return b;
}

MbvPropeller* PrsCore_Units::CreUnitBasics_Propeller(MbvVehicle* scrVehicle, int prmRaceId,
                                                     const glm::vec3& prmPos, int prmTurnAxis,
                                                     float prmSpdTurn) {
    (void)prmRaceId;
    if (!scrVehicle || !scrVehicle->goPropellers) return nullptr;
    const int id = ++ccvLast_PropellerId;
    eng::GameObject* go =
        scrVehicle->gameObject().scene().createObject("goPropeller_" + std::to_string(id));
    auto* p = go->addComponent<MbvPropeller>();
    p->ccvPropellerId = id;
    p->strParentVehicleName = scrVehicle->gameObject().name();
    p->ccvTurnAxis = prmTurnAxis;
    p->spdTurn = prmSpdTurn;
    go->setParent(scrVehicle->goPropellers.get(), false);
    go->transform().setLocalPosition(prmPos);
    scrVehicle->lstPropellers.emplace_back(p);
    makePartBody(p);
    return p;
}

MbvWheel* PrsCore_Units::CreUnitBasics_Wheel(MbvVehicle* scrVehicle, int prmRaceId,
                                             const glm::vec3& prmPos, float prmRadius,
                                             const glm::vec3& prmCenter, int prmWheelSideType,
                                             MbvWheel* scrWheel_Ref) {
    if (!scrVehicle || !scrVehicle->goWheels) return nullptr;
    const int id = ++ccvLast_WheelId;
    eng::GameObject* go =
        scrVehicle->gameObject().scene().createObject("goWheel_" + std::to_string(id));
    auto* w = go->addComponent<MbvWheel>();
    w->ccvWheelSideType = prmWheelSideType;
    w->ccvWheelId = id;
    w->ccvRaceId = prmRaceId;
    w->strParentVehicleName = scrVehicle->gameObject().name();
    w->scrWheel_Ref = scrWheel_Ref;
    // A null scrWheel_Ref is allowed and marks the wheel as one that refers to no other.
    w->isRef = scrWheel_Ref != nullptr;
    go->setParent(scrVehicle->goWheels.get(), false);
    go->transform().setLocalPosition(prmPos);
    // Wheels are filed by side through bhpWheel instead of a plain list. At this point the wheel
    // has its ids, side, parent and position, but no goBody or colMain yet, so AddWheel cannot
    // rely on those.
    scrVehicle->bhpWheel.AddWheel(w, prmWheelSideType);
    makePartBody(w);
    // The collider sits on the wheel object itself, not on goBody, so prmCenter is an offset from
    // the wheel's own origin.
    auto* col = go->addComponent<eng::WheelCollider>();
    col->center = prmCenter;
    col->radius = prmRadius;
    w->colMain = col;
    return w;
}

}  // namespace ih
