#pragma once
// The units' area fixture with the ammunition and explosion services started: projectiles
// from the real resources when the asset folder is there, else stand-ins that carry the same
// trigger box and kinematic body, so that flights and hits run through the physics either way.

#include <cmath>
#include <string>
#include <vector>

#include "UnitsFixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_registration.h"
#include "engine/scene/euler.h"
#include "game/units/MbvAmmo.h"
#include "game/units/MbvAmmoEffect.h"
#include "game/units/MbvExplosion.h"
#include "game/units/MbvGun.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Explosion.h"

namespace ammotest {

class AmmoFixture : public unittest::UnitsFixture {
  protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        ammos().InitComp();
        ammos().ResetComp(ih::SceneType::AREA);
    }

    static ih::PrsCore_Ammos& ammos() { return *ih::AppCore::thePC_Ammos; }

    // Units are built above without resources; projectiles may use the real ones.
    void useRealResources() {
        if (eng::resources().assetRoot().empty()) return;
        eng::installResourceTemplates();
    }

    // A gun object of a vehicle named prmVehicleName at the position, turned to face prmDir.
    eng::GameObject* gun(const glm::vec3& prmPos, const glm::vec3& prmDir,
                         const std::string& prmVehicleName = "goNobody") {
        eng::GameObject* go = scene().createObject("goGun_Test");
        const glm::vec3 up = std::abs(prmDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        go->transform().setPositionAndRotation(prmPos, eng::lookRotation(prmDir, up));
        go->addComponent<ih::MbvGun>()->strParentVehicleName = prmVehicleName;
        return go;
    }

    // A fired projectile of the kind from the gun; a stand-in gets the resource's trigger box
    // and kinematic body.
    ih::MbvAmmo* fire(int prmKind, int prmRaceId, eng::GameObject* prmGun,
                      eng::GameObject* prmTarget = nullptr, bool prmIsFocused = false,
                      bool prmIsFired = true) {
        ih::MbvAmmo* a =
            ammos().Gen_Ammo(prmKind, prmRaceId, prmGun->transform().position(), glm::vec3(1.0f),
                             prmGun, prmTarget, glm::vec3(0.0f), false, prmIsFired, prmIsFocused);
        if (a && !a->gameObject().getComponent<eng::BoxCollider>()) {
            auto* box = a->gameObject().addComponent<eng::BoxCollider>();
            box->setIsTrigger(true);
            box->setSize({0.1f, 0.1f, 0.6f});
            auto* rb = a->gameObject().addComponent<eng::Rigidbody>();
            rb->setIsKinematic(true);
            rb->setUseGravity(false);
        }
        return a;
    }

    // The explosion effects in the scene, in creation order.
    std::vector<ih::MbvExplosion*> explosions() {
        std::vector<ih::MbvExplosion*> out;
        scene().forEachObject([&](eng::GameObject& o) {
            if (auto* e = o.getComponent<ih::MbvExplosion>(); e && !o.isDestroying())
                out.push_back(e);
        });
        return out;
    }

    void setSecond(int64_t s) { ih::AppCore::ccvSecond = s; }
};

}  // namespace ammotest
