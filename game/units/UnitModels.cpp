// The per-model values of unit assembly.

#include "game/rules/GameEnums.h"
#include "game/units/UnitModelEntry.h"

namespace ih {

namespace {

using V = glm::vec3;
// Mass of the launchers, which are also built with a frozen body.
constexpr float kBig = 1000000.0f;

// Takes the part from the model's own mesh, since strResource stays empty. The initialisers here
// and in the helpers below are positional: they must follow the field order in the header, and two
// swapped strings would still compile. The name must not be null, because it becomes a
// std::string.
UnitMeshPartEntry part(const char* name, V pos = V(0.0f)) {
    return UnitMeshPartEntry{"", name, pos, false, V(1.0f)};
}
// Takes the part from another model's resource, at position zero and with its own scale per axis.
// CAR_01 passes a negative z, such as (0.3, 0.3, -0.3), which mirrors the part front to back.
UnitMeshPartEntry partOf(const char* res, const char* name, V scale) {
    return UnitMeshPartEntry{res, name, V(0.0f), true, scale};
}
// One factor for all axes. Even with a factor of 1 this differs from part(), because isScaleEnable
// is true.
UnitMeshPartEntry scaled(const char* name, V pos, float scale) {
    return UnitMeshPartEntry{"", name, pos, true, V(scale)};
}
UnitShadowEntry shadow(V pos, float size, float rotY) {
    return UnitShadowEntry{true, pos, size, size, rotY};
}
UnitShadowEntry shadow(V pos, float w, float d, float rotY) {
    return UnitShadowEntry{true, pos, w, d, rotY};
}
// The html string stays empty, so the colour passed here is the one that counts.
UnitMaterialEntry albedo(const char* name, glm::vec4 c) {
    return UnitMaterialEntry{UnitMaterialEntry::ALBEDO, name, c, "", ""};
}
// The white colour is a filler: a non-empty html string takes its place.
UnitMaterialEntry albedoHtml(const char* name, const char* html) {
    return UnitMaterialEntry{UnitMaterialEntry::ALBEDO, name, glm::vec4(1.0f), html, ""};
}
UnitMaterialEntry shader(const char* name, const char* sh) {
    return UnitMaterialEntry{UnitMaterialEntry::SHADER, name, glm::vec4(1.0f), "", sh};
}

// A gun with its timing; the mesh parts are set by the caller.
UnitGunEntry gun(V pos, V posAmmo, V rotAmmo, float int1, float int2, int count, float delay,
                 int gunType, int ammo, float place) {
    // Starting from the defaults leaves hasBarrel false and both mesh parts without a name, so a
    // gun used as it is copies no mesh. withBody and withBarrel add the parts.
    UnitGunEntry g;
    g.pos = pos;
    g.posAmmo = posAmmo;
    g.rotAmmo = rotAmmo;
    g.int1_Def = int1;
    g.int2 = int2;
    g.fireCountTotal = count;
    g.delay = delay;
    g.gunType = gunType;
    g.ammoKindId = ammo;
    // In this table the value is nonzero just for howitzer guns: 1.2 on CAR_01 and 2 on
    // LAUNCHER_04 and LAUNCHER_05.
    g.intPlaceMissile = place;
    return g;
}
// Takes the gun by value and returns the changed copy, so calls nest as withBarrel(gun(...), ...).
// The flag, the barrel position and both meshes are set together here to keep them consistent.
UnitGunEntry withBarrel(UnitGunEntry g, V barrelPos, UnitMeshPartEntry body,
                        UnitMeshPartEntry barrel) {
    g.hasBarrel = true;
    g.barrelPos = barrelPos;
    g.body = std::move(body);
    g.barrel = std::move(barrel);
    return g;
}
// For guns drawn as one piece: hasBarrel stays false and the barrel entry stays empty.
UnitGunEntry withBody(UnitGunEntry g, UnitMeshPartEntry body) {
    g.body = std::move(body);
    return g;
}

// Sets what the vehicles share; ccvDistanceTarget, ccvDistanceFire and maxMove keep the header's
// defaults. The numbers are adjacent floats, so a swapped spdMove and spdTurn would go unnoticed
// by the compiler.
UnitModelEntry vehicle(int model, float yUp, float spdMove, float spdTurn, float mass, bool frozen,
                       std::vector<UnitColliderEntry> cols, V bodyPos, float bodyScale) {
    UnitModelEntry m;
    m.ccvUnitKindDetail = model;
    m.ccvDistanceDisable = 75.0f;
    m.ccvTargetYUp = yUp;
    m.spdMove = spdMove;
    m.spdTurn = spdTurn;
    m.mass = mass;
    m.isFrozenAll = frozen;
    m.colliders = std::move(cols);
    m.bodyPos = bodyPos;
    m.bodyScale = bodyScale;
    return m;
}

// Leaves mass at 0, so a building keeps the mass of its unit type, and leaves the driving values
// at their defaults.
UnitModelEntry building(int model, std::vector<UnitColliderEntry> cols, float bodyScale) {
    UnitModelEntry m;
    m.ccvUnitKindDetail = model;
    m.colliders = std::move(cols);
    m.bodyScale = bodyScale;
    return m;
}

// Builds the table one block per model, each with its own local m, and copies m into the list at
// the end of the block. Apart from CAR_01, the colliders have a centre y of half their height, as
// in 0.65 for 1.3, so the boxes stand on y 0. Keep that relation when a height changes.
std::vector<UnitModelEntry> build() {
    std::vector<UnitModelEntry> all;
    const int D = GunType::DIRECT;
    const int H = GunType::HOWITZER;

    {  // CAR_01
        // The box is centred at y 0.7 and is 0.9 high, so it spans 0.25 to 1.15 and leaves the
        // space below it to the wheels.
        UnitModelEntry m = vehicle(UnitKindDetail::CAR_01, 0.55f, 200, 15, 1000, false,
                                   {{V(0, 0.7f, -0.2f), V(1.16f, 0.9f, 1.66f)}}, V(0), 1);
        // Must follow vehicle(), which has already written 75.
        m.ccvDistanceDisable = 45.0f;
        m.isEngineSound = true;
        m.chest = part("plyRes_BodyMain");
        m.unitShadow = shadow(V(0, 0, -0.2f), 2.21f, 2.0f, 180);
        // The first {} is the turret's mesh: without a part name nothing is copied, so this turret
        // shows only through its gun. The second is an unused shadow, the third the gun list
        // filled below.
        UnitTurretEntry t0{V(0), 30, 0.005f, {}, {}, {}};
        t0.guns.push_back(withBody(
            gun(V(0, 0.7f, -0.4f), V(0, 0.23f, 0.7f), V(0), 2, 0, 1, 0, D, AmmoKind::LASER_01, 0),
            partOf(UnitModels::kCarTurret01, "Box50", V(0.3f, 0.3f, -0.3f))));
        UnitTurretEntry t1{V(0), 30, 0.005f, {}, {}, {}};
        t1.guns.push_back(withBody(
            gun(V(0.22f, 0.85f, -0.75f), V(0), V(0), 3, 0, 1, 0, D, AmmoKind::MISSILE_02, 0),
            partOf(UnitModels::kCarTurret02, "Cylinder235", V(0.25f, 0.25f, -0.25f))));
        UnitTurretEntry t2{V(0), 0, 0.005f, {}, {}, {}};
        t2.guns.push_back(
            withBody(gun(V(-0.22f, 0.85f, -0.75f), V(0, 0, -0.1f), V(0), 4, 0, 1, 0, D,
                         AmmoKind::MISSILE_01, 0),
                     partOf(UnitModels::kCarTurret03, "Cylinder01", V(0.25f, 0.25f, -0.25f))));
        // The one turret of this car with a mesh of its own, borrowed from a launcher resource and
        // shrunk to 0.07. Its guns come from the same resource but at 0.04.
        UnitTurretEntry t3{V(0, 0.53f, -0.85f),
                           0,
                           0.005f,
                           partOf(UnitModels::kCarLauncher, "plyRes_Turret", V(0.07f)),
                           {},
                           {}};
        t3.guns.push_back(withBody(gun(V(0.02f, 0.35f, 0), V(0.14f, 0, -0.2f), V(-35, 0, 0), 4, 0,
                                       1, 0, H, AmmoKind::MISSILE_04, 1.2f),
                                   partOf(UnitModels::kCarLauncher, "plyRes_Gun_Right", V(0.04f))));
        // Mirrors the right gun in x, both in pos and posAmmo, but carries a different ammo kind.
        t3.guns.push_back(withBody(gun(V(-0.02f, 0.35f, 0), V(-0.14f, 0, -0.2f), V(-35, 0, 0), 4, 0,
                                       1, 0, H, AmmoKind::MISSILE_05, 1.2f),
                                   partOf(UnitModels::kCarLauncher, "plyRes_Gun_Left", V(0.04f))));
        // The turrets are copied here, so guns added to t0 to t3 after this line would not reach
        // the model.
        m.turrets = {t0, t1, t2, t3};
        const V c(0, 0.14f, 0);
        // The order matters: the rear wheels name their reference wheel by index, 0 for front left
        // and 1 for front right, so inserting or moving a wheel means updating those numbers. The
        // centre height equals the radius, 0.24, which puts the bottom of each wheel at y 0.
        m.wheels = {
            {V(-0.48f, 0.24f, 0.37f), 0.24f, c, WheelSideType::FRONT_LEFT, -1,
             part("plyWheel_Front_Left001")},
            {V(0.48f, 0.24f, 0.37f), 0.24f, c, WheelSideType::FRONT_RIGHT, -1,
             part("plyWheel_Front_Right001")},
            {V(-0.48f, 0.24f, -0.77f), 0.24f, c, WheelSideType::REAR_LEFT, 0,
             part("plyWheel_Back_Left001")},
            {V(0.48f, 0.24f, -0.77f), 0.24f, c, WheelSideType::REAR_RIGHT, 1,
             part("plyWheel_Back_Right001")},
        };
        m.materials = {albedo("Kamuf_Car_01a_Main01_q70", {0.8f, 0.8f, 0.8f, 1})};
        all.push_back(m);
    }
    {  // DRONE_01
        UnitModelEntry m =
            vehicle(UnitKindDetail::DRONE_01, 0.6f, 2, 300, 100, false,
                    {{V(0, 0.7f, 0), V(2.65f, 1.4f, 2.58f)}}, V(0, 0.8f, -0.6f), 0.7f);
        m.chest = part("ply_Res_Body");
        m.unitShadow = shadow(V(0, 0, 0.1f), 3.4f, 180);
        UnitTurretEntry t{V(0), 0, 0.005f, {}, {}, {}};
        t.guns.push_back(withBarrel(
            gun(V(0, 0, 1), V(0.4f, 0, 0), V(0), 3.5f, 0.3f, 3, 0, D, AmmoKind::LASER_02, 0), V(0),
            part("ply_Res_Gun_Main_Right"), part("ply_Res_Gun_Barrel_Right")));
        // Same pos as the right gun; the two sides differ in the sign of posAmmo.x, in the meshes
        // and in the delay, 0.17 against 0.
        t.guns.push_back(withBarrel(
            gun(V(0, 0, 1), V(-0.4f, 0, 0), V(0), 3.5f, 0.3f, 3, 0.17f, D, AmmoKind::LASER_02, 0),
            V(0), part("ply_Res_Gun_Main_Left"), part("ply_Res_Gun_Barrel_Left")));
        m.turrets = {t};
        all.push_back(m);
    }
    {  // DRONE_03
        UnitModelEntry m = vehicle(UnitKindDetail::DRONE_03, 0.6f, 2, 300, 100, false,
                                   {{V(0, 0.7f, -0.34f), V(1.4f, 1.4f, 2.58f)}}, V(0, 1, 0), 0.15f);
        m.chest = part("plyBody", V(0, -6.5f, 0));
        m.unitShadow = shadow(V(0, 0, -0.5f), 3.2f, 180);
        UnitTurretEntry t{V(0, -1.3f, 0), 30, 0.005f, {}, {}, {}};
        // The gun's x and the x of its meshes cancel out, -3.6 + 3.6 = 0, and the right gun does
        // the same with opposite signs. Move one and the other has to follow. LAUNCHER_02 uses the
        // same pairing with 4.5.
        t.guns.push_back(withBarrel(
            gun(V(-3.6f, 0, 0), V(0), V(0), 4, 0.3f, 3, 0, D, AmmoKind::LASER_03, 0), V(0),
            part("plyGunLeft_Body", V(3.6f, 0, 0)), part("plyGunLeft_Barrel", V(3.6f, 0, 0))));
        t.guns.push_back(withBarrel(
            gun(V(3.6f, 0, 0), V(0), V(0), 4, 0.3f, 3, 0.15f, D, AmmoKind::LASER_03, 0), V(0),
            part("plyGunRight_Body", V(-3.6f, 0, 0)), part("plyGunRight_Barrel", V(-3.6f, 0, 0))));
        m.turrets = {t};
        // The propeller has its own shadow, 3.8 square, in addition to the unit's 3.2 square.
        m.propellers = {
            {V(0, 1, 0), TurnAxis::HORZ, 700, part("plyPropeller"), shadow(V(0), 3.8f, 0)}};
        m.materials = {albedo("Drone_04a_Kamuf01_a_Clean", {0.7f, 0.7f, 0.7f, 1})};
        all.push_back(m);
    }
    {  // DRONE_04
        UnitModelEntry m =
            vehicle(UnitKindDetail::DRONE_04, 0.6f, 2, 300, 20, false,
                    {{V(0, 0.6f, 0.28f), V(1.1f, 1.2f, 1.53f)}}, V(0, 0.9f, 1.03f), 0.07f);
        // DRONE_04 is the one entry that turns this flag on.
        m.isLowPolyCheck = true;
        m.chest = part("plyBody");
        m.unitShadow = shadow(V(0), 2.8f, 180);
        UnitTurretEntry t{V(0), 30, 0.005f, {}, {}, {}};
        t.guns.push_back(withBarrel(
            gun(V(0, -0.25f, 0), V(0, -0.025f, 0), V(0), 2, 0, 1, 0, D, AmmoKind::LASER_01, 0),
            V(0, -0.5f, -1), part("plyGun_Body"), part("plyGun_Barrel")));
        m.turrets = {t};
        all.push_back(m);
    }
    {  // LAUNCHER_01
        UnitModelEntry m = vehicle(UnitKindDetail::LAUNCHER_01, 0.6f, 2, 600, kBig, true,
                                   {{V(0, 0.65f, 0), V(1.6f, 1.3f, 1.6f)}}, V(0), 0.22f);
        m.chest = part("plyRes_Body");
        // No unitShadow is set for this model; its one shadow hangs on the turret.
        UnitTurretEntry t{V(0, 2.34f, 0),        120, 0.005f, scaled("plyRes_Turret", V(0), 1),
                          shadow(V(0), 1.6f, 0), {}};
        t.guns.push_back(withBarrel(gun(V(-2.3f, 1.92f, 0.5f), V(0, -0.1f, 0.7f), V(0), 4, 0.3f, 3,
                                        0, D, AmmoKind::LASER_01, 0),
                                    V(2.5f, -0.5f, -0.8f),
                                    part("plyRes_GunLeft_Body", V(2.5f, 0.5f, -0.3f)),
                                    part("plyRes_GunLeft_Barrel")));
        t.guns.push_back(withBarrel(gun(V(2.3f, 1.92f, 0.5f), V(0, -0.1f, 0.7f), V(0), 4, 0.3f, 3,
                                        0.15f, D, AmmoKind::LASER_01, 0),
                                    V(-2.5f, -0.5f, -0.8f),
                                    part("plyRes_GunRight_Body", V(-2.5f, 0.5f, -0.3f)),
                                    part("plyRes_GunRight_Barrel")));
        m.turrets = {t};
        m.materials = {albedo("Kamuf01_a_Launcher_01a", {0.8f, 0.8f, 0.8f, 1}),
                       albedo("mtColorGrey", {0.8f, 0.8f, 0.8f, 1})};
        all.push_back(m);
    }
    {  // LAUNCHER_02
        // Two boxes that both start at y 0: a wide base 0.6 high and a narrower column 2 high,
        // overlapping in the lowest 0.6.
        UnitModelEntry m = vehicle(
            UnitKindDetail::LAUNCHER_02, 0.6f, 2, 400, kBig, true,
            {{V(0, 0.3f, 0), V(4.4f, 0.6f, 4.4f)}, {V(0, 1, 0), V(2.2f, 2, 2.2f)}}, V(0), 0.2f);
        m.chest = part("plyBody");
        m.unitShadow = shadow(V(0), 4.8f, 0);
        UnitTurretEntry t{
            V(0), 50, 0.005f, scaled("plyTurret", V(0, 3, 0), 1), shadow(V(0), 2.8f, 180), {}};
        t.guns.push_back(withBarrel(gun(V(-4.5f, 6.95f, 0), V(0.12f, 0, 1.4f), V(0), 3, 0.3f, 1, 0,
                                        D, AmmoKind::MISSILE_01, 0),
                                    V(0), part("plyGun_Left_Body", V(4.5f, -1, 0)),
                                    part("plyGun_Left_Barrel", V(4.5f, 0, 4.3f))));
        t.guns.push_back(withBarrel(gun(V(4.5f, 6.95f, 0), V(-0.12f, 0, 1.4f), V(0), 3, 0.3f, 1,
                                        0.75f, D, AmmoKind::MISSILE_01, 0),
                                    V(0), part("plyGun_Right_Body", V(-4.5f, -1, 0)),
                                    part("plyGun_Right_Barrel", V(-4.5f, 0, 4.3f))));
        m.turrets = {t};
        // CC is 204, and 204 / 255 = 0.8, the same grey that LAUNCHER_01 writes as 0.8 per
        // channel.
        m.materials = {albedoHtml("mt_Kamuf_01 (Instance)", "#CCCCCC")};
        all.push_back(m);
    }
    {  // LAUNCHER_03
        UnitModelEntry m = vehicle(UnitKindDetail::LAUNCHER_03, 0.6f, 2, 300, kBig, true,
                                   {{V(0, 1.2f, 0), V(2.16f, 2.4f, 2.16f)}}, V(0), 0.35f);
        m.chest = part("plyRes_Body");
        // The precision is 0.002 here, where the other turrets use 0.005. This model sets no
        // shadow, neither for the unit nor for the turret.
        UnitTurretEntry t{V(0, 2.8f, 0), 30, 0.002f, scaled("plyRes_Turret", V(0), 1), {}, {}};
        t.guns.push_back(withBarrel(
            gun(V(0, -0.3f, -1.7f), V(0, 0, -0.2f), V(0), 0.5f, 0, 1, 0, D, AmmoKind::LASER_05, 0),
            V(0, 0, 1), part("plyRes_GunBody"), part("plyRes_GunBarrel")));
        m.turrets = {t};
        all.push_back(m);
    }
    {  // LAUNCHER_04
        UnitModelEntry m = vehicle(UnitKindDetail::LAUNCHER_04, 0.6f, 2, 300, kBig, true,
                                   {{V(0, 1.5f, 0), V(3.5f, 3, 3.5f)}}, V(0), 0.6f);
        m.chest = part("plyRes_Body");
        m.unitShadow = shadow(V(0, 0, -0.45f), 4.0f, 180);
        UnitTurretEntry t{V(0), 30, 0.005f, scaled("plyRes_Turret", V(0), 1), {}, {}};
        // A bare gun: with no body or barrel it adds a firing position but no mesh, and what is
        // visible comes from the turret.
        t.guns.push_back(
            gun(V(0, 3, 0), V(0, 0.1f, 0), V(-35, 0, 0), 4, 0, 1, 0, H, AmmoKind::MISSILE_03, 2));
        m.turrets = {t};
        all.push_back(m);
    }
    {  // LAUNCHER_05
        UnitModelEntry m = vehicle(UnitKindDetail::LAUNCHER_05, 0.6f, 2, 300, kBig, true,
                                   {{V(0, 1.25f, 0), V(2.7f, 2.5f, 2.7f)}}, V(0), 1.6f);
        m.chest = part("plyRes_Body");
        UnitTurretEntry t{
            V(0), 30, 0.005f, scaled("plyRes_Turret", V(0, 0.5f, 0), 1), shadow(V(0), 3.4f, 180),
            {}};
        const V rot(-15, 0, 0);
        t.guns.push_back(withBody(gun(V(-0.5f, 1.09f, 0), V(-0.15f, -0.2f, 0.3f), rot, 4, 0.3f, 1,
                                      0, H, AmmoKind::MISSILE_02, 2),
                                  part("plyRes_Gun_Left", V(0.5f, 0, 0))));
        t.guns.push_back(withBody(gun(V(0.5f, 1.09f, 0), V(0.15f, -0.2f, 0.3f), rot, 4, 0.3f, 1,
                                      0.25f, H, AmmoKind::MISSILE_02, 2),
                                  part("plyRes_Gun_Right", V(-0.5f, -0.2f, 0))));
        // The third and fourth guns have no mesh. They sit 0.2 above the first two, 1.29 against
        // 1.09, and continue the delay steps of 0.25: 0, 0.25, 0.5, 0.75.
        t.guns.push_back(gun(V(-0.5f, 1.29f, 0), V(-0.15f, -0.15f, 0.3f), rot, 4, 0.3f, 1, 0.5f, H,
                             AmmoKind::MISSILE_02, 2));
        t.guns.push_back(gun(V(0.5f, 1.29f, 0), V(0.15f, -0.15f, 0.3f), rot, 4, 0.3f, 1, 0.75f, H,
                             AmmoKind::MISSILE_02, 2));
        m.turrets = {t};
        all.push_back(m);
    }
    {  // HIVE_01
        UnitModelEntry m = building(UnitKindDetail::HIVE_01, {{V(0, 2, 0), V(2, 4, 2)}}, 1.5f);
        // With the whole resource as chest, no part name is needed and m.chest stays empty.
        m.isChestWhole = true;
        all.push_back(m);
    }
    {  // CARSERVICE_01
        UnitModelEntry m =
            building(UnitKindDetail::CARSERVICE_01, {{V(0, 1.5f, 0), V(1.62f, 3, 0.7f)}}, 1);
        m.isDamageable = false;
        m.isChestWhole = true;
        m.unitShadow = shadow(V(0), 3.5f, 0);
        // Written out in full because no helper builds this kind; it carries just the material
        // name, with the colour and strings at neutral values.
        m.materials = {UnitMaterialEntry{UnitMaterialEntry::ROADSIGN_CARSERVICE,
                                         "mtrl_Texture_01 (Instance)", glm::vec4(1.0f), "", ""},
                       albedoHtml("mtrl_MainA (Instance)", "#00ECE8"),
                       albedoHtml("mtrl_MainB (Instance)", "#FFFFFF")};
        all.push_back(m);
    }
    {  // PORTAL_01
        UnitModelEntry m =
            building(UnitKindDetail::PORTAL_01, {{V(0, 1.5f, 0), V(1.62f, 3, 0.7f)}}, 0.5f);
        m.isDamageable = false;
        m.isChestWhole = true;
        // The shader names repeat UnitLook::kShaderUnlit and kShaderSprite as plain text, so they
        // must be changed together. The portal light appears twice because an entry holds one
        // kind: first its colour, then its shader.
        m.materials = {shader("mtrl_Text_Peace_01 (Instance)", "unlit"),
                       albedoHtml("mtrl_Wall_01 (Instance)", "#EEEEEE"),
                       albedoHtml("mtrl_Wall_02 (Instance)", "#FFFFFF"),
                       albedoHtml("mtrl_PortalLight (Instance)", "#FFFFFF"),
                       shader("mtrl_PortalLight (Instance)", "sprite")};
        all.push_back(m);
    }
    {  // ENERGY_01
        UnitModelEntry m =
            building(UnitKindDetail::ENERGY_01,
                     {{V(0, 1, 0), V(1, 2, 1)}, {V(0, 0.3f, 0), V(2.2f, 0.6f, 2.2f)}}, 1.5f);
        m.chest = part("plyRes_Ground");
        // The chest is only the ground part. The bar and top parts are not listed in this entry;
        // their names are kEnergyBarPart and kEnergyTopPart.
        m.isEnergyCapsule = true;
        m.materials = {shader("mtrl_Energy (Instance)", "unlit"),
                       albedo("Source_01a_Yellow", {1, 1, 1, 1})};
        all.push_back(m);
    }
    {  // GIFTUNIT_01
        UnitModelEntry m =
            building(UnitKindDetail::GIFTUNIT_01, {{V(0, 0.65f, 0), V(0.65f, 1.3f, 0.65f)}}, 0.5f);
        m.isChestWhole = true;
        // Only the position is set, which lifts the chest by 1.2; the part name stays empty as the
        // whole resource is used.
        m.chest.pos = V(0, 1.2f, 0);
        m.unitShadow = shadow(V(0), 1.0f, 0);
        m.materials = {albedo("mtrl_Main1 (Instance)", {1, 1, 1, 1})};
        all.push_back(m);
    }
    return all;
}

}  // namespace

// Built on the first call and const from then on, so references and entry pointers stay valid
// until the program ends.
const std::vector<UnitModelEntry>& UnitModels::All() {
    static const std::vector<UnitModelEntry> all = build();
    return all;
}

// Linear search that returns the first match, so a second entry with the same id would never be
// found. The pointer refers into the static table: callers must check it for nullptr and must not
// delete it.
const UnitModelEntry* UnitModels::Get_UnitModelEntry(int prmUnitKindDetail) {
    for (const UnitModelEntry& m : All())
        if (m.ccvUnitKindDetail == prmUnitKindDetail) return &m;
    return nullptr;
}

}  // namespace ih
