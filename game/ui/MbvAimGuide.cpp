/*
 * Draws the aim line and the target ring with two line renderers, each on its own child object.
 * awake builds both and hides them; lateUpdate then picks the gun and its target anew each frame,
 * stores the target in scrMarked and switches the two children to match. A marked unit leads to
 * the locked branch, which sets the line and the ring; without one the free branch sets the line
 * alone.
 */
#include "game/ui/MbvAimGuide.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/units/AimAssist.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Ammos.h"

namespace ih {

namespace {

constexpr glm::vec4 kFree{1.0f, 1.0f, 1.0f, 0.45f};
// The same white at zero alpha, so the free line fades out towards its far end.
constexpr glm::vec4 kFreeEnd{1.0f, 1.0f, 1.0f, 0.0f};
constexpr glm::vec4 kLocked{1.0f, 0.55f, 0.1f, 0.95f};
constexpr float kWidth = 0.06f;
constexpr float kRingWidth = 0.12f;
constexpr int kRingPoints = 16;
// The ring's radius around the marked unit's aim point.
constexpr float kRingRadius = 1.6f;

eng::LineRenderer* addLine(eng::GameObject& go, const char* prmName) {
    eng::GameObject* child = go.scene().createObject(prmName, &go);
    return child->addComponent<eng::LineRenderer>();
}

// Switches the line's whole object, which is the flag IsShown reads back; a missing line is
// skipped.
void show(eng::LineRenderer* prmLine, bool prmOn) {
    if (prmLine) prmLine->gameObject().setActive(prmOn);
}

// The gun whose aim the guide draws: the car's laser.
MbvGun* aimingGun(const MbvVehicle& prmVehicle) {
    return prmVehicle.GetGun_By_AmmoKind(AmmoKind::LASER_01, 0);
}

}  // namespace

void MbvAimGuide::awake() {
    eng::LineRenderer* aim = addLine(gameObject(), "lrAimLine");
    aim->widthMultiplier = kWidth;
    lrAim = aim;
    eng::LineRenderer* ring = addLine(gameObject(), "lrAimRing");
    ring->widthMultiplier = kRingWidth;
    ring->loop = true;
    ring->startColor = ring->endColor = kLocked;
    lrRing = ring;
    show(aim, false);
    show(ring, false);
}

bool MbvAimGuide::IsShown() const {
    const eng::LineRenderer* aim = lrAim.get();
    return aim && aim->gameObject().activeSelf();
}

void MbvAimGuide::lateUpdate() {
    eng::LineRenderer* aim = lrAim.get();
    eng::LineRenderer* ring = lrRing.get();
    const User* user = AppCore::theUser;
    const MbvVehicle* car = user ? user->scrVehicle.get() : nullptr;
    // A missing, wrecked or zero-health car gives a null gun, which also rules out a target, so
    // both lines are hidden below.
    MbvGun* gun = car && !car->isWreck() && car->ccvHealth > 0 ? aimingGun(*car) : nullptr;
    MbvUnit* marked = gun ? AimAssist::Find_Target(*gun) : nullptr;
    // Stored before the early return, so that a frame without a gun also clears the mark.
    scrMarked = marked;
    show(aim, gun != nullptr);
    show(ring, marked != nullptr);
    if (!gun || !aim) return;

    const glm::vec3 from = gun->transform().position();
    if (marked) {
        const glm::vec3 to = AimAssist::AimPoint(*marked);
        aim->setPositions({from, to});
        aim->startColor = aim->endColor = kLocked;
        if (ring) {
            std::vector<glm::vec3> points;
            points.reserve(kRingPoints);
            for (int i = 0; i < kRingPoints; ++i) {
                // Sixteen steps of 22.5 degrees in the horizontal plane: i = 4 gives a quarter
                // turn, a point 1.6 along z from the centre. The last point does not repeat the
                // first, because the ring's loop flag closes it.
                const float a = 6.2831853f * static_cast<float>(i) / kRingPoints;
                points.push_back(to + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * kRingRadius);
            }
            ring->setPositions(std::move(points));
        }
        return;
    }
    // Flattened, so a tilted gun still draws a level line.
    glm::vec3 ahead = gun->transform().forward();
    ahead.y = 0.0f;
    // A gun pointing almost straight up or down leaves nearly no horizontal part, and normalizing
    // that would divide by about zero; the line keeps its earlier points for this frame.
    if (glm::dot(ahead, ahead) < 1e-8f) return;
    const float range = PrsCore_Ammos::getDistanceMax(gun->ccvAmmoKindId, true);
    aim->setPositions({from, from + glm::normalize(ahead) * range});
    aim->startColor = kFree;
    aim->endColor = kFreeEnd;
}

}  // namespace ih
