// Unit assembly: every model's tree of parts, mesh copies, shadows and material steps, and the
// behaviour values the assembly sets.

#include <map>

#include "UnitsFixture.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/units/MbvBarrel.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/MbvWheel.h"

namespace unittest {
namespace {

using ih::UnitKindDetail;

// "a/b/c" gives "c"; a path without a slash comes back whole.
std::string lastPart(const std::string& path) {
    const size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

class Assembly : public UnitsFixture {};

// "C/" is the unit's chest detail group; "T1/" .. the turret objects; "G1/" .. the guns; "B1/"
// .. the barrels (each under its gun); "P1/" the first propeller; "W1/" .. the wheels. Every
// part path ends in the mesh part's name.
struct ModelTree {
    int model;
    std::vector<std::string> parts;
    // A unit's own shadow has to be listed first, because the test reads entry 0 to decide whether
    // the unit itself has one.
    std::vector<std::string> shadows;  // paths under "genoShadows"
};

// Replaces the first path element if it is one of the short group names: "T1/goBody/goGuns/goGun1"
// becomes "goBody/goTurrets/goTurret_1/goBody/goGuns/goGun1". A path whose first element is
// unknown, such as a wheel's starting with "goBody", is returned as it is.
std::string expand(const std::string& p) {
    static const std::map<std::string, std::string> groups = {
        {"C", "goBody/goChest/goPoly70"},      {"T1", "goBody/goTurrets/goTurret_1"},
        {"T2", "goBody/goTurrets/goTurret_2"}, {"T3", "goBody/goTurrets/goTurret_3"},
        {"T4", "goBody/goTurrets/goTurret_4"}, {"P1", "goBody/goPropellers/goPropeller_1"},
    };
    const size_t slash = p.find('/');
    const std::string head = p.substr(0, slash);
    // Without a slash head is the whole string and rest is empty, so a bare "T1" gives the
    // turret's path with no slash behind it.
    const std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    auto it = groups.find(head);
    if (it != groups.end()) return it->second + (rest.empty() ? "" : "/" + rest);
    return p;
}

// Gun g of turret t holds its body part at "<turret>/goBody/goGuns/goGun<g>/goBody/goChest/
// goPoly70/<part>".
std::string gunPart(const char* turret, int gun, const std::string& part) {
    // Guns are numbered through the whole unit and not per turret: the car's second turret holds
    // goGun2 and its fourth goGun4 and goGun5. The result still begins with the short turret name
    // and has to go through expand.
    return std::string(turret) + "/goBody/goGuns/goGun" + std::to_string(gun) +
           "/goBody/goChest/goPoly70/" + part;
}
// A barrel carries the number of its gun, which is why g appears twice: gun 2 gives
// ".../goGun2/goBody/goBarrel2/...".
std::string barrelPart(const char* turret, int gun, const std::string& part) {
    const std::string g = std::to_string(gun);
    return std::string(turret) + "/goBody/goGuns/goGun" + g + "/goBody/goBarrel" + g +
           "/goBody/goChest/goPoly70/" + part;
}
std::string turretPart(const char* turret, const std::string& part) {
    return std::string(turret) + "/goBody/goChest/goPoly70/" + part;
}
// Already a full path from the unit's root; expand leaves it alone.
std::string wheelPart(int wheel, const std::string& part) {
    return "goBody/goWheels/goWheel_" + std::to_string(wheel) + "/goBody/goChest/goPoly70/" + part;
}

// The expected tree of each model that has an assembly entry, built once. "$WHOLE" stands for the
// last part of the model's own mesh path, for units that use the mesh undivided. A gun given only
// as an object path, as on LAUNCHER_04, is checked for its object and not for a mesh part. An
// empty shadow list means that no shadow may be created.
const std::vector<ModelTree>& trees() {
    static const std::vector<ModelTree> t = {
        {UnitKindDetail::CAR_01,
         {"C/plyRes_BodyMain", gunPart("T1", 1, "Box50"), gunPart("T2", 2, "Cylinder235"),
          gunPart("T3", 3, "Cylinder01"), turretPart("T4", "plyRes_Turret"),
          gunPart("T4", 4, "plyRes_Gun_Right"), gunPart("T4", 5, "plyRes_Gun_Left"),
          wheelPart(1, "plyWheel_Front_Left001"), wheelPart(2, "plyWheel_Front_Right001"),
          wheelPart(3, "plyWheel_Back_Left001"), wheelPart(4, "plyWheel_Back_Right001")},
         {"goShadow_Unit_1/goBody/qdEmpty"}},
        {UnitKindDetail::DRONE_01,
         {"C/ply_Res_Body", gunPart("T1", 1, "ply_Res_Gun_Main_Right"),
          barrelPart("T1", 1, "ply_Res_Gun_Barrel_Right"),
          gunPart("T1", 2, "ply_Res_Gun_Main_Left"),
          barrelPart("T1", 2, "ply_Res_Gun_Barrel_Left")},
         {"goShadow_Unit_1/goBody/qdEmpty"}},
        {UnitKindDetail::DRONE_03,
         {"C/plyBody", "P1/goBody/goChest/goPoly70/plyPropeller",
          gunPart("T1", 1, "plyGunLeft_Body"), barrelPart("T1", 1, "plyGunLeft_Barrel"),
          gunPart("T1", 2, "plyGunRight_Body"), barrelPart("T1", 2, "plyGunRight_Barrel")},
         {"goShadow_Unit_1/goBody/qdEmpty", "goShadow_Unit_1/goShadow_Propeller_1/goBody/qdEmpty"}},
        {UnitKindDetail::DRONE_04,
         {"C/plyBody", gunPart("T1", 1, "plyGun_Body"), barrelPart("T1", 1, "plyGun_Barrel")},
         {"goShadow_Unit_1/goBody/qdEmpty"}},
        {UnitKindDetail::LAUNCHER_01,
         {"C/plyRes_Body", turretPart("T1", "plyRes_Turret"),
          gunPart("T1", 1, "plyRes_GunLeft_Body"), barrelPart("T1", 1, "plyRes_GunLeft_Barrel"),
          gunPart("T1", 2, "plyRes_GunRight_Body"), barrelPart("T1", 2, "plyRes_GunRight_Barrel")},
         {"goShadow_Turret_1/goBody/qdEmpty"}},
        {UnitKindDetail::LAUNCHER_02,
         {"C/plyBody", turretPart("T1", "plyTurret"), gunPart("T1", 1, "plyGun_Left_Body"),
          barrelPart("T1", 1, "plyGun_Left_Barrel"), gunPart("T1", 2, "plyGun_Right_Body"),
          barrelPart("T1", 2, "plyGun_Right_Barrel")},
         {"goShadow_Unit_1/goBody/qdEmpty", "goShadow_Turret_1/goBody/qdEmpty"}},
        {UnitKindDetail::LAUNCHER_03,
         {"C/plyRes_Body", turretPart("T1", "plyRes_Turret"), gunPart("T1", 1, "plyRes_GunBody"),
          barrelPart("T1", 1, "plyRes_GunBarrel")},
         {}},
        {UnitKindDetail::LAUNCHER_04,
         {"C/plyRes_Body", turretPart("T1", "plyRes_Turret"), "T1/goBody/goGuns/goGun1"},
         {"goShadow_Unit_1/goBody/qdEmpty"}},
        {UnitKindDetail::LAUNCHER_05,
         {"C/plyRes_Body", turretPart("T1", "plyRes_Turret"), gunPart("T1", 1, "plyRes_Gun_Left"),
          gunPart("T1", 2, "plyRes_Gun_Right"), "T1/goBody/goGuns/goGun3",
          "T1/goBody/goGuns/goGun4"},
         {"goShadow_Turret_1/goBody/qdEmpty"}},
        {UnitKindDetail::HIVE_01, {"C/$WHOLE"}, {}},
        {UnitKindDetail::CARSERVICE_01, {"C/$WHOLE"}, {"goShadow_Unit_1/goBody/qdEmpty"}},
        {UnitKindDetail::PORTAL_01, {"C/$WHOLE"}, {}},
        {UnitKindDetail::ENERGY_01,
         {"C/plyRes_Ground", "goBody/goEnergyTopAll/goEnergyBar",
          "goBody/goEnergyTopAll/goEnergyTop"},
         {}},
        {UnitKindDetail::GIFTUNIT_01, {"C/$WHOLE"}, {"goShadow_Unit_1/goBody/qdEmpty"}},
    };
    return t;
}

TEST_F(Assembly, EveryModelIsAssembledWithoutAMissingPart) {
    for (const ModelTree& t : trees()) {
        // A fresh area for each model, so that every unit gets the suffix "_1" and the shadow root
        // holds only its shadows. The test framework has already called SetUp once and calls
        // TearDown again at the end, so both have to bear being repeated.
        SetUp();
        ih::MbvUnit* u = gen(t.model);
        ASSERT_NE(u, nullptr) << t.model;
        eng::GameObject& root = u->gameObject();
        // The unit's name is made of the model's name and a running number, for example
        // "goUnit_CAR_01_1".
        EXPECT_EQ(
            root.name(),
            "goUnit_" + ih::Lib_Tools::Get_UnitKindDetailName_By_UnitKindDetail(t.model) + "_1");
        // 70 asks for the mesh of the most detailed of the three groups, the one that receives the
        // parts.
        const std::string whole =
            lastPart(ih::Lib_MeshPaths::Get_MeshPath_By_UnitKindDetail(t.model, 70));
        // Taken by value because the placeholder is replaced in place, while the table is shared
        // and constant.
        for (std::string p : t.parts) {
            // 6 is the length of "$WHOLE".
            if (const size_t w = p.find("$WHOLE"); w != std::string::npos) p.replace(w, 6, whole);
            EXPECT_NE(root.findChild(expand(p)), nullptr) << root.name() << ": " << expand(p);
        }
        // Every detail group holds 70 / 40 / 10 and only 70 receives copies.
        EXPECT_NE(root.findChild("goBody/goChest/goPoly40"), nullptr);
        EXPECT_EQ(root.findChild("goBody/goChest/goPoly40")->childCount(), 0u);
        EXPECT_EQ(root.findChild("goBody/goChest/goPoly10")->childCount(), 0u);
        size_t shadowCount = 0;
        for (const std::string& s : t.shadows) {
            EXPECT_NE(shadows()->findChild(s), nullptr) << root.name() << ": shadow " << s;
            // A propeller's shadow hangs under the unit's shadow and is no direct child of the
            // root. DRONE_03 therefore lists two paths but counts one, while LAUNCHER_02 with unit
            // and turret shadows counts two.
            if (s.find("Propeller") == std::string::npos) ++shadowCount;
        }
        // Counting the children also catches a shadow that the table does not expect.
        EXPECT_EQ(shadows()->childCount(), shadowCount) << root.name();
        // rfind with position 0 tests for a prefix. LAUNCHER_01 has only a turret shadow, so the
        // unit's own flag must stay off although the list is not empty.
        EXPECT_EQ(u->theShadowStatus.isUsing,
                  !t.shadows.empty() && t.shadows[0].rfind("goShadow_Unit", 0) == 0);
        TearDown();
    }
}

TEST_F(Assembly, ModelsWithoutAnEntryKeepEveryDefault) {
    for (int model : {UnitKindDetail::DRONE_02, UnitKindDetail::TANK_01, UnitKindDetail::ENERGY_02,
                      UnitKindDetail::CENTER_01}) {
        // Such a model still yields a unit; it merely lacks mesh parts, colliders, a shadow and a
        // body scale of its own.
        ih::MbvUnit* u = gen(model);
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(u->lstColliders.empty());
        EXPECT_EQ(u->theLowPolyBase.goPoly70->childCount(), 0u);
        EXPECT_FALSE(u->goShadow);
        EXPECT_EQ(u->goBody->transform().localScale(), glm::vec3(1.0f));
        EXPECT_FLOAT_EQ(u->ccvTargetYUp, 0.7f);
    }
    // Checked after all four models, so that none of them left a shadow behind.
    EXPECT_EQ(shadows()->childCount(), 0u);
}

// The numbers run through the area and not through the unit. DRONE_01 uses turret 1 and guns 1 and
// 2, so the LAUNCHER_01 after it starts at turret 2 and gun 3.
TEST_F(Assembly, PartNamesInANewAreaStartAtOneAndKeepCounting) {
    auto* v = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::DRONE_01));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->lstTurrets.size(), 1u);
    ih::MbvTurret* t = v->lstTurrets[0].get();
    EXPECT_EQ(t->gameObject().name(), "goTurret_1");
    ASSERT_EQ(t->lstGuns.size(), 2u);
    EXPECT_EQ(t->lstGuns[0]->gameObject().name(), "goGun1");
    EXPECT_EQ(t->lstGuns[0]->bhpRecoil.goBarrel->name(), "goBarrel1");
    EXPECT_EQ(t->lstGuns[1]->bhpRecoil.goBarrel->name(), "goBarrel2");
    // Both guns of a DRONE_01 stand at the same place, each with its own copies.
    EXPECT_EQ(t->lstGuns[0]->transform().localPosition(),
              t->lstGuns[1]->transform().localPosition());
    // Equal positions would also result from one shared copy, so the objects themselves are
    // compared.
    EXPECT_NE(t->lstGuns[0]->theLowPolyBase.goPoly70->child(0),
              t->lstGuns[1]->theLowPolyBase.goPoly70->child(0));

    auto* second = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::LAUNCHER_01));
    EXPECT_EQ(second->lstTurrets[0]->gameObject().name(), "goTurret_2");
    // The launcher's second gun: 2 guns of the drone plus 2 gives goGun4, and its barrel takes the
    // same number.
    EXPECT_EQ(second->lstTurrets[0]->lstGuns[1]->gameObject().name(), "goGun4");
    EXPECT_EQ(second->lstTurrets[0]->lstGuns[1]->bhpRecoil.goBarrel->name(), "goBarrel4");

    // Starting an area sets the counters back; without it the next turret would be goTurret_3.
    units().ResetComp(ih::SceneType::AREA);
    auto* fresh = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::DRONE_04));
    EXPECT_EQ(fresh->lstTurrets[0]->gameObject().name(), "goTurret_1");
    EXPECT_EQ(fresh->lstTurrets[0]->lstGuns[0]->gameObject().name(), "goGun1");
}

TEST_F(Assembly, GunValuesBarrelsAndWheelReferences) {
    auto* car = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::CAR_01, 2));
    ASSERT_EQ(car->lstTurrets.size(), 4u);
    // The second gun of the fourth turret, named goGun5 in the unit's tree.
    ih::MbvGun* howitzer = car->lstTurrets[3]->lstGuns[1].get();
    EXPECT_EQ(howitzer->ccvAmmoKindId, ih::AmmoKind::MISSILE_05);
    EXPECT_EQ(howitzer->ccvGunType, ih::GunType::HOWITZER);
    EXPECT_TRUE(howitzer->bhpPlaceMissile.isEnable);
    // Not a whole number, though placing is judged in whole seconds: in effect a new missile comes
    // two seconds after the last launch.
    EXPECT_FLOAT_EQ(howitzer->bhpPlaceMissile.intPlaceMisile, 1.2f);
    EXPECT_FLOAT_EQ(howitzer->bhpFire.ccvInt1, 4.0f);
    // Guns know their vehicle by the name of its object, so this text has to match the unit's name
    // exactly.
    EXPECT_EQ(howitzer->strParentVehicleName, "goUnit_CAR_01_1");
    EXPECT_FALSE(car->lstTurrets[0]->lstGuns[0]->bhpPlaceMissile.isEnable);
    // The weapon copies of turrets 0 to 2 are mirrored along their forward axis; turret 3's not.
    for (int t = 0; t < 4; ++t) {
        const glm::vec3 s = car->lstTurrets[t]
                                ->lstGuns[0]
                                ->theLowPolyBase.goPoly70->child(0)
                                ->transform()
                                .localScale();
        // A negative z scale is the mirroring, so the sign alone separates turrets 0 to 2 from
        // turret 3.
        EXPECT_EQ(s.z < 0.0f, t < 3) << "turret " << t;
    }
    // The second argument is the gun's place within its turret, and both it and the kind have to
    // match. MISSILE_05 sits at place 1 of the last turret, so asking for it at place 0 gives
    // null.
    EXPECT_EQ(car->GetGun_By_AmmoKind(ih::AmmoKind::MISSILE_02, 0),
              car->lstTurrets[1]->lstGuns[0].get());
    EXPECT_EQ(car->GetGun_By_AmmoKind(ih::AmmoKind::MISSILE_05, 1),
              car->lstTurrets[3]->lstGuns[1].get());
    EXPECT_EQ(car->GetGun_By_AmmoKind(ih::AmmoKind::MISSILE_05, 0), nullptr);

    ASSERT_EQ(car->bhpWheel.lstWheels.size(), 4u);
    // Each back wheel refers to the front wheel on its own side; pairing them crosswise would go
    // unnoticed if only isRef were checked.
    EXPECT_EQ(car->bhpWheel.rlWheel->scrWheel_Ref.get(), car->bhpWheel.flWheel.get());
    EXPECT_EQ(car->bhpWheel.rrWheel->scrWheel_Ref.get(), car->bhpWheel.frWheel.get());
    EXPECT_FALSE(car->bhpWheel.flWheel->isRef);
    EXPECT_TRUE(car->bhpWheel.rrWheel->isRef);
    EXPECT_FLOAT_EQ(car->bhpWheel.flWheel->colMain->radius, 0.24f);
    EXPECT_FLOAT_EQ(car->rbUnit->mass(), 1000.0f);

    auto* launcher = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::LAUNCHER_01));
    ih::MbvGun* g = launcher->lstTurrets[0]->lstGuns[0].get();
    // The rest position that recoil returns the barrel to. It must be stored during assembly,
    // before the first shot moves the barrel.
    EXPECT_EQ(g->bhpRecoil.vecPosOrj, glm::vec3(2.5f, -0.5f, -0.8f));
    // Barrel and gun share one id.
    EXPECT_EQ(g->bhpRecoil.scrBarrel->ccvGunId, g->ccvGunId);
    // A launcher stands fixed: its body is frozen in every direction and rotation, and only the
    // turret turns.
    EXPECT_EQ(launcher->rbUnit->constraints(), eng::kFreezeAll);
    EXPECT_FLOAT_EQ(launcher->lstTurrets[0]->ccvTargetPrecision, 0.005f);
    auto* l3 = dynamic_cast<ih::MbvVehicle*>(gen(UnitKindDetail::LAUNCHER_03));
    // The tolerance for being on target differs by model, so LAUNCHER_03 has to aim more closely
    // than LAUNCHER_01.
    EXPECT_FLOAT_EQ(l3->lstTurrets[0]->ccvTargetPrecision, 0.002f);
}

TEST_F(Assembly, BuildingsThatCannotBeDamagedAndTheirBodies) {
    // bodyScale is the uniform scale of the body; damageable is false for the service building and
    // the portal alone.
    struct Case {
        int model;
        bool damageable;
        float bodyScale;
    };
    for (const Case& c :
         {Case{UnitKindDetail::CARSERVICE_01, false, 1.0f},
          Case{UnitKindDetail::PORTAL_01, false, 0.5f}, Case{UnitKindDetail::HIVE_01, true, 1.5f},
          Case{UnitKindDetail::ENERGY_01, true, 1.5f}}) {
        ih::MbvUnit* b = gen(c.model);
        EXPECT_EQ(b->isDamageable, c.damageable) << c.model;
        EXPECT_EQ(b->goBody->transform().localScale(), glm::vec3(c.bodyScale)) << c.model;
        // The same for all four buildings and a thousand times the car's mass.
        EXPECT_FLOAT_EQ(b->rbUnit->mass(), 1000000.0f);
    }
}

TEST_F(Assembly, ShadowsLieOutsideTheUnitAtFullSize) {
    // This model has both a unit and a turret shadow as well as a small body scale, so one unit
    // serves every check here. It stands off the origin so that a shadow left at zero would be
    // noticed.
    ih::MbvUnit* u = gen(UnitKindDetail::LAUNCHER_02, 1, {10, 0, 4});
    eng::GameObject* s = u->goShadow.get();
    ASSERT_NE(s, nullptr);
    // Hanging under the common shadow root keeps the unit's scale away from it. Below the unit's
    // body the 4.8 would shrink to 4.8 * 0.2 = 0.96.
    EXPECT_EQ(s->parent(), shadows());
    // The body scale 0.2 does not reach the shadow.
    EXPECT_EQ(s->findChild("goBody")->transform().localScale(), glm::vec3(4.8f, 1.0f, 4.8f));
    EXPECT_EQ(u->goBody->transform().localScale(), glm::vec3(0.2f));
    // The quad lies 0.05 above the shadow's own origin, which itself sits at the unit's position.
    eng::GameObject* quad = s->findChild("goBody/qdEmpty");
    EXPECT_NEAR(quad->transform().localPosition().y, 0.05f, 1e-6f);
    // Flat, facing up.
    EXPECT_NEAR(quad->transform().forward().y, -1.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(s->transform().position(), glm::vec3(10, 0, 4)), 0.0f, 1e-5f);

    // Removing the unit takes its shadow and its turret's shadow with it.
    units().Destroy_Unit(&u->gameObject());
    // The removal takes effect within the step, so the count is read only after it.
    steps(1);
    // Zero children means that both went, the unit's shadow and the turret's.
    EXPECT_EQ(shadows()->childCount(), 0u);
}

TEST_F(Assembly, MaterialStepsRunInTheirOrder) {
    std::vector<std::string> seen;
    // Called for each material step during assembly. Only three kinds are recorded, so steps of
    // another kind may be added or moved without breaking the expected lists.
    ih::UnitLook::onStep = [&](const ih::UnitLookStep& s) {
        if (s.strKind == "albedo" || s.strKind == "shader" || s.strKind == "roadsign")
            seen.push_back(s.strKind + " " + s.strMaterialName);
    };
    gen(UnitKindDetail::PORTAL_01);
    // The whole list is compared, so a missing, extra or swapped step fails. The same material may
    // appear twice, as mtrl_PortalLight does with its colour before its shader.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "shader mtrl_Text_Peace_01 (Instance)", "albedo mtrl_Wall_01 (Instance)",
                        "albedo mtrl_Wall_02 (Instance)", "albedo mtrl_PortalLight (Instance)",
                        "shader mtrl_PortalLight (Instance)"}));
    // The portal's entries would otherwise stand in front of the next list.
    seen.clear();
    glm::vec4 mainA(0.0f);
    // Assigning replaces the first hook. This one leaves out shader steps and also keeps the
    // colour set on one material.
    ih::UnitLook::onStep = [&](const ih::UnitLookStep& s) {
        if (s.strKind != "albedo" && s.strKind != "roadsign") return;
        seen.push_back(s.strKind + " " + s.strMaterialName);
        if (s.strMaterialName == "mtrl_MainA (Instance)") mainA = s.color;
    };
    gen(UnitKindDetail::CARSERVICE_01);
    EXPECT_EQ(seen, (std::vector<std::string>{"roadsign mtrl_Texture_01 (Instance)",
                                              "albedo mtrl_MainA (Instance)",
                                              "albedo mtrl_MainB (Instance)"}));
    // The channels are given as bytes and stored as fractions: 0xEC is 236, and 236 / 255 is about
    // 0.925.
    EXPECT_NEAR(mainA.g, 0xEC / 255.0f, 1e-4f);
    EXPECT_NEAR(mainA.b, 0xE8 / 255.0f, 1e-4f);
    seen.clear();
    // A model without an assembly entry runs no material steps of the recorded kinds.
    gen(UnitKindDetail::DRONE_02);
    EXPECT_TRUE(seen.empty());
}

TEST_F(Assembly, RealMeshPartsAreMovedIntoTheUnitAndTheRestGoes) {
    // A stand-in resources layer: every resource has a root named after its path and the
    // children the drone's assembly asks for.
    eng::setTemplateInstantiator(
        [](eng::Scene& s, const std::string& path, eng::GameObject* parent) {
            eng::GameObject* root = s.createObject(lastPart(path), parent);
            // Five parts the assembly looks for and one, plyUnused, that it does not, to see what
            // becomes of the remainder.
            for (const char* n :
                 {"ply_Res_Body", "ply_Res_Gun_Main_Right", "ply_Res_Gun_Barrel_Right",
                  "ply_Res_Gun_Main_Left", "ply_Res_Gun_Barrel_Left", "plyUnused"}) {
                eng::GameObject* c = s.createObject(n, root);
                // Tag and scale mark the objects that come from the resource, so that a moved part
                // can be told from an empty one made in its place.
                c->setTag("FromMesh");
                c->transform().setLocalScale(glm::vec3(2.0f));
            }
            // The second function answers yes for every path, so each mesh counts as present and
            // the assembly takes the real parts.
            return root;
        },
        [](const std::string&) { return true; });
    ih::MbvUnit* u = gen(UnitKindDetail::DRONE_01);
    eng::GameObject* body = u->gameObject().findChild("goBody/goChest/goPoly70/ply_Res_Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->compareTag("FromMesh"));
    // Parts are moved over without a reset of their scale.
    EXPECT_EQ(body->transform().localScale(), glm::vec3(2.0f));  // as stored in the resource
    const std::string meshName =
        lastPart(ih::Lib_MeshPaths::Get_MeshPath_By_UnitKindDetail(UnitKindDetail::DRONE_01, 70));
    steps(1);
    // The emptied root and its unused child are removed once the parts have been taken. A search
    // through the whole scene is needed, since they could have been left anywhere.
    EXPECT_EQ(scene().find(meshName), nullptr);
    EXPECT_EQ(scene().find("plyUnused"), nullptr);
}

TEST_F(Assembly, Drone04SwitchesItsBodyMeshByDistance) {
    ih::MbvUnit* u = gen(UnitKindDetail::DRONE_04);
    ASSERT_TRUE(u->theLowPolyBase.isCheck);
    // Calls the switch directly with a distance of 81, far enough for the coarsest group, so no
    // camera or step is needed.
    u->theLowPolyBase.CalcLowPoly(81.0f, {}, {});
    EXPECT_FALSE(u->theLowPolyBase.goPoly70->activeSelf());
    EXPECT_TRUE(u->theLowPolyBase.goPoly10->activeSelf());
    // The gun's own groups are never switched.
    auto* v = dynamic_cast<ih::MbvVehicle*>(u);
    EXPECT_TRUE(v->lstTurrets[0]->lstGuns[0]->theLowPolyBase.goPoly70->activeSelf());
    // Switching by distance is set per model; a DRONE_01 keeps its detailed mesh at any distance.
    EXPECT_FALSE(gen(UnitKindDetail::DRONE_01)->theLowPolyBase.isCheck);
}

}  // namespace
}  // namespace unittest
