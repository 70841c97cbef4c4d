/*
 * Picks the enemy nearest in angle to a gun's heading. The gun overload checks focus and the
 * setting, then passes the gun's position, heading, range and race to the general search, which
 * scans the unit list once and keeps no state.
 */
#include "game/units/AimAssist.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/core/AppCore.h"
#include "game/persistence/PlayerSettings.h"
#include "game/units/MbvGun.h"
#include "game/units/MbvUnit.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Units.h"

namespace ih {

namespace {

constexpr const char* kSettingKey = "game.aim_assist";

}  // namespace

bool AimAssist::IsOn() {
    return PlayerSettings::Get().Flag(kSettingKey);
}

glm::vec3 AimAssist::AimPoint(const MbvUnit& prmUnit) {
    return prmUnit.transform().position() + glm::vec3(0.0f, prmUnit.ccvTargetYUp, 0.0f);
}

MbvUnit* AimAssist::Find_Target(const MbvGun& prmGun) {
    if (!prmGun.isFocused || !IsOn()) return nullptr;
    const eng::Transform& t = prmGun.transform();
    return Find_Target(t.position(), t.forward(),
                       PrsCore_Ammos::getDistanceMax(prmGun.ccvAmmoKindId, true), prmGun.ccvRaceId);
}

MbvUnit* AimAssist::Find_Target(const glm::vec3& prmFrom, const glm::vec3& prmForward,
                                float prmRange, int prmRaceId) {
    PrsCore_Units* units = AppCore::thePC_Units;
    if (!units) return nullptr;
    // Height is dropped from both directions, so a target above or below the gun is not lost from
    // the cone; the range test still uses the full 3D distance.
    glm::vec3 ahead(prmForward.x, 0.0f, prmForward.z);
    if (glm::dot(ahead, ahead) < 1e-8f) return nullptr;  // a gun pointing straight up or down
    ahead = glm::normalize(ahead);
    const float minCos = std::cos(glm::radians(kConeDegrees));
    MbvUnit* best = nullptr;
    // Starting at the cone's edge, cos 6° or about 0.9945, makes one comparison serve as both cone
    // test and best-so-far. A unit 2° off (0.9994) beats one 5° off (0.9962), even if it is
    // farther away.
    float bestCos = minCos;
    for (MbvUnit* u : units->Get_Units()) {
        if (!u || u->ccvRaceId == prmRaceId || !u->isDamageable || u->ccvHealth <= 0) continue;
        if (u->gameObject().isDestroying()) continue;
        const glm::vec3 aim = AimPoint(*u);
        if (glm::distance(aim, prmFrom) > prmRange) continue;
        glm::vec3 to(aim.x - prmFrom.x, 0.0f, aim.z - prmFrom.z);
        const float len = glm::length(to);
        // A unit directly above or below has no heading, and dividing by its length would fail.
        if (len < 1e-4f) continue;
        const float c = glm::dot(ahead, to / len);
        if (c >= bestCos) {
            bestCos = c;
            best = u;
        }
    }
    return best;
}

}  // namespace ih
