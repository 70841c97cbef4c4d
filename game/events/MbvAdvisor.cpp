/*
 * Keeps an arrow at the player's vehicle, aimed at a stored point. In update the move comes before
 * both turns, because lookAt aims from where an object stands at that moment.
 */
#include "game/events/MbvAdvisor.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/units/MbvVehicle.h"

namespace ih {

void MbvAdvisor::InitComp(int prmAdvisorId, int prmAdvisorTypeId, const glm::vec3& prmVecTarget) {
    ccvAdvisorId = prmAdvisorId;
    ccvAdvisorTypeId = prmAdvisorTypeId;
    Set_Target(prmVecTarget);
}

void MbvAdvisor::Set_Target(const glm::vec3& prmVecTarget) {
    vecTarget = prmVecTarget;
    // The target's height is dropped so the arrow stays level: (50, 12, 80) becomes (50, 1.6, 80).
    // A later change of ccvY reaches this point only through another Set_Target.
    vecTempLook = {vecTarget.x, ccvY, vecTarget.z};
}

void MbvAdvisor::update() {
    const User* user = AppCore::theUser;
    const MbvVehicle* vehicle = user ? user->scrVehicle.get() : nullptr;
    if (!vehicle || vehicle->gameObject().isDestroying()) return;
    const glm::vec3 p = vehicle->transform().position();
    vecTempPos = {p.x, ccvY, p.z};
    transform().setPosition(vecTempPos);
    if (eng::GameObject* arrow = goArrow.get()) arrow->transform().lookAt(vecTempLook);
    if (eng::TextMesh* txt = txtAdvise.get())
        txt->gameObject().transform().lookAt(AppCore::getCamPosition());
}

// The advisor's own object is left for the caller to destroy.
void MbvAdvisor::Destroy_Advisor() {
    if (eng::GameObject* mesh = goArrowMesh.get()) mesh->scene().destroy(mesh);
    if (eng::GameObject* arrow = goArrow.get()) arrow->scene().destroy(arrow);
}

}  // namespace ih
