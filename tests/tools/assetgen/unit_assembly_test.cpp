// Assembles every unit model from its generated mesh resources the way the unit builder does
// (body placement, turret, gun, barrel, wheel and propeller positions, the copies' positions
// and scales) and checks the result against the unit's box colliders, gun positions with their
// ammunition offsets, and wheel positions. The numbers here are the unit tables, written out
// independently of the generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "asset_files.h"

namespace {

using glm::vec3;
using ihtest::Box;

// Chooses the frame that assemble() hangs a copy on, and the boxes that the copy counts toward.
// CHEST and CAPSULE both sit directly in the body frame, but only CHEST adds to the chest box.
// WHEEL is the one kind kept out of the whole-model box.
enum Kind { CHEST, TURRET, GUN, BARREL, WHEEL, PROP, CAPSULE };

// One mesh node placed on the unit. The position is in units of the frame chosen by kind, so the
// body scale shrinks it too: DRONE_03's chest at y -6.5 moves by -6.5 * 0.15 = -0.975, which with
// the body at y 1 puts its origin at 0.025.
struct Copy {
    const char* res;  // "" for the model's own resource
    const char* node;
    Kind kind;
    // Must be a valid index into the matching vector of the UnitCase, because assemble() looks it
    // up unchecked. CHEST and CAPSULE ignore it.
    int index;  // turret, gun (over all guns), wheel or propeller index
    vec3 pos;
    vec3 scale{0};  // (0,0,0): keep the stored scale
};
// A firing position. The turret index refers to UnitCase::turrets, so a unit with guns needs at
// least one turret entry, even if that is just the zero vector.
struct Gun {
    int turret;
    // The two vectors use different units: pos lies in the turret frame and is multiplied by the
    // body scale, while ammo is added in world units after all scaling.
    vec3 pos, ammo;
    bool barrel = false;
    // Extra offset from the gun frame to the barrel frame, in body units. Only BARREL copies use
    // it; zero leaves the barrel on the gun's own frame.
    vec3 barrelPos{0};
};
// An axis-aligned box given by its centre and full edge lengths, in world units. The body scale is
// not applied to it, so the scaled mesh can be compared with it directly.
struct Collider {
    vec3 center, size;
};
// The tables below fill this struct by position, so a field added or moved here shifts the meaning
// of every later value in each entry.
struct UnitCase {
    const char* model;
    const char* res;
    vec3 bodyPos;
    float bodyScale;
    std::vector<Collider> colliders;
    // Offsets in the body frame. Guns refer to them by index, so several guns can share one
    // turret, as guns 3 and 4 of CAR_01 share turret 3.
    std::vector<vec3> turrets;
    std::vector<Gun> guns;
    std::vector<vec3> wheels, props;
    bool whole;  // chest is the whole resource
    // Shift of a whole resource in body units, before the scale: GIFTUNIT_01's 1.2 raises the
    // model by 1.2 * 0.5 = 0.6 in the world.
    vec3 wholeAt{0};
    // For a gun mesh the copy position often undoes the gun position. In DRONE_03 gun 0 stands at
    // x -3.6 and its copies at +3.6, so the mesh origin returns to the body's centre line while
    // the gun position stays at the side.
    std::vector<Copy> copies;
    std::vector<const char*> materials;  // names the material steps look for
};

const char* kCar = "Meshes/Units/Units/Vehicles/Cars/Car_01/";
std::string carRes(const char* f) {
    return std::string(kCar) + f;
}

// Built once on the first call and then shared, so references to its entries stay valid for the
// whole run. The order matters: test parameters are indices into it, and the energy capsule test
// picks entry 12 by number.
const std::vector<UnitCase>& cases() {
    static const std::vector<UnitCase> c = {
        {"CAR_01",
         "Meshes/Units/Units/Vehicles/Cars/Car_01/Car_01a",
         vec3(0),
         1,
         {{{0, 0.7f, -0.2f}, {1.16f, 0.9f, 1.66f}}},
         {vec3(0), vec3(0), vec3(0), {0, 0.53f, -0.85f}},
         {{0, {0, 0.7f, -0.4f}, {0, 0.23f, 0.7f}},
          {1, {0.22f, 0.85f, -0.75f}, {0, 0, 0}},
          {2, {-0.22f, 0.85f, -0.75f}, {0, 0, -0.1f}},
          {3, {0.02f, 0.35f, 0}, {0.14f, 0, -0.2f}},
          {3, {-0.02f, 0.35f, 0}, {-0.14f, 0, -0.2f}}},
         {{-0.48f, 0.24f, 0.37f},
          {0.48f, 0.24f, 0.37f},
          {-0.48f, 0.24f, -0.77f},
          {0.48f, 0.24f, -0.77f}},
         {},
         false,
         vec3(0),
         {{"", "plyRes_BodyMain", CHEST, 0, vec3(0)},
          {"Meshes/Units/Units/Vehicles/Cars/Car_01/Turret01_a",
           "Box50",
           GUN,
           0,
           vec3(0),
           {0.3f, 0.3f, -0.3f}},
          {"Meshes/Units/Units/Vehicles/Cars/Car_01/Turret02_b",
           "Cylinder235",
           GUN,
           1,
           vec3(0),
           {0.25f, 0.25f, -0.25f}},
          {"Meshes/Units/Units/Vehicles/Cars/Car_01/Turret03_a",
           "Cylinder01",
           GUN,
           2,
           vec3(0),
           {0.25f, 0.25f, -0.25f}},
          {"Meshes/Units/Units/Vehicles/Launchers/Launcher_06/Launcher_06a", "plyRes_Turret",
           TURRET, 3, vec3(0), vec3(0.07f)},
          {"Meshes/Units/Units/Vehicles/Launchers/Launcher_06/Launcher_06a", "plyRes_Gun_Right",
           GUN, 3, vec3(0), vec3(0.04f)},
          {"Meshes/Units/Units/Vehicles/Launchers/Launcher_06/Launcher_06a", "plyRes_Gun_Left", GUN,
           4, vec3(0), vec3(0.04f)},
          {"", "plyWheel_Front_Left001", WHEEL, 0, vec3(0)},
          {"", "plyWheel_Front_Right001", WHEEL, 1, vec3(0)},
          {"", "plyWheel_Back_Left001", WHEEL, 2, vec3(0)},
          {"", "plyWheel_Back_Right001", WHEEL, 3, vec3(0)}},
         {"Kamuf_Car_01a_Main01_q70"}},
        {"DRONE_01",
         "Meshes/Units/Units/Vehicles/Drones/Drone_01/Drone_01a",
         {0, 0.8f, -0.6f},
         0.7f,
         {{{0, 0.7f, 0}, {2.65f, 1.4f, 2.58f}}},
         {vec3(0)},
         {{0, {0, 0, 1}, {0.4f, 0, 0}, true}, {0, {0, 0, 1}, {-0.4f, 0, 0}, true}},
         {},
         {},
         false,
         vec3(0),
         {{"", "ply_Res_Body", CHEST, 0, vec3(0)},
          {"", "ply_Res_Gun_Main_Right", GUN, 0, vec3(0)},
          {"", "ply_Res_Gun_Barrel_Right", BARREL, 0, vec3(0)},
          {"", "ply_Res_Gun_Main_Left", GUN, 1, vec3(0)},
          {"", "ply_Res_Gun_Barrel_Left", BARREL, 1, vec3(0)}},
         {}},
        {"DRONE_03",
         "Meshes/Units/Units/Vehicles/Drones/Drone_03/Drone_03a",
         {0, 1, 0},
         0.15f,
         {{{0, 0.7f, -0.34f}, {1.4f, 1.4f, 2.58f}}},
         {{0, -1.3f, 0}},
         {{0, {-3.6f, 0, 0}, {0, 0, 0}, true}, {0, {3.6f, 0, 0}, {0, 0, 0}, true}},
         {},
         {{0, 1, 0}},
         false,
         vec3(0),
         {{"", "plyBody", CHEST, 0, {0, -6.5f, 0}},
          {"", "plyPropeller", PROP, 0, vec3(0)},
          {"", "plyGunLeft_Body", GUN, 0, {3.6f, 0, 0}},
          {"", "plyGunLeft_Barrel", BARREL, 0, {3.6f, 0, 0}},
          {"", "plyGunRight_Body", GUN, 1, {-3.6f, 0, 0}},
          {"", "plyGunRight_Barrel", BARREL, 1, {-3.6f, 0, 0}}},
         {"Drone_04a_Kamuf01_a_Clean"}},
        {"DRONE_04",
         "Meshes/Units/Units/Vehicles/Drones/Drone_04/Drone_04a",
         {0, 0.9f, 1.03f},
         0.07f,
         {{{0, 0.6f, 0.28f}, {1.1f, 1.2f, 1.53f}}},
         {vec3(0)},
         {{0, {0, -0.25f, 0}, {0, -0.025f, 0}, true, {0, -0.5f, -1}}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyBody", CHEST, 0, vec3(0)},
          {"", "plyGun_Body", GUN, 0, vec3(0)},
          {"", "plyGun_Barrel", BARREL, 0, vec3(0)}},
         {}},
        {"LAUNCHER_01",
         "Meshes/Units/Units/Vehicles/Launchers/Launcher_01/Launcher_01a",
         vec3(0),
         0.22f,
         {{{0, 0.65f, 0}, {1.6f, 1.3f, 1.6f}}},
         {{0, 2.34f, 0}},
         {{0, {-2.3f, 1.92f, 0.5f}, {0, -0.1f, 0.7f}, true, {2.5f, -0.5f, -0.8f}},
          {0, {2.3f, 1.92f, 0.5f}, {0, -0.1f, 0.7f}, true, {-2.5f, -0.5f, -0.8f}}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyRes_Body", CHEST, 0, vec3(0)},
          {"", "plyRes_Turret", TURRET, 0, vec3(0), vec3(1)},
          {"", "plyRes_GunLeft_Body", GUN, 0, {2.5f, 0.5f, -0.3f}},
          {"", "plyRes_GunLeft_Barrel", BARREL, 0, vec3(0)},
          {"", "plyRes_GunRight_Body", GUN, 1, {-2.5f, 0.5f, -0.3f}},
          {"", "plyRes_GunRight_Barrel", BARREL, 1, vec3(0)}},
         {"Kamuf01_a_Launcher_01a", "mtColorGrey", "Sym_Background_Race_02"}},
        {"LAUNCHER_02",
         "Meshes/Units/Units/Vehicles/Launchers/Launcher_02/Launcher_02a",
         vec3(0),
         0.2f,
         {{{0, 0.3f, 0}, {4.4f, 0.6f, 4.4f}}, {{0, 1, 0}, {2.2f, 2, 2.2f}}},
         {vec3(0)},
         {{0, {-4.5f, 6.95f, 0}, {0.12f, 0, 1.4f}, true},
          {0, {4.5f, 6.95f, 0}, {-0.12f, 0, 1.4f}, true}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyBody", CHEST, 0, vec3(0)},
          {"", "plyTurret", TURRET, 0, {0, 3, 0}, vec3(1)},
          {"", "plyGun_Left_Body", GUN, 0, {4.5f, -1, 0}},
          {"", "plyGun_Left_Barrel", BARREL, 0, {4.5f, 0, 4.3f}},
          {"", "plyGun_Right_Body", GUN, 1, {-4.5f, -1, 0}},
          {"", "plyGun_Right_Barrel", BARREL, 1, {-4.5f, 0, 4.3f}}},
         {"mt_Kamuf_01 (Instance)"}},
        {"LAUNCHER_03",
         "Meshes/Units/Units/Vehicles/Launchers/Launcher_03/Launcher_03a",
         vec3(0),
         0.35f,
         {{{0, 1.2f, 0}, {2.16f, 2.4f, 2.16f}}},
         {{0, 2.8f, 0}},
         {{0, {0, -0.3f, -1.7f}, {0, 0, -0.2f}, true, {0, 0, 1}}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyRes_Body", CHEST, 0, vec3(0)},
          {"", "plyRes_Turret", TURRET, 0, vec3(0), vec3(1)},
          {"", "plyRes_GunBody", GUN, 0, vec3(0)},
          {"", "plyRes_GunBarrel", BARREL, 0, vec3(0)}},
         {}},
        {"LAUNCHER_04",
         "Meshes/Units/Units/Vehicles/Launchers/Launcher_04/Launcher_04a",
         vec3(0),
         0.6f,
         {{{0, 1.5f, 0}, {3.5f, 3, 3.5f}}},
         {vec3(0)},
         {{0, {0, 3, 0}, {0, 0.1f, 0}}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyRes_Body", CHEST, 0, vec3(0)},
          {"", "plyRes_Turret", TURRET, 0, vec3(0), vec3(1)}},
         {}},
        {"LAUNCHER_05",
         "Meshes/Units/Units/Vehicles/Launchers/Launcher_05/Launcher_05a",
         vec3(0),
         1.6f,
         {{{0, 1.25f, 0}, {2.7f, 2.5f, 2.7f}}},
         {vec3(0)},
         {{0, {-0.5f, 1.09f, 0}, {-0.15f, -0.2f, 0.3f}},
          {0, {0.5f, 1.09f, 0}, {0.15f, -0.2f, 0.3f}},
          {0, {-0.5f, 1.29f, 0}, {-0.15f, -0.15f, 0.3f}},
          {0, {0.5f, 1.29f, 0}, {0.15f, -0.15f, 0.3f}}},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyRes_Body", CHEST, 0, vec3(0)},
          {"", "plyRes_Turret", TURRET, 0, {0, 0.5f, 0}, vec3(1)},
          {"", "plyRes_Gun_Left", GUN, 0, {0.5f, 0, 0}},
          {"", "plyRes_Gun_Right", GUN, 1, {-0.5f, -0.2f, 0}}},
         {}},
        {"HIVE_01",
         "Meshes/Units/Units/Buildings/Hives/Hive_01/Hive_01a",
         vec3(0),
         1.5f,
         {{{0, 2, 0}, {2, 4, 2}}},
         {},
         {},
         {},
         {},
         true,
         vec3(0),
         {},
         {}},
        {"CARSERVICE_01",
         "Meshes/Units/Units/Buildings/CarServices/CarService_01/CarService_01a",
         vec3(0),
         1,
         {{{0, 1.5f, 0}, {1.62f, 3, 0.7f}}},
         {},
         {},
         {},
         {},
         true,
         vec3(0),
         {},
         {"mtrl_Texture_01 (Instance)", "mtrl_MainA (Instance)", "mtrl_MainB (Instance)"}},
        {"PORTAL_01",
         "Meshes/Units/Units/Buildings/Portals/Portal_01/Portal_01a",
         vec3(0),
         0.5f,
         {{{0, 1.5f, 0}, {1.62f, 3, 0.7f}}},
         {},
         {},
         {},
         {},
         true,
         vec3(0),
         {},
         {"mtrl_Text_Peace_01 (Instance)", "mtrl_Wall_01 (Instance)", "mtrl_Wall_02 (Instance)",
          "mtrl_PortalLight (Instance)"}},
        {"ENERGY_01",
         "Meshes/Units/Units/Buildings/Energies/Energy_01/Energy_01a",
         vec3(0),
         1.5f,
         {{{0, 1, 0}, {1, 2, 1}}, {{0, 0.3f, 0}, {2.2f, 0.6f, 2.2f}}},
         {},
         {},
         {},
         {},
         false,
         vec3(0),
         {{"", "plyRes_Ground", CHEST, 0, vec3(0)},
          {"", "plyRes_EnergyBar", CAPSULE, 0, vec3(0)},
          {"", "plyRes_Top", CAPSULE, 0, vec3(0)}},
         {"mtrl_Energy (Instance)", "Source_01a_Yellow"}},
        {"GIFTUNIT_01",
         "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_01a",
         vec3(0),
         0.5f,
         {{{0, 0.65f, 0}, {0.65f, 1.3f, 0.65f}}},
         {},
         {},
         {},
         {},
         true,
         {0, 1.2f, 0},
         {},
         {"mtrl_Main1 (Instance)"}},
    };
    return c;
}

// Matrices apply from right to left, so T(a) * S(b) scales a point first and then moves it by an
// unscaled a.
glm::mat4 T(vec3 v) {
    return glm::translate(glm::mat4(1), v);
}
glm::mat4 S(vec3 v) {
    return glm::scale(glm::mat4(1), v);
}

// Result of one assembly, with boxes in world space. A gun index absent from gunMesh means that no
// GUN or BARREL copy belongs to that gun, as with the single gun of LAUNCHER_04.
struct Assembled {
    Box all, chest;
    std::map<int, Box> gunMesh;  // by gun index: body and barrel copies
    std::vector<Box> wheels, props;
    std::vector<std::string> errors;
};

// Transforms each vertex rather than the corners of a ready box, so a rotated node gets a tight
// box instead of an inflated one.
Box place(const ihtest::NodeData& n, const glm::mat4& m) {
    Box b;
    for (const vec3& p : n.positions) b.add(vec3(m * glm::vec4(p, 1)));
    return b;
}

// Builds the chain body, turret, gun, barrel as matrices and then places every copy in the frame
// of its kind. For LAUNCHER_01 gun 0 the height is (2.34 + 1.92) * 0.22 = 0.937 and the side
// offset -2.3 * 0.22 = -0.506. Problems are collected in errors, so callers must check that list
// before they trust the boxes.
Assembled assemble(const UnitCase& u) {
    Assembled a;
    // The translation stands left of the scale, so bodyPos is in world units while everything
    // attached to the body is scaled.
    glm::mat4 body = T(u.bodyPos) * S(vec3(u.bodyScale));
    std::vector<glm::mat4> turret, gun;
    // Turret frames have to be complete before the gun frames, which are built on them by index.
    for (vec3 t : u.turrets) turret.push_back(body * T(t));
    for (const Gun& g : u.guns) gun.push_back(turret[size_t(g.turret)] * T(g.pos));
    // Loads each resource once per assembly, although several copies usually come from the same
    // one. A std::map keeps its elements in place, so the references handed out by file() survive
    // later insertions.
    std::map<std::string, ihtest::GltfFile> files;
    auto file = [&](const std::string& res) -> ihtest::GltfFile& {
        auto it = files.find(res);
        if (it == files.end()) it = files.emplace(res, ihtest::loadGltf(res)).first;
        return it->second;
    };
    // A whole resource keeps each node's stored translation, rotation and scale. Single copies
    // differ: their stored translation is replaced by the table's position.
    if (u.whole) {
        auto& f = file(u.res);
        if (!f.ok) a.errors.push_back(f.error);
        for (auto& [name, n] : f.nodes) {
            Box b = place(n, body * T(u.wholeAt) * T(n.t) * n.r * S(n.s));
            a.all.add(b);
            a.chest.add(b);
        }
    }
    for (const Copy& c : u.copies) {
        std::string res = *c.res ? c.res : u.res;
        auto& f = file(res);
        auto it = f.nodes.find(c.node);
        // A missing node is noted and skipped, so the remaining copies are still placed. The tests
        // stop on a non-empty error list, since the boxes are then incomplete.
        if (it == f.nodes.end()) {
            a.errors.push_back(res + " has no part " + c.node);
            continue;
        }
        // CHEST and CAPSULE keep this default; the other kinds replace it below.
        glm::mat4 frame = body;
        if (c.kind == TURRET) frame = turret[size_t(c.index)];
        if (c.kind == GUN) frame = gun[size_t(c.index)];
        // The barrel offset is added inside the gun frame, so it is scaled with the body. For
        // DRONE_04 the barrel frame lies at y 0.9 + (-0.25 - 0.5) * 0.07 = 0.8475 and z 1.03 -
        // 0.07 = 0.96.
        if (c.kind == BARREL) frame = gun[size_t(c.index)] * T(u.guns[size_t(c.index)].barrelPos);
        if (c.kind == WHEEL) frame = body * T(u.wheels[size_t(c.index)]);
        if (c.kind == PROP) frame = body * T(u.props[size_t(c.index)]);
        // The copy keeps its stored rotation and takes the given position (and scale).
        vec3 scale = c.scale == vec3(0) ? it->second.s : c.scale;
        Box b = place(it->second, frame * T(c.pos) * it->second.r * S(scale));
        // Wheels are stored by index, whatever the order of the copies, and the vector grows to
        // fit. The continue keeps them out of the whole-model box, which is compared with
        // colliders that do not cover the wheels.
        if (c.kind == WHEEL) {
            a.wheels.resize(std::max(a.wheels.size(), size_t(c.index) + 1));
            a.wheels[size_t(c.index)] = b;
            continue;
        }
        // Propellers are appended in copy order, so the copies must be listed in the order of
        // UnitCase::props. Unlike wheels they still count toward the whole model.
        if (c.kind == PROP) a.props.push_back(b);
        // Body and barrel of one gun grow a single box, so a muzzle may lie in either of them or
        // in the gap between.
        if (c.kind == GUN || c.kind == BARREL) a.gunMesh[c.index].add(b);
        if (c.kind == CHEST) a.chest.add(b);
        a.all.add(b);
    }
    return a;
}

// Encloses all colliders in one box. ENERGY_01's column is 1 wide and 2 high and its pad 2.2 wide
// and 0.6 high, which gives a box 2.2 wide and 2 high.
Box colliderBox(const UnitCase& u) {
    Box b;
    // Two opposite corners define an axis-aligned box. The comma joins both calls into one
    // statement, so the unbraced loop runs both for every collider.
    for (const Collider& c : u.colliders)
        b.add(c.center - c.size * 0.5f), b.add(c.center + c.size * 0.5f);
    return b;
}

// The parameter is an index into cases(), not the case itself; caseName() turns it into the
// readable suffix of the test name.
class UnitAssembly : public ::testing::TestWithParam<size_t> {};

TEST_P(UnitAssembly, FillsItsCollidersAfterTheBodyScale) {
    const UnitCase& u = cases()[GetParam()];
    Assembled a = assemble(u);
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(a.errors.empty()) << a.errors.front();
    ASSERT_FALSE(a.all.empty());
    Box c = colliderBox(u);
    // The model (without wheels, which hang below the car's box) reaches every face of its
    // collider box to within a tenth of the box, and pokes out of it by no more than that.
    for (int k = 0; k < 3; ++k) {
        // The tolerance follows the box edge on this axis, plus a fixed 0.02 that keeps thin boxes
        // from demanding near equality. For CAR_01 it is 0.136 across, 0.11 in height and 0.186
        // along z.
        float tol = 0.1f * c.size()[k] + 0.02f;
        EXPECT_NEAR(a.all.min[k], c.min[k], tol) << u.model << " axis " << k << " min";
        EXPECT_NEAR(a.all.max[k], c.max[k], tol) << u.model << " axis " << k << " max";
    }
}

// Computes every gun position from the tables alone and compares it with the placed meshes, so a
// wrong copy position or scale shows up as a muzzle outside its gun.
TEST_P(UnitAssembly, GunsSitAtTheirGunPositions) {
    const UnitCase& u = cases()[GetParam()];
    Assembled a = assemble(u);
    ASSERT_TRUE(a.errors.empty()) << a.errors.front();
    glm::mat4 body = T(u.bodyPos) * S(vec3(u.bodyScale));
    for (size_t g = 0; g < u.guns.size(); ++g) {
        const Gun& gun = u.guns[g];
        // The same chain as the gun frame in assemble(), without the copy's own position.
        // LAUNCHER_01 gun 0 lands at (-0.506, 0.937, 0.11), and its ammunition offset (0, -0.1,
        // 0.7) then puts the muzzle at (-0.506, 0.837, 0.81).
        vec3 at = vec3(body * T(u.turrets[size_t(gun.turret)]) * glm::vec4(gun.pos, 1));
        // The shot starts at the ammunition offset along the gun's axes, unscaled.
        vec3 muzzle = at + gun.ammo;
        auto it = a.gunMesh.find(int(g));
        // Guns without a mesh of their own, such as guns 2 and 3 of LAUNCHER_05, are checked
        // against the whole model instead.
        const Box& mesh = it != a.gunMesh.end() ? it->second : a.all;
        EXPECT_TRUE(mesh.contains(muzzle, 0.03f))
            << u.model << " gun " << g << " fires from (" << muzzle.x << ", " << muzzle.y << ", "
            << muzzle.z << ") outside its mesh";
        // The gun position itself needs only to lie within the whole model's box, because a pivot
        // may sit outside the gun's own mesh.
        EXPECT_TRUE(a.all.contains(at, 0.05f)) << u.model << " gun " << g;
    }
}

TEST_P(UnitAssembly, WheelsAndPropellersSitAtTheirPlaces) {
    const UnitCase& u = cases()[GetParam()];
    Assembled a = assemble(u);
    ASSERT_TRUE(a.errors.empty()) << a.errors.front();
    glm::mat4 body = T(u.bodyPos) * S(vec3(u.bodyScale));
    // Equal counts must be asserted first, since the loop indexes the assembled wheels with the
    // table's indices. A unit without wheels passes with zero on both sides.
    ASSERT_EQ(a.wheels.size(), u.wheels.size());
    for (size_t i = 0; i < u.wheels.size(); ++i) {
        vec3 at = vec3(body * glm::vec4(u.wheels[i], 1));
        vec3 c = a.wheels[i].center();
        EXPECT_NEAR(glm::distance(c, at), 0, 0.01f) << u.model << " wheel " << i;
        // CAR_01 has body scale 1 and wheel centres at y 0.24, so a radius of 0.24 makes the tyre
        // touch y 0. Changing the centre height or the radius alone breaks one of these checks.
        EXPECT_NEAR(a.wheels[i].size().y / 2, 0.24f, 0.01f) << "wheel radius";
        EXPECT_NEAR(a.wheels[i].min.y, 0, 0.01f) << "the wheel stands on the ground";
    }
    ASSERT_EQ(a.props.size(), u.props.size());
    for (size_t i = 0; i < u.props.size(); ++i) {
        // DRONE_03's hub lies at 1 + 1 * 0.15 = 1.15. The rotor has to be centred on it in x and
        // z, or it would wobble as it spins; in height its lowest point is compared, not its
        // centre.
        vec3 at = vec3(body * glm::vec4(u.props[i], 1));
        EXPECT_NEAR(a.props[i].center().x, at.x, 0.02f);
        EXPECT_NEAR(a.props[i].center().z, at.z, 0.02f);
        EXPECT_NEAR(a.props[i].min.y, at.y, 0.05f) << "the rotor turns on its hub";
    }
}

TEST_P(UnitAssembly, CarriesTheMaterialsItsLookSteps) {
    const UnitCase& u = cases()[GetParam()];
    std::vector<std::string> names;
    // Parts borrowed from other resources bring their own materials, so those files are searched
    // too. A resource used by several copies is loaded again each time, which only repeats names
    // in the list.
    std::vector<std::string> resources = {u.res};
    for (const Copy& c : u.copies)
        if (*c.res) resources.push_back(c.res);
    for (const std::string& r : resources) {
        auto f = ihtest::loadGltf(r);
        ASSERT_TRUE(f.ok) << r << ": " << f.error;
        names.insert(names.end(), f.materialNames.begin(), f.materialNames.end());
        // Picture names go into the same list as material names, so an entry in the table may
        // match either.
        names.insert(names.end(), f.imageNames.begin(), f.imageNames.end());
    }
    // The list holds std::string, so the search compares the text and not the pointers. Names must
    // match exactly, including a suffix such as " (Instance)".
    for (const char* m : u.materials)
        EXPECT_NE(std::find(names.begin(), names.end(), m), names.end())
            << u.model << " lacks " << m;
    // Every gun that the fire buttons tint carries the cover material.
    if (std::string(u.model) == "CAR_01")
        for (const char* r : {"Turret01_a", "Turret02_b", "Turret03_a"}) {
            auto f = ihtest::loadGltf(carRes(r));
            EXPECT_NE(
                std::find(f.materialNames.begin(), f.materialNames.end(), "mtCover1 (Instance)"),
                f.materialNames.end());
        }
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique, so every model name in the table has to keep to that.
std::string caseName(const ::testing::TestParamInfo<size_t>& i) {
    return cases()[i.param].model;
}

// The end of Range is exclusive, so a new table entry gets all the parameterised tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(Models, UnitAssembly, ::testing::Range(size_t(0), cases().size()),
                         caseName);

TEST(UnitAssembly, EnergyCapsuleFillsTheColumnWhenRaised) {
    const UnitCase& u = cases()[12];
    // Guards the fixed index above: inserting a unit before this one fails here with a clear
    // message instead of measuring the wrong model.
    ASSERT_STREQ(u.model, "ENERGY_01");
    auto f = ihtest::loadGltf(u.res);
    ASSERT_TRUE(f.ok);
    // Repeats ENERGY_01's body scale. Its body position is zero, so the scale alone is the full
    // body matrix.
    glm::mat4 body = S(vec3(1.5f));
    // Only the body matrix is applied, not the nodes' stored transforms, so the measurement is of
    // the raw vertices.
    Box capsule = place(f.nodes.at("plyRes_EnergyBar"), body);
    capsule.add(place(f.nodes.at("plyRes_Top"), body));
    const Collider& column = u.colliders[0];
    // The first collider is the column, with its top at 1 + 2 / 2 = 2; the pad comes second, so
    // their order in the table matters here.
    EXPECT_NEAR(capsule.max.y, column.center.y + column.size.y / 2, 0.05f);
    EXPECT_NEAR(capsule.size().x, column.size.x, 0.1f);
    // Buried 1.2 below the body (1.8 in the world), the whole capsule is under the pad's top.
    Box ground = place(f.nodes.at("plyRes_Ground"), body);
    // With the raised top close to 2, the lowered top is close to 0.2, and the pad has to be
    // higher than that to hide it.
    EXPECT_LT(capsule.max.y - 1.8f, ground.max.y);
}

}  // namespace
