/*
 * Passes what happens in the area on to the interface: the two minimaps, the unit cards, the logs
 * and the dialogs. Handlers fetch scrRoot and the wanted part anew on each call and skip the work
 * when either is none, so events may arrive before the interface exists or after it has gone.
 * Indicators must be found again when their subject ends: those of a match are kept in
 * dictMatchIndicators under its id, those of a patrol on the patrol itself.
 */
#include "game/ui/UiAreaEvents.h"

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/districts/DisPropPatrol.h"
#include "game/districts/DisPropPortal.h"
#include "game/events/MatchEnergy.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "game/ui/Mbv_Ui_HitEdge.h"
#include "game/ui/Mbv_Ui_HitValue.h"
#include "game/ui/Mbv_Ui_Log_MyCar.h"
#include "game/ui/Mbv_Ui_Log_Vehicle.h"
#include "game/ui/Mbv_Ui_MatchNotifier.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapIndicator.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/Mbv_Ui_PlayerConsole.h"
#include "game/ui/Mbv_Ui_PlayerPrice.h"
#include "game/ui/Mbv_Ui_Portal.h"
#include "game/ui/Mbv_Ui_SceneInfo.h"
#include "game/ui/Mbv_Ui_UnitInfo.h"
#include "game/ui/Mbv_Ui_UnitValue.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvUnit.h"
#include "game/units/MbvVehicle.h"

namespace ih {

namespace {

// Accepts a null root and then returns null, so handlers can pass scrRoot.get() without testing it
// first.
Mbv_Ui_MiniMap* smallMap(const MbvUi_ScnArea* prmRoot) {
    return prmRoot ? prmRoot->scr_Ui_MiniMap_Small.get() : nullptr;
}

Mbv_Ui_MiniMap* bigMap(const MbvUi_ScnArea* prmRoot) {
    return prmRoot ? prmRoot->scr_Ui_MiniMap_Big.get() : nullptr;
}

// fn on the small map, then on the big one (each only where it exists).
template <class Fn>
void eachMap(const MbvUi_ScnArea* prmRoot, Fn&& fn) {
    if (Mbv_Ui_MiniMap* m = smallMap(prmRoot)) fn(*m);
    if (Mbv_Ui_MiniMap* m = bigMap(prmRoot)) fn(*m);
}

}  // namespace

void UiAreaEvents::OnAreaStarting() {
    // Runs ahead of OnAreaStarted, which configures and fills the interface initialised here.
    if (MbvUi_ScnArea* root = scrRoot.get()) root->InitComp();
}

void UiAreaEvents::OnAreaStarted() {
    // The player's price panel and the two minimaps, then the goal card (which counts the
    // deciding units).
    MbvUi_ScnArea* root = scrRoot.get();
    if (!root) return;
    // Without a user the price panel is refreshed for race id 0.
    root->RefreshPlayerPrice(AppCore::theUser ? AppCore::theUser->RaceId : 0);
    root->ConfigMiniMaps();
    root->ShowGoalCard();
}

void UiAreaEvents::OnMapsSecond() {
    if (MbvUi_ScnArea* root = scrRoot.get()) root->Refresh_MiniMaps();
}

void UiAreaEvents::OnSceneSecond(int64_t prmSecond, int prmFps) {
    MbvUi_ScnArea* root = scrRoot.get();
    // One test covers both cases, a missing root and a missing panel; other handlers below use the
    // same form.
    if (Mbv_Ui_SceneInfo* info = root ? root->scr_Ui_SceneInfo.get() : nullptr) {
        info->SetSecond(prmSecond);
        info->SetFps(std::to_string(prmFps));
    }
}

void UiAreaEvents::OnFightResultDue(int prmFightResult) {
    MbvUi_ScnArea* root = scrRoot.get();
    if (Mbv_Ui_FightResult* dialog = root ? root->scr_Ui_FightResult.get() : nullptr)
        dialog->ShowComp(prmFightResult);
}

void UiAreaEvents::OnUnitAdded(MbvUnit& prmUnit) {
    eachMap(scrRoot.get(), [&](Mbv_Ui_MiniMap& m) { m.Add_Unit(&prmUnit); });
}

void UiAreaEvents::OnUnitChanged(MbvUnit& prmUnit) {
    eachMap(scrRoot.get(), [&](Mbv_Ui_MiniMap& m) { m.Change_Unit(&prmUnit); });
}

// Shows a hit in up to three ways: the screen edge, a floating number and a unit card. For
// example, a hit of 40 by the player that destroys an enemy floats 40 over it, shows it on the
// enemy card and then hides that card again. A hit between two other units shows nothing, but if
// it destroys its target the enemy card may still have to go.
void UiAreaEvents::OnUnitHit(const UnitHit& prmHit) {
    MbvUi_ScnArea* root = scrRoot.get();
    // The code below dereferences both the root and the unit.
    if (!root || !prmHit.scrUnit) return;
    if (prmHit.isOnPlayer) Mbv_Ui_HitEdge::Flash();
    // What the player's own hit took, floating over the unit.
    if (prmHit.isByPlayer && !prmHit.isOnPlayer && prmHit.ccvDamage > 0)
        Mbv_Ui_HitValue::Show(root->gameObject(), *prmHit.scrUnit, prmHit.ccvDamage);
    // The enemy's card for a hit by the player, the player's own for a hit on the player; the
    // card showing a destroyed unit goes.
    Mbv_Ui_UnitInfo* card = nullptr;
    // The order matters: a hit by the player is tested first, so it picks the enemy card whatever
    // isOnPlayer says.
    if (prmHit.isByPlayer)
        card = root->scr_Ui_UnitInfo_Enemy.get();
    else if (prmHit.isOnPlayer)
        card = root->scr_Ui_UnitInfo_My.get();
    if (card) card->ShowComp(&prmHit.scrUnit->gameObject());
    if (!prmHit.isDestroyed) return;
    // Chosen by who was hit and not by who fired, because a unit on the enemy card can also be
    // destroyed by someone other than the player.
    Mbv_Ui_UnitInfo* shown =
        prmHit.isOnPlayer ? root->scr_Ui_UnitInfo_My.get() : root->scr_Ui_UnitInfo_Enemy.get();
    // A card that has moved on to another living unit stays up. One whose unit no longer exists is
    // hidden too, as it has nothing left to show.
    if (shown && (!shown->scrUnit.get() || shown->scrUnit.get() == prmHit.scrUnit))
        shown->HideComp();
}

void UiAreaEvents::OnUnitDestroyed(MbvUnit& prmUnit) {
    eachMap(scrRoot.get(), [&](Mbv_Ui_MiniMap& m) { m.Destroy_Unit(&prmUnit); });
}

void UiAreaEvents::OnVolleyShot(MbvGun&) {
    // The gun is left unnamed because the log gets the same text for every volley.
    MbvUi_ScnArea* root = scrRoot.get();
    if (Mbv_Ui_Log_Vehicle* log = root ? root->scr_Ui_Log_Vehicle.get() : nullptr)
        log->SetFireCount("A");
}

void UiAreaEvents::OnDriveLogged(MbvVehicle& prmVehicle) {
    MbvUi_ScnArea* root = scrRoot.get();
    // The vehicle supplies these values as ready text, so they are passed on without formatting.
    if (Mbv_Ui_Log_MyCar* log = root ? root->scr_Ui_Log_MyCar.get() : nullptr) {
        log->SetRpm(prmVehicle.strLog_Rpm);
        log->SetBrake(prmVehicle.strLog_Break);
        log->SetTorque(prmVehicle.strLog_Torque);
    }
}

void UiAreaEvents::OnWallsBuilt() {
    eachMap(scrRoot.get(), [](Mbv_Ui_MiniMap& m) { m.MergeWalls(); });
}

void UiAreaEvents::OnRoadsBuilt() {
    eachMap(scrRoot.get(), [](Mbv_Ui_MiniMap& m) { m.MergeRoads(); });
}

void UiAreaEvents::OnPortalsBuilt() {
    eachMap(scrRoot.get(), [](Mbv_Ui_MiniMap& m) { m.MergePortalInfos(); });
}

void UiAreaEvents::OnPortalActivated(DisPropPortal& prmPortal) {
    // The big and then the small minimap redraw the portal's marker as active.
    if (Mbv_Ui_MiniMap* m = bigMap(scrRoot.get())) m->Set_PortalInfo(prmPortal);
    if (Mbv_Ui_MiniMap* m = smallMap(scrRoot.get())) m->Set_PortalInfo(prmPortal);
}

void UiAreaEvents::OnPortalEntered(DisPropPortal& prmPortal) {
    MbvUi_ScnArea* root = scrRoot.get();
    Mbv_Ui_Portal* dialog = root ? root->scr_Ui_Portal.get() : nullptr;
    // While the dialog is open it keeps the portal it was opened for; entering a portal again, or
    // another one, does not restart it.
    if (dialog && !dialog->isVisible()) dialog->ShowComp(prmPortal);
}

// Adds the match's indicator to each existing map and remembers both under the match id for
// OnMatchEnded. The capsule is handed on as a pointer.
void UiAreaEvents::OnMatchReady(MatchEnergy& prmMatch, MbvBuilding* prmCapsule) {
    // Without this record there is nothing to build an indicator from, and no entry is made
    // either.
    if (!prmMatch.theDisPropMatchEnergy) return;
    // The names bind to the two halves of the stored entry, small first, so the assignments below
    // write straight into the dictionary. The entry is created even when neither map exists.
    auto& [small, big] = dictMatchIndicators[prmMatch.Get_Id()];
    if (Mbv_Ui_MiniMap* map = bigMap(scrRoot.get()))
        big = map->Add_Indicator_MathchEnergy(*prmMatch.theDisPropMatchEnergy, prmCapsule);
    if (Mbv_Ui_MiniMap* map = smallMap(scrRoot.get()))
        small = map->Add_Indicator_MathchEnergy(*prmMatch.theDisPropMatchEnergy, prmCapsule);
}

// Counterpart of OnMatchReady: takes the remembered indicators off their maps and drops the entry.
void UiAreaEvents::OnMatchEnded(MatchEnergy& prmMatch) {
    auto it = dictMatchIndicators.find(prmMatch.Get_Id());
    // Covers a match that never got an entry as well as a second call for the same match.
    if (it == dictMatchIndicators.end()) return;
    // The indicators leave the small and the big minimap.
    if (Mbv_Ui_MiniMapIndicator* ind = it->second.first.get())
        if (Mbv_Ui_MiniMap* m = smallMap(scrRoot.get())) m->Destroy_Indicator_By_Name(ind->ccvName);
    // The second half belongs to the big map. The handle can be empty, either because that map was
    // missing when the match became ready or because the indicator is already gone.
    if (Mbv_Ui_MiniMapIndicator* ind = it->second.second.get())
        if (Mbv_Ui_MiniMap* m = bigMap(scrRoot.get())) m->Destroy_Indicator_By_Name(ind->ccvName);
    // Erased last, since the iterator is still needed for the two lookups above.
    dictMatchIndicators.erase(it);
}

void UiAreaEvents::OnMatchOffered(MatchEnergy& prmMatch) {
    MbvUi_ScnArea* root = scrRoot.get();
    if (Mbv_Ui_MatchNotifier* n = root ? root->scr_Ui_MatchNotifier.get() : nullptr)
        n->ShowComp(prmMatch);
}

void UiAreaEvents::OnNoMatchOffered() {
    MbvUi_ScnArea* root = scrRoot.get();
    if (Mbv_Ui_MatchNotifier* n = root ? root->scr_Ui_MatchNotifier.get() : nullptr) n->HideComp();
}

void UiAreaEvents::OnMissionInfoChanged(DisPropMissionLine& prmLine) {
    // Shown on the big map first, hidden on the small one first.
    Mbv_Ui_MiniMapItem* small = prmLine.scr_Ui_MiniMapItem_Small.get();
    // Both items are held by the line itself, so this handler needs neither scrRoot nor the maps.
    Mbv_Ui_MiniMapItem* big = prmLine.scr_Ui_MiniMapItem_Big.get();
    // An empty text is the signal to hide; any other text is shown and replaces the need for a
    // separate flag.
    if (prmLine.strMiniMapInfo.empty()) {
        if (small) small->HideInfo();
        if (big) big->HideInfo();
        return;
    }
    if (big) big->ShowInfo(prmLine.strMiniMapInfo);
    if (small) small->ShowInfo(prmLine.strMiniMapInfo);
}

void UiAreaEvents::OnMissionLineHidden(DisPropMissionLine& prmLine) {
    // Each map has to receive its own item, the small one here and the big one below.
    if (Mbv_Ui_MiniMap* m = smallMap(scrRoot.get()))
        m->HideMisisonLine(prmLine.scr_Ui_MiniMapItem_Small.get());
    if (Mbv_Ui_MiniMap* m = bigMap(scrRoot.get()))
        m->HideMisisonLine(prmLine.scr_Ui_MiniMapItem_Big.get());
}

void UiAreaEvents::OnPatrolStarted(DisPropPatrol& prmPatrol) {
    // The small and then the big minimap give the live vehicle its patrol indicator.
    if (Mbv_Ui_MiniMap* m = smallMap(scrRoot.get()))
        prmPatrol.scr_Ui_MiniMapIndicator_Small = m->Add_Indicator_Patrol(prmPatrol);
    // The handle is stored on the patrol so that OnPatrolDestroyed can find it; if the map is
    // missing, the handle stays as it was.
    if (Mbv_Ui_MiniMap* m = bigMap(scrRoot.get()))
        prmPatrol.scr_Ui_MiniMapIndicator_Big = m->Add_Indicator_Patrol(prmPatrol);
}

void UiAreaEvents::OnPatrolDestroyed(DisPropPatrol& prmPatrol) {
    // The patrol's indicators leave the small and the big minimap.
    if (Mbv_Ui_MiniMapIndicator* ind = prmPatrol.scr_Ui_MiniMapIndicator_Small.get())
        if (Mbv_Ui_MiniMap* m = smallMap(scrRoot.get())) m->Destroy_Indicator_By_Name(ind->ccvName);
    if (Mbv_Ui_MiniMapIndicator* ind = prmPatrol.scr_Ui_MiniMapIndicator_Big.get())
        if (Mbv_Ui_MiniMap* m = bigMap(scrRoot.get())) m->Destroy_Indicator_By_Name(ind->ccvName);
    // Cleared whether or not a map was there, and only after the names have been read. A repeated
    // call then finds no indicator to remove.
    prmPatrol.scr_Ui_MiniMapIndicator_Small.reset();
    prmPatrol.scr_Ui_MiniMapIndicator_Big.reset();
}

void UiAreaEvents::OnPlayerFocused(eng::GameObject& goUnit) {
    // The maps centre on the vehicle, the console's buttons show its guns, and the player's
    // card shows it.
    eachMap(scrRoot.get(), [&](Mbv_Ui_MiniMap& m) { m.FocusToVehicle(&goUnit); });
    // Tested only now because eachMap copes with a missing root by itself, while the console and
    // the card are reached through it.
    MbvUi_ScnArea* root = scrRoot.get();
    if (!root) return;
    if (Mbv_Ui_PlayerConsole* console = root->scr_Ui_PlayerConsole.get())
        console->FocusToVehicle(&goUnit);
    if (Mbv_Ui_UnitInfo* card = root->scr_Ui_UnitInfo_My.get()) card->ShowComp(&goUnit);
}

void UiAreaEvents::OnPlayerVehicleChanged(MbvVehicle& prmVehicle) {
    MbvUi_ScnArea* root = scrRoot.get();
    // Shows the vehicle on the player's card only; unlike OnPlayerFocused it leaves the maps and
    // the console alone.
    if (Mbv_Ui_UnitInfo* card = root ? root->scr_Ui_UnitInfo_My.get() : nullptr)
        card->ShowComp(&prmVehicle.gameObject());
}

void UiAreaEvents::OnPlayerPriceEarned(int prmRaceId, const Price& prmEarned) {
    MbvUi_ScnArea* root = scrRoot.get();
    if (!root) return;
    // The refresh comes before the sparkle, and the panel is looked up only afterwards, so the
    // effect plays on the panel the root holds by then.
    root->RefreshPlayerPrice(prmRaceId);
    if (Mbv_Ui_PlayerPrice* p = root->scr_Ui_PlayerPrice.get()) p->SparkleEarnedValues(prmEarned);
}

void UiAreaEvents::OnPlayerHealthSparkle(const HealthSparkle& s) {
    MbvUi_ScnArea* root = scrRoot.get();
    Mbv_Ui_UnitInfo* card = root ? root->scr_Ui_UnitInfo_My.get() : nullptr;
    if (!card) return;
    // Only HEALTHMAX goes to the maximum health line; any other value type falls to the health
    // line.
    Mbv_Ui_UnitValue* line = s.ccvUnitValueType == UnitValueType::HEALTHMAX
                                 ? card->scr_Ui_UnitValue_HealthMax.get()
                                 : card->scr_Ui_UnitValue_Health.get();
    if (!line) return;
    // The effect is created through the root but is given the line's object, so both the card and
    // its line must exist by this point.
    root->Add_SparkleEarnValue(&line->gameObject(), s.ccvScale, s.ccvSparkleEarnValueType, 0,
                               s.ccvValue, s.vecPos, s.vecTarget.x, s.vecTarget.y, s.spdMove);
}

void UiAreaEvents::OnPlayerAmmoChanged(int prmSlot, int prmAdded) {
    // The slot number and the added amount go to the console unchanged; no range is checked here.
    MbvUi_ScnArea* root = scrRoot.get();
    if (Mbv_Ui_PlayerConsole* c = root ? root->scr_Ui_PlayerConsole.get() : nullptr)
        c->ShowSlot(prmSlot, prmAdded);
}

}  // namespace ih
