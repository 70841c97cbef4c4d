// Every model of the game's unit model table, assembled by the game from the generated
// resources (loaded through the resources layer, as the game loads them), lands on the
// colliders and part objects the game builds for it: its meshes fill the unit's box colliders,
// every gun fires from inside its own mesh, the tyres fit their wheel colliders and the rotors
// their propellers, and the material steps find their materials. Nothing here repeats the
// table's numbers: the game's objects are the reference.

#include <algorithm>
#include <map>

#include "UnitsFixture.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_registration.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/BhpEnergy.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/MbvWheel.h"
#include "game/units/UnitModelEntry.h"

namespace unittest {
namespace {

using glm::vec3;

struct Box {
    vec3 min{1e30f}, max{-1e30f};
    bool empty() const { return min.x > max.x; }
    void add(vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Box& b) {
        if (!b.empty()) add(b.min), add(b.max);
    }
    vec3 size() const { return max - min; }
    vec3 center() const { return (min + max) * 0.5f; }
    bool contains(vec3 p, float tol) const {
        return glm::all(glm::greaterThanEqual(p, min - tol)) &&
               glm::all(glm::lessThanEqual(p, max + tol));
    }
};

std::string text(vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
           ")";
}

// The world-space box of the meshes drawn by the object and everything under it.
Box meshBox(const eng::GameObject& root) {
    std::vector<eng::MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers);
    Box b;
    for (eng::MeshRenderer* r : renderers) {
        if (!r->mesh()) continue;
        const glm::mat4& m = r->gameObject().transform().localToWorldMatrix();
        for (const auto& v : r->mesh()->vertices()) b.add(vec3(m * glm::vec4(v.position, 1)));
    }
    return b;
}

// The materials of the meshes under the object that go by the name, as the material steps find
// them: by the material's name (a renderer's own copy adds " (Instance)") or its texture's.
std::vector<eng::Material*> materialsNamed(const eng::GameObject& root, const std::string& name) {
    std::vector<eng::MeshRenderer*> renderers;
    root.getComponentsInChildren(renderers);
    std::vector<eng::Material*> out;
    for (eng::MeshRenderer* r : renderers)
        for (const auto& m : r->sharedMaterials())
            if (m && (m->name() == name || m->name() == name + " (Instance)" ||
                      (m->mainTexture() && m->mainTexture()->name() == name)))
                out.push_back(m.get());
    return out;
}

// One assembled unit: the meshes of its body (all but the wheels), of each gun with its barrel,
// of each wheel and of each propeller, and the box its colliders span.
struct Assembled {
    ih::MbvUnit* unit = nullptr;
    Box body, colliders;
    std::vector<std::pair<ih::MbvGun*, Box>> guns;
    std::vector<std::pair<ih::MbvWheel*, Box>> wheels;
    std::vector<std::pair<ih::MbvPropeller*, Box>> propellers;
};

class AssembledModels : public UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        ASSERT_FALSE(eng::resources().assetRoot().empty()) << "no generated asset folder";
        eng::installResourceTemplates();
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    void TearDown() override {
        eng::log::setCapture(false);
        eng::log::clearCaptured();
        UnitsFixture::TearDown();
    }

    Assembled assemble(int model) {
        Assembled a;
        const int unresolved = eng::resources().unresolvedCount();
        a.unit = gen(model);
        if (!a.unit) return a;
        // An energy building is measured as it stands once a match has started: the capsule
        // risen out of the ground and its column collider on.
        if (auto* b = dynamic_cast<ih::MbvBuilding*>(a.unit); b && b->bhpEnergy.goTopAll) {
            b->bhpEnergy.SetMatchStatus(ih::MatchStatus::STARTTED);
            for (int i = 0; i < 1000 && b->bhpEnergy.isProcessingToTop; ++i)
                b->bhpEnergy.UpdateRise(0.005f);
        }
        EXPECT_EQ(eng::resources().unresolvedCount(), unresolved)
            << name(model) << " names a resource the asset folder lacks";
        for (const std::string& line : eng::log::captured())
            EXPECT_EQ(line.find("unit mesh part"), std::string::npos) << line;
        const glm::mat4& root = a.unit->transform().localToWorldMatrix();
        for (const auto& c : a.unit->lstColliders) {
            if (!c || !c->enabled()) continue;
            a.colliders.add(vec3(root * glm::vec4(c->center() - c->size() * 0.5f, 1)));
            a.colliders.add(vec3(root * glm::vec4(c->center() + c->size() * 0.5f, 1)));
        }
        if (auto* v = dynamic_cast<ih::MbvVehicle*>(a.unit)) {
            for (const auto& t : v->lstTurrets)
                for (const auto& g : t->lstGuns)
                    a.guns.push_back({g.get(), meshBox(g->gameObject())});
            for (const auto& w : v->bhpWheel.lstWheels)
                a.wheels.push_back({w.get(), meshBox(w->gameObject())});
        }
        for (const auto& p : a.unit->lstPropellers)
            a.propellers.push_back({p.get(), meshBox(p->gameObject())});
        // The body: everything under the unit but the wheels, which hang below the car's box.
        std::vector<eng::MeshRenderer*> renderers;
        a.unit->gameObject().getComponentsInChildren(renderers);
        for (eng::MeshRenderer* r : renderers) {
            bool onWheel = false;
            for (const eng::GameObject* o = &r->gameObject(); o; o = o->parent())
                if (o->getComponent<ih::MbvWheel>()) onWheel = true;
            if (!onWheel) a.body.add(meshBox(r->gameObject()));
        }
        return a;
    }

    static std::string name(int model) {
        return ih::Lib_Tools::Get_UnitKindDetailName_By_UnitKindDetail(model);
    }
};

TEST_F(AssembledModels, FillTheirCollidersAfterTheBodyScale) {
    for (const ih::UnitModelEntry& m : ih::UnitModels::All()) {
        SetUp();
        Assembled a = assemble(m.ccvUnitKindDetail);
        ASSERT_NE(a.unit, nullptr) << name(m.ccvUnitKindDetail);
        ASSERT_FALSE(a.body.empty()) << name(m.ccvUnitKindDetail) << " has no mesh";
        ASSERT_FALSE(a.colliders.empty()) << name(m.ccvUnitKindDetail) << " has no collider";
        // The model reaches every face of its collider box to within a tenth of the box, and
        // pokes out of it by no more than that.
        const Box& c = a.colliders;
        for (int k = 0; k < 3; ++k) {
            const float tol = 0.1f * c.size()[k] + 0.02f;
            EXPECT_NEAR(a.body.min[k], c.min[k], tol) << name(m.ccvUnitKindDetail) << " axis " << k;
            EXPECT_NEAR(a.body.max[k], c.max[k], tol) << name(m.ccvUnitKindDetail) << " axis " << k;
        }
        TearDown();
    }
}

TEST_F(AssembledModels, GunsFireFromInsideTheirMeshes) {
    size_t guns = 0, tableGuns = 0;
    for (const ih::UnitModelEntry& m : ih::UnitModels::All()) {
        for (const ih::UnitTurretEntry& t : m.turrets) tableGuns += t.guns.size();
        SetUp();
        Assembled a = assemble(m.ccvUnitKindDetail);
        ASSERT_NE(a.unit, nullptr);
        for (size_t i = 0; i < a.guns.size(); ++i) {
            auto& [gun, mesh] = a.guns[i];
            // A gun without a mesh of its own (a mortar tube, the second tubes of a pod) fires
            // from the unit's body.
            const Box& from = mesh.empty() ? a.body : mesh;
            const vec3 muzzle = gun->Calc_AmmoStartPos();
            EXPECT_TRUE(from.contains(muzzle, 0.03f))
                << name(m.ccvUnitKindDetail) << " gun " << i << " fires from " << text(muzzle)
                << " outside its mesh";
            EXPECT_TRUE(a.body.contains(gun->transform().position(), 0.05f))
                << name(m.ccvUnitKindDetail) << " gun " << i;
        }
        guns += a.guns.size();
        TearDown();
    }
    EXPECT_EQ(guns, tableGuns) << "every gun of the table is built";
}

TEST_F(AssembledModels, TyresFitTheirWheelCollidersAndRotorsTheirHubs) {
    size_t wheels = 0, propellers = 0, tableWheels = 0, tablePropellers = 0;
    for (const ih::UnitModelEntry& m : ih::UnitModels::All()) {
        tableWheels += m.wheels.size();
        tablePropellers += m.propellers.size();
        SetUp();
        Assembled a = assemble(m.ccvUnitKindDetail);
        ASSERT_NE(a.unit, nullptr);
        for (size_t i = 0; i < a.wheels.size(); ++i) {
            auto& [wheel, tyre] = a.wheels[i];
            ASSERT_FALSE(tyre.empty()) << name(m.ccvUnitKindDetail) << " wheel " << i;
            const vec3 at = wheel->transform().position();
            EXPECT_NEAR(glm::distance(tyre.center(), at), 0, 0.01f)
                << name(m.ccvUnitKindDetail) << " wheel " << i;
            const auto* col = wheel->gameObject().getComponent<eng::WheelCollider>();
            ASSERT_NE(col, nullptr);
            EXPECT_NEAR(tyre.size().y / 2, col->radius, 0.01f) << "the tyre has the wheel's radius";
            EXPECT_NEAR(tyre.min.y, 0, 0.01f) << "the wheel stands on the ground";
        }
        for (size_t i = 0; i < a.propellers.size(); ++i) {
            auto& [propeller, rotor] = a.propellers[i];
            ASSERT_FALSE(rotor.empty()) << name(m.ccvUnitKindDetail) << " propeller " << i;
            const vec3 at = propeller->transform().position();
            EXPECT_NEAR(rotor.center().x, at.x, 0.02f);
            EXPECT_NEAR(rotor.center().z, at.z, 0.02f);
            EXPECT_NEAR(rotor.min.y, at.y, 0.05f) << "the rotor turns on its hub";
        }
        wheels += a.wheels.size();
        propellers += a.propellers.size();
        TearDown();
    }
    EXPECT_EQ(wheels, tableWheels);
    EXPECT_EQ(propellers, tablePropellers);
    EXPECT_GT(wheels * propellers, 0u);
}

TEST_F(AssembledModels, CarryTheMaterialsTheirLookStepsName) {
    for (const ih::UnitModelEntry& m : ih::UnitModels::All()) {
        SetUp();
        Assembled a = assemble(m.ccvUnitKindDetail);
        ASSERT_NE(a.unit, nullptr);
        const eng::GameObject& root = a.unit->gameObject();
        for (const ih::UnitMaterialEntry& s : m.materials) {
            const std::vector<eng::Material*> found = materialsNamed(root, s.strMaterialName);
            EXPECT_FALSE(found.empty())
                << name(m.ccvUnitKindDetail) << " lacks " << s.strMaterialName;
            if (s.kind != ih::UnitMaterialEntry::ALBEDO) continue;
            const glm::vec4 color =
                s.strHtmlColor.empty() ? s.color : ih::Lib_Tools::GetColorFromHtml(s.strHtmlColor);
            for (const eng::Material* f : found)
                EXPECT_EQ(f->color(), color) << name(m.ccvUnitKindDetail) << " " << f->name();
        }
        // The race emblem's texture is swapped for the race's own at the first frame.
        if (m.ccvUnitKindDetail == ih::UnitKindDetail::LAUNCHER_01) {
            EXPECT_FALSE(materialsNamed(root, "Sym_Background_Race_02").empty());
        }
        // Every gun of the car carries the cover that the fire buttons tint.
        if (m.ccvUnitKindDetail == ih::UnitKindDetail::CAR_01) {
            for (auto& [gun, mesh] : a.guns) {
                EXPECT_FALSE(materialsNamed(gun->gameObject(), "mtCover1 (Instance)").empty())
                    << gun->gameObject().name();
            }
        }
        TearDown();
    }
}

TEST_F(AssembledModels, EnergyCapsuleFillsTheColumnWhenRaised) {
    Assembled a = assemble(ih::UnitKindDetail::ENERGY_01);
    auto* building = dynamic_cast<ih::MbvBuilding*>(a.unit);
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(building->bhpEnergy.goBar && building->bhpEnergy.goTop);
    Box capsule = meshBox(*building->bhpEnergy.goBar);
    capsule.add(meshBox(*building->bhpEnergy.goTop));
    ASSERT_FALSE(a.unit->lstColliders.empty());
    const eng::BoxCollider& column = *a.unit->lstColliders[0];
    EXPECT_NEAR(capsule.max.y, column.center().y + column.size().y / 2, 0.05f);
    EXPECT_NEAR(capsule.size().x, column.size().x, 0.1f);
    // Buried again (before the next match), the whole capsule is under the pad's top.
    building->bhpEnergy.SetMatchStatus(ih::MatchStatus::READY_TO_START);
    Box buried = meshBox(*building->bhpEnergy.goBar);
    buried.add(meshBox(*building->bhpEnergy.goTop));
    EXPECT_LT(buried.max.y, meshBox(*a.unit->goChest).max.y);
}

}  // namespace
}  // namespace unittest
