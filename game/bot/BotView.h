#pragma once
// What the computer driver knows of the game in one frame: its own car, the enemy's units, the
// gifts and car services it can drive to, the open dialogs, its amounts and its counts. Filled
// by BotSenses; everything the bot decides is decided from this alone.

#include <cmath>
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/persistence/PlayerAmmoStatus.h"
#include "game/rules/Price.h"

namespace ih {

struct BotUnitSeen {
    int ccvUnitId = 0;
    int ccvUnitType = 0;
    int ccvUnitKind = 0;
    glm::vec3 vecPos{0.0f};
    int ccvHealth = 0;
    bool isCountedForFinishGame = false;
    bool isInSight = false;  // nothing solid between the car and it (checked when near)
};

// A circle the minimap draws: a mission line's range, where its garrison comes for the car.
struct BotCircle {
    glm::vec3 vecCentre{0.0f};
    float ccvRadius = 0.0f;
};

struct BotView {
    bool isInArea = false;
    int ccvDistrictId = 0;
    int64_t ccvGameSecond = 0;
    float ccvFrameTime = 0.0f;  // unscaled seconds of this frame
    bool isPaused = false;
    int ccvFightResult = 0;

    // The car, when the player has one.
    bool hasCar = false;
    glm::vec3 vecCarPos{0.0f};
    glm::vec3 vecCarForward{0.0f, 0.0f, 1.0f};  // flat, unit length
    glm::vec3 vecCarRight{1.0f, 0.0f, 0.0f};    // flat, unit length
    float ccvCarSpeed = 0.0f;
    int ccvHealth = 0;
    int ccvHealthMax = 0;
    // The car lost health in the last few seconds: something is shooting at it.
    bool isUnderFire = false;

    // Dialogs and cards that are open now (their panel names).
    bool isFightResultShown = false;
    bool isMarketShown = false;
    bool isMatchStarterShown = false;
    bool isMatchNotifierShown = false;
    bool isMenuShown = false;
    bool isPortalShown = false;
    bool isBigMapShown = false;
    bool isGoalCardShown = false;

    Price theAmounts;
    PlayerAmmoStatus theAmmo;
    bool hasConsole = false;

    std::vector<BotUnitSeen> lstEnemies;       // live, damageable units of the other race
    std::vector<BotUnitSeen> lstGifts;         // gift units waiting to be taken
    std::vector<glm::vec3> lstMissionCentres;  // mission lines that are running now
    std::vector<BotCircle> lstMissionCircles;  // the ranges the minimap shows
    // The first signs of energy capsule matches that are ready and that the car is strong
    // enough for (the notifier shows near them).
    std::vector<glm::vec3> lstReadyMatches;
    glm::vec3 vecRevivePoint{0.0f};
    bool hasRevivePoint = false;

    bool anyDialogShown() const {
        return isFightResultShown || isMarketShown || isMatchStarterShown || isMenuShown ||
               isPortalShown || isBigMapShown || isGoalCardShown;
    }
    float healthFraction() const {
        return ccvHealthMax > 0 ? static_cast<float>(ccvHealth) / ccvHealthMax : 0.0f;
    }
};

// Distance on the ground, heights left out.
inline float BotFlatDistance(const glm::vec3& a, const glm::vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace ih
