/*
 * Moves a wheel's visual body to its collider's pose, or spins it by the rpm of a reference wheel.
 */
#include "game/units/MbvWheel.h"

#include "engine/time/time.h"

namespace ih {

void MbvWheel::update() {
    eng::WheelCollider* col = colMain.get();
    eng::GameObject* body = goBody.get();
    if (!col || !body) return;
    col->getWorldPose(vecPosA, quaRotA);
    MbvWheel* ref = scrWheel_Ref.get();
    if (isRef && ref && ref->colMain) {
        ref->colMain->getWorldPose(vecPosB, quaRotB);
        body->transform().setPosition(vecPosA);
        // Revolutions per minute become degrees for this frame: 60 rpm is 360 degrees a second, so
        // 0.02 s gives 7.2.
        const float degrees = eng::time().deltaTime() * (ref->colMain->rpm() / 60.0f * 360.0f);
        body->transform().rotate({degrees, 0.0f, 0.0f}, eng::Space::Self);
    } else {
        body->transform().setPositionAndRotation(vecPosA, quaRotA);
    }
}

}  // namespace ih
