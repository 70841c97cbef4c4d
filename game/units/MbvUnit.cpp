/*
 * Gives a unit its shadow, colliders, race emblem and heading, and opens a portal's window when
 * the player's vehicle touches one. The shadow is placed once in start; later movement needs
 * another Behavior_Check_Shadow call, which MbvVehicle makes in its fixedUpdate. Shadow and
 * propellers are weak references, so the clean-up skips those already gone.
 */
#include "game/units/MbvUnit.h"

#include "engine/platform/log.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/districts/DisPropPortal.h"
#include "game/events/PrsCore_Portal.h"
#include "game/rules/Lib_Tools.h"
#include "game/rules/data/UnitModelTable.h"
#include "game/units/MbvPropeller.h"
#include "game/units/MbvTurret.h"
#include "game/units/MbvVehicle.h"
#include "game/units/UnitLook.h"

namespace ih {

void MbvUnit::awake() {
    torg.InitComp(Lib_Tools::getRandomDelay(1.0f), 1.0f, 0.0f);
}

void MbvUnit::start() {
    Check_Visuals_For_Race();
    Behavior_Check_Shadow();
}

void MbvUnit::AddCollider(const glm::vec3& vecCenter, const glm::vec3& vecSize) {
    auto* col = gameObject().addComponent<eng::BoxCollider>();
    col->setCenter(vecCenter);
    col->setSize(vecSize);
    // Each call adds one more box, and the list keeps a weak reference to it.
    lstColliders.emplace_back(col);
}

void MbvUnit::Check_Visuals_For_Race() {
    if (!models::unitModel(ccvUnitKindDetailId).hasRaceEmblem) return;
    UnitLook::SetRaceEmblem(&gameObject(), ccvRaceId);
}

void MbvUnit::Behavior_Check_Shadow() {
    if (!theShadowStatus.isUsing) return;
    const glm::vec3 p = transform().position();
    theShadowStatus.vecPos = {p.x, 0.0f, p.z};
    if (eng::GameObject* s = goShadow.get())
        s->transform().setPositionAndRotation(theShadowStatus.vecPos, transform().rotation());
}

void MbvUnit::Prs_Destroy_Unit() {
    if (theShadowStatus.isUsing)
        if (eng::GameObject* s = goShadow.get()) s->scene().destroy(s);
    for (auto& p : lstPropellers)
        if (MbvPropeller* prop = p.get()) prop->Prs_Destroy();
}

float MbvUnit::GetRotY() const {
    // Turrets live in MbvVehicle, hence the cast. With an empty list or a destroyed first turret
    // the root's yaw below is the answer.
    if (ccvUnitKind == UnitKind::LAUNCHER)
        if (const auto* v = dynamic_cast<const MbvVehicle*>(this); v && !v->lstTurrets.empty())
            if (MbvTurret* t = v->lstTurrets.front().get()) return t->transform().eulerAngles().y;
    return transform().eulerAngles().y;
}

float MbvUnit::wDt(float v) const {
    // Turns a rate per second into this frame's share: 5 at 0.02 s gives 0.1.
    return eng::time().deltaTime() * v;
}

void MbvUnit::onCollisionEnter(const eng::Collision& prmCollision) {
    // This flag is separate from bhpFocus.isFocused, the one MbvVehicle::Set_Focused changes.
    if (!isFocusedVehicle) return;
    eng::GameObject* other = prmCollision.other.get();
    const std::string otherName = other ? other->name() : std::string();
    // The same name within the same second is written once, but a different name is written
    // straight away, so touching two objects in turn logs both.
    if (!prmCollision.contacts.empty() &&
        (otherName != strLastContactLogged || AppCore::getSecond() != tmcLastContactLogged)) {
        eng::log::info("OnCollisionEnter Enter Unit " + otherName);
        strLastContactLogged = otherName;
        tmcLastContactLogged = AppCore::getSecond();
    }
    // The lookup does not depend on i: the loop asks for at least one contact, and the break shows
    // the portal's window at most once per collision.
    for (size_t i = 0; i < prmCollision.contacts.size(); ++i) {
        MbvUnit* unit = other ? other->getComponent<MbvUnit>() : nullptr;
        if (unit && unit->ccvUnitKind == UnitKind::PORTAL) {
            if (DisPropPortal* portal =
                    AppCore::thePC_Portal->Get_DisPropPortal_By_UnitId(unit->ccvUnitId))
                AppCore::thePC_Portal->ShowPortalUi(*portal);
            break;
        }
    }
}

}  // namespace ih
