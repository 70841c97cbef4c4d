/*
 * Checks the helper component that creates, finds and destroys scene objects. Each test gets a
 * scene holding one such component, and the template instantiator, which outlives a single test,
 * is cleared before and after. Objects are built by path or by template and looked up by name. A
 * destroy request takes effect when the scene flushes its destroys, so the tests flush before they
 * count children or look an object up again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template_hook.h"
#include "game/core/MbvGeneral.h"
#include "tests/engine_test.h"

namespace {

class General : public ihtest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // An instantiator left registered by another test would change what the path lookups here
        // return.
        eng::setTemplateInstantiator({});
        gen = scene().createObject("goCore")->addComponent<ih::MbvGeneral>();
    }
    void TearDown() override {
        eng::setTemplateInstantiator({});
        EngineTest::TearDown();
    }
    eng::Scene& scene() { return eng::currentScene(); }
    ih::MbvGeneral* gen = nullptr;
};

TEST_F(General, InstantiatesByPathWithOrWithoutARegisteredInstantiator) {
    eng::GameObject* parent = scene().createObject("genoAll");
    parent->transform().setPosition({10, 0, 0});
    // With no instantiator registered, a path still yields an object, named after its last
    // segment. The parent stands at x = 10, so a position wrongly taken as local would read (11,
    // 2, 3) instead of (1, 2, 3).
    eng::GameObject* a = gen->Instantiate_By_TemplatePath("Prefabs/General/goEmpty", {1, 2, 3},
                                                          glm::quat(1, 0, 0, 0), parent);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "goEmpty");
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));  // world position
    EXPECT_EQ(gen->Instantiate_By_TemplatePath("", {}, glm::quat(1, 0, 0, 0), nullptr), nullptr);

    eng::setTemplateInstantiator(
        [](eng::Scene& s, const std::string& path, eng::GameObject* p) -> eng::GameObject* {
            if (path != "Prefabs/Units/Car") return nullptr;
            eng::GameObject* root = s.createObject("Car(template)", p);
            s.createObject("plyBody", root);
            return root;
        },
        [](const std::string& path) { return path == "Prefabs/Units/Car"; });
    EXPECT_FALSE(gen->Get_Template("Prefabs/Units/Nothing"));
    EXPECT_EQ(gen->Instantiate_By_TemplatePath("Prefabs/Units/Nothing", {}, glm::quat(1, 0, 0, 0),
                                               nullptr),
              nullptr);
    eng::GameObject* car = gen->Instantiate_By_TemplateObject(
        gen->Get_Template("Prefabs/Units/Car"), {0, 0, 5}, glm::quat(1, 0, 0, 0), nullptr);
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car->findChild("plyBody"), nullptr);
    EXPECT_EQ(car->transform().position(), glm::vec3(0, 0, 5));
}

TEST_F(General, DestroyAllChildrenKeepsThoseNamedLikeTheParent) {
    eng::GameObject* p = scene().createObject("genoAmmos");
    scene().createObject("goAmmo_1", p);
    eng::GameObject* hidden = scene().createObject("goAmmo_2", p);
    hidden->setActive(false);
    eng::GameObject* twin = scene().createObject("genoAmmos", p);
    scene().createObject("goTrail", twin);
    // The inactive ammo goes as well. The twin survives because it shares the parent's name, but
    // its own child is still destroyed, so the call reaches below the first level.
    gen->DestryoAllChidren(p);
    scene().flushDestroys();
    ASSERT_EQ(p->childCount(), 1u);
    EXPECT_EQ(p->child(0), twin);
    EXPECT_EQ(twin->childCount(), 0u);
}

TEST_F(General, FindsAndDestroysByName) {
    eng::GameObject* root = scene().createObject("goUnit");
    eng::GameObject* body = scene().createObject("goBody", root);
    eng::GameObject* light = scene().createObject("plyLight", body);
    light->setActive(false);
    EXPECT_EQ(gen->Find_Object_By_Name(root, "goUnit"), root);     // the parent itself first
    EXPECT_EQ(gen->Find_Object_By_Name(root, "plyLight"), light);  // inactive ones too
    EXPECT_EQ(gen->Find_Object_By_Name(root, "nothing"), nullptr);
    EXPECT_EQ(gen->Find_Object_By_Name(nullptr, "goUnit"), nullptr);

    // The name may be a slash path below the given root. A null root searches the scene instead,
    // as the removal of "goUnit" shows further down.
    gen->DestroyObject_By_Name(root, "goBody/plyLight");
    gen->DestroyObject_By_Name(nullptr, "nothing");  // no error
    scene().flushDestroys();
    EXPECT_EQ(body->childCount(), 0u);
    gen->DestroyObject_By_Name(nullptr, "goUnit");
    scene().flushDestroys();
    EXPECT_EQ(scene().find("goUnit"), nullptr);
}

// A component destroyed leaves its object; a box collider among them stops colliding at once.
TEST_F(General, DestroysAComponentAndKeepsItsObject) {
    eng::GameObject* go = scene().createObject("goWall");
    auto* box = go->addComponent<eng::BoxCollider>();
    eng::Weak<eng::BoxCollider> hBox(box);
    gen->DestroyObject(static_cast<eng::Component*>(box));
    // The raw pointer may still be read here because the component lives until the flush; after
    // it, only the weak handle can be asked.
    EXPECT_FALSE(box->enabled());
    scene().flushDestroys();
    EXPECT_FALSE(hBox);
    EXPECT_EQ(go->getComponent<eng::BoxCollider>(), nullptr);
    EXPECT_EQ(scene().find("goWall"), go);
    gen->DestroyObject(static_cast<eng::Component*>(nullptr));  // no error
}

}  // namespace
