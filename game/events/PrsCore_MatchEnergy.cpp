/*
 * Moves the area's matches from waiting to ready and tells the observers whether one is on offer
 * to the player. A reset builds the matches with their signs and buildings, applies saved times
 * and checks once; the timer then repeats that check. Check_AllMatches and Check_Match share
 * isShowNotifier: the first clears it, the second sets it for a ready match near the player, and
 * its final value decides whether OnNoMatchOffered goes out.
 */
#include "game/events/PrsCore_MatchEnergy.h"

#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/events/MatchEnergy.h"
#include "game/persistence/PrefCodec_MatchEnergies.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvVehicle.h"
#include "game/world/MbvRoadSign.h"

namespace ih {

void PrsCore_MatchEnergy::ResetComp(int) {
    dictMatchEnergies.clear();
    tmcCheckMathes = 0;
    // Building comes before restoring, since saved records are matched against the map filled
    // here, and the check comes last so that it works with the restored times.
    Gen_By_DisPropMatchEnergies();
    if (AppCore::thePC_ScnArea->ccvIsLoadFromPlayerPrefs) ResetComp_For_PlayerPrefs();
    Check_AllMatches();
}

void PrsCore_MatchEnergy::Gen_By_DisPropMatchEnergies() {
    const District* dis = AppCore::thePC_ScnArea->theDistrict.get();
    if (!dis) return;
    for (const auto& d : dis->lstDisPropMatchEnergys)
        if (d) Gen_MatchEnergy(d);
}

void PrsCore_MatchEnergy::Gen_MatchEnergy(
    const std::shared_ptr<DisPropMatchEnergy>& prmDisPropMatchEnergy) {
    auto match = std::make_shared<MatchEnergy>(prmDisPropMatchEnergy);
    match->Gen_RoadSigns();
    match->Gen_Building();
    dictMatchEnergies[match->Get_Id()] = match;
}

void PrsCore_MatchEnergy::ResetComp_For_PlayerPrefs() {
    const PrefItemStr* item =
        AppCore::thePC_PlayerPrefs->Get_PreItemStr(PlayerPrefKey::LAVMatchEnergies);
    if (!item) return;
    for (const MatchEnergyRecord& r : PrefCodec_MatchEnergies::Decode(item->curValue))
        if (MatchEnergy* match = Get_MatchEnergy(r.ccvDisPropMatchEnergyId))
            match->InitTimes(r.tmcMatchStart, r.tmcMatchEnd);
}

MatchEnergy* PrsCore_MatchEnergy::Get_MatchEnergy(int prmDisPropMatchEnergyId) {
    auto it = dictMatchEnergies.find(prmDisPropMatchEnergyId);
    return it == dictMatchEnergies.end() ? nullptr : it->second.get();
}

void PrsCore_MatchEnergy::timerCheck_OneSec() {
    const bool firstAtTwo = AppCore::getSecond() == 2 && tmcCheckMathes == 0;
    if (AppCore::getSecondDif(tmcCheckMathes) < 1 && !firstAtTwo) return;
    Check_AllMatches();
    tmcCheckMathes = AppCore::getSecond();
}

void PrsCore_MatchEnergy::Check_AllMatches() {
    // Cleared once for the whole pass, not per match: a single offered match is enough to hold
    // back OnNoMatchOffered, whatever the others do.
    isShowNotifier = false;
    for (auto& [id, match] : dictMatchEnergies)
        if (match) Check_Match(*match);
    if (!isShowNotifier) AreaEvents::Publish([](AreaObserver& o) { o.OnNoMatchOffered(); });
}

void PrsCore_MatchEnergy::Check_Match(MatchEnergy& prmMatchEnergy) {
    const int64_t now = AppCore::getSecond();
    switch (prmMatchEnergy.ccvMatchStatus) {
        // The switch runs one case per check, so a new match starts waiting at one check and is
        // tested for readiness at a later one.
        case MatchStatus::NONE:
            prmMatchEnergy.SetMatchStatus(MatchStatus::WAITING_FOR_READY);
            break;
        case MatchStatus::WAITING_FOR_READY: {
            // With invMatch 120 and tmcMatchEnd 300, second 350 leaves 120 - 50 = 70, and at
            // second 420 the rest is 0 and the match becomes ready.
            const int64_t remaining =
                prmMatchEnergy.theDisPropMatchEnergy->invMatch - (now - prmMatchEnergy.tmcMatchEnd);
            // A start time of 0 skips the wait, so such a match is ready at the first waiting
            // check after the clock has left 0.
            if (now <= 0 || (remaining > 0 && prmMatchEnergy.tmcMatchStart != 0))
                prmMatchEnergy.SetTextCountDown(remaining);
            else
                prmMatchEnergy.SetMatchStatus(MatchStatus::READY_TO_START);
            break;
        }
        case MatchStatus::READY_TO_START: {
            const User* user = AppCore::theUser;
            const MbvRoadSign* sign = prmMatchEnergy.scrRoadSign1.get();
            // The vehicle is used below without a test of its own, so the focus test has to stay
            // ahead of it.
            if (!user || !user->isFocused() || !sign) break;
            if (Lib_Tools::get_Distance(user->scrVehicle->transform().position(),
                                        sign->transform().position()) < ccvNotifierRadius) {
                AreaEvents::Publish(
                    [&prmMatchEnergy](AreaObserver& o) { o.OnMatchOffered(prmMatchEnergy); });
                isShowNotifier = true;
            }
            break;
        }
        default:
            break;
    }
}

std::vector<MatchEnergyRecord> PrsCore_MatchEnergy::Get_MatchRecords() {
    std::vector<MatchEnergyRecord> out;
    for (const auto& [id, match] : dictMatchEnergies)
        if (match) out.push_back(MatchEnergyRecord{id, match->tmcMatchStart, match->tmcMatchEnd});
    return out;
}

int PrsCore_MatchEnergy::Get_EndedMatchCount() const {
    int n = 0;
    // Counts matches, not endings: a match with ccvEndCount 3 adds 1.
    for (const auto& [id, match] : dictMatchEnergies)
        if (match && match->ccvEndCount > 0) ++n;
    return n;
}

}  // namespace ih
