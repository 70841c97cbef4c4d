/*
 * Builds a fresh BotView each frame from the game's static core: open panels first, then the car,
 * the units, the district and the ready matches. The later readers use what the car reader stored,
 * namely its position, its maximum health and whether there is a car at all. Each reader returns
 * early when a service or object it needs is absent, which leaves its fields at their defaults.
 * Nothing is carried over from one frame to the next.
 */
#include "game/bot/BotSenses.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "game/bot/BotNav.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/MatchEnergy.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/MbvRoadSign.h"

namespace ih {

namespace {

// Enemies further away than this are not checked for a clear line of fire; the units that
// decide the district (marked on screen) are looked for out to the Mad-50's reach.
constexpr float kSightRange = 60.0f;
constexpr float kMarkedSightRange = 150.0f;

// Drops the height and scales the rest to length one: (3, 7, 4) has a ground length of 5 and gives
// (0.6, 0, 0.8). A vector pointing almost straight up or down has no usable ground direction, so
// +Z is returned instead of dividing by nearly zero.
glm::vec3 Flat(const glm::vec3& v) {
    glm::vec3 f(v.x, 0.0f, v.z);
    const float len = std::sqrt(f.x * f.x + f.z * f.z);
    return len > 1e-5f ? f / len : glm::vec3(0.0f, 0.0f, 1.0f);
}

// A panel that is not found counts as closed. The check covers the whole hierarchy, so a panel
// under an inactive parent is closed too.
bool IsPanelShown(const MbvUi_ScnArea& prmUi, const char* prmName) {
    const eng::GameObject* go = prmUi.Get_Panel(prmName);
    return go && go->activeInHierarchy();
}

void ReadPanels(BotView& v) {
    const MbvCore_ScnArea* area = AppCore::crArea.get();
    const MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    if (!ui) return;
    v.isFightResultShown = IsPanelShown(*ui, "pnlFightResult");
    v.isMarketShown = ui->isMarketShown();
    v.isMatchStarterShown = IsPanelShown(*ui, "pnlMatchStarter");
    v.isMatchNotifierShown = IsPanelShown(*ui, "pnlMatchNotifier");
    v.isMenuShown = IsPanelShown(*ui, "pnlMenuMain");
    v.isPortalShown = IsPanelShown(*ui, "pnlPortal");
    v.isBigMapShown = IsPanelShown(*ui, "pnlMiniMap_Big");
    v.isGoalCardShown = IsPanelShown(*ui, "pnlGoalCard");
    if (const Mbv_Ui_PlayerConsole* console = ui->scr_Ui_PlayerConsole.get()) {
        v.theAmmo = console->Get_PlayerAmmoStatus();
        v.hasConsole = true;
    }
}

void ReadCar(BotView& v) {
    const User* user = AppCore::theUser;
    const MbvVehicle* car = user ? user->scrVehicle.get() : nullptr;
    // A car being destroyed counts as no car: hasCar stays false, and with it every sight check
    // and the match list.
    if (!car || car->gameObject().isDestroying()) return;
    const eng::Transform& t = car->transform();
    v.hasCar = true;
    v.vecCarPos = t.position();
    v.vecCarForward = Flat(t.forward());
    v.vecCarRight = Flat(t.right());
    if (const auto* body = car->gameObject().getComponent<eng::Rigidbody>()) {
        const glm::vec3 vel = body->velocity();
        // Ground speed only: a velocity of (3, -10, 4) reads as 5, so falling does not look like
        // driving.
        v.ccvCarSpeed = std::sqrt(vel.x * vel.x + vel.z * vel.z);
    }
    v.ccvHealth = car->ccvHealth;
    v.ccvHealthMax = car->ccvHealthMax;
    if (const Race* race = user->myRace; race && race->theSouCur_Area)
        v.theAmounts = *race->theSouCur_Area;
}

// Inside the district's border, where the car can drive.
bool isInsideBorder(const glm::vec3& p) {
    const PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    const District* d = area ? area->theDistrict.get() : nullptr;
    if (!d) return true;
    constexpr float kMargin = 2.0f;
    // The border corners are flat points whose y holds the world's z. With corners at 0 and 100 a
    // position must lie strictly between 2 and 98 on both axes.
    return p.x > d->vecBorderA.x + kMargin && p.x < d->vecBorderB.x - kMargin &&
           p.z > d->vecBorderA.y + kMargin && p.z < d->vecBorderB.y - kMargin;
}

void ReadUnits(BotView& v) {
    PrsCore_Units* units = AppCore::thePC_Units;
    const User* user = AppCore::theUser;
    if (!units || !user) return;
    for (MbvUnit* u : units->Get_Units()) {
        if (!u || u->gameObject().isDestroying() || !u->gameObject().activeInHierarchy()) continue;
        BotUnitSeen s;
        s.ccvUnitId = u->ccvUnitId;
        s.ccvUnitType = u->ccvUnitType;
        s.ccvUnitKind = u->ccvUnitKind;
        s.vecPos = u->transform().position();
        s.ccvHealth = u->ccvHealth;
        s.isCountedForFinishGame = u->isCountedForFinishGame;
        // Gifts are sorted out before the enemy test, so neither their race nor their health
        // matters here.
        if (u->ccvUnitType == UnitType::GIFTUNIT) {
            // One outside the border is out of reach: no ray is cast for it.
            if (!isInsideBorder(s.vecPos)) continue;
            // A gift is taken by shooting it: it is looked for like any unit near by.
            s.isInSight = v.hasCar && BotFlatDistance(v.vecCarPos, s.vecPos) < kSightRange &&
                          BotNav::isClear(v.vecCarPos, s.vecPos);
            v.lstGifts.push_back(s);
        } else if (u->ccvUnitKind == UnitKind::CARSERVICE) {
            continue;  // a service hands out gifts; it is not fought
        } else if (u->isDamageable && u->ccvHealth > 0 &&
                   Lib_Tools::is_Race_Enemy(user->RaceId, u->ccvRaceId)) {
            // The units that decide the district are struck from afar: the whole lane of the
            // shot must be clear.
            const float range = s.isCountedForFinishGame ? kMarkedSightRange : kSightRange;
            // Distance is tested first so that no ray is cast for far units. An enemy out of range
            // is still listed, only with isInSight false: at 100 units away an unmarked one is
            // never in sight, while a marked one still gets its lane checked.
            const bool isNear = v.hasCar && BotFlatDistance(v.vecCarPos, s.vecPos) < range;
            s.isInSight =
                isNear && (s.isCountedForFinishGame ? BotNav::isLaneClear(v.vecCarPos, s.vecPos)
                                                    : BotNav::isClear(v.vecCarPos, s.vecPos));
            v.lstEnemies.push_back(s);
        }
    }
}

void ReadDistrict(BotView& v) {
    const PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    const District* d = area ? area->theDistrict.get() : nullptr;
    if (!d) return;
    v.ccvDistrictId = d->ccvDistrictId;
    for (const auto& ml : d->enDisPropRace.lstDisPropMissionLines) {
        if (!ml) continue;
        // The two lists are filled independently: a paused line gives no centre but may still give
        // a circle.
        if (!ml->isPaused && ml->scrUnit) v.lstMissionCentres.push_back(ml->vecPos);
        if (ml->isShowRange && !ml->isHiddenOnMiniMaps && ml->ccvRadius > 0)
            v.lstMissionCircles.push_back({ml->vecPos, static_cast<float>(ml->ccvRadius)});
    }
    const User* user = AppCore::theUser;
    const int idx = user ? user->ccvDisPropRevivePointIndex : 0;
    for (const auto& rp : d->lstDisPropRevivePoints) {
        // The point is matched by its id, not by its place in the list. Without a match
        // hasRevivePoint stays false, and vecRevivePoint must not be used.
        if (rp && rp->ccvPointId == idx) {
            v.vecRevivePoint = rp->vecPos;
            v.hasRevivePoint = true;
        }
    }
}

void ReadMatches(BotView& v) {
    const PrsCore_MatchEnergy* matches = AppCore::thePC_MatchEnergy;
    if (!matches || !v.hasCar) return;
    for (const auto& [id, m] : matches->dictMatchEnergies) {
        if (!m || m->ccvMatchStatus != MatchStatus::READY_TO_START) continue;
        const MbvRoadSign* sign = m->scrRoadSign1.get();
        if (!sign || !m->theDisPropMatchEnergy) continue;
        // Compared with the maximum health, not the current one, so damage does not rule a match
        // out: a car with a maximum of 1000 qualifies for a requirement of 1000 but not for 1200.
        if (m->theDisPropMatchEnergy->reqHealthMax > v.ccvHealthMax) continue;
        v.lstReadyMatches.push_back(sign->transform().position());
    }
}

}  // namespace

BotView BotSenses::Read(float prmFrameTime) {
    BotView v;
    v.ccvFrameTime = prmFrameTime;
    v.isInArea = AppCore::ccvSceneType == SceneType::AREA && AppCore::crArea.get() != nullptr;
    // Outside a running area the view holds only the frame time; callers must check isInArea
    // before relying on the rest.
    if (!v.isInArea) return v;
    v.ccvGameSecond = AppCore::getSecond();
    v.isPaused = AppCore::thePC_GamePauser && AppCore::thePC_GamePauser->IsGamePaused();
    v.ccvFightResult = AppCore::thePC_ScnArea ? AppCore::thePC_ScnArea->ccvFightResult : 0;
    ReadPanels(v);
    // Must run before ReadUnits and ReadMatches: without the car's data no unit would be in sight
    // and no match would be listed.
    ReadCar(v);
    ReadUnits(v);
    ReadDistrict(v);
    ReadMatches(v);
    return v;
}

}  // namespace ih
