/*
 * Runs one match in a loop around a centre point. Its signs, building and units are made from a
 * settings object, which must be set before any of them is generated or the status changes.
 * SetMatchStatus drives the rest: for each known state it passes the status to the building,
 * switches the signs and does that state's work, and the ended state steps back to waiting by
 * itself. Signs and building are held weakly and checked at use, so the states still run without
 * them.
 */
#include "game/events/MatchEnergy.h"

#include <algorithm>
#include <string>

#include "engine/render/font.h"
#include "game/core/AppCore.h"
#include "game/core/AreaEvents.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/User.h"
#include "game/districts/DisPropMatchEnergy.h"
#include "game/lang/MbvLangFollower.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/rules/FontPaths.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvBuilding.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/MbvRoadSign.h"
#include "game/world/PrsCore_RoadSigns.h"

namespace ih {

namespace {

// glm's constructor takes w first, so this is no rotation.
const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Without a language core the result is an empty string, which leaves a sign blank.
std::string sentence(const char* prmCode) {
    return AppCore::thePC_Lang ? AppCore::thePC_Lang->GetSent(prmCode) : std::string();
}

// The sign's own position is an offset from prmCentre. Returns nullptr when no sign was made,
// which the callers store as it is.
MbvRoadSign* genSign(const DisPropRoadSign& r, const glm::vec3& prmCentre,
                     const std::string& prmText) {
    MbvRoadSign* sign = AppCore::thePC_RoadSigns->Gen_RoadSign(
        r.ccvRoadSignTypeId, r.ccvRoadSignKindId, r.ccvRoadSignHeadType, prmCentre + r.vecPos,
        r.ccvRotY, r.ccvRotZHead, r.ccvScaleValue, r.ccvPosY);
    if (!sign) return nullptr;
    sign->AddText({0.0f, 4.0f, 0.5f}, glm::vec3(0.4f), glm::vec4(1.0f), FontPaths::kTahomaBold, 14,
                  eng::HorizontalAlign::Center, eng::TextAlign::MiddleCenter, prmText);
    return sign;
}

}  // namespace

int MatchEnergy::Get_Id() const {
    return theDisPropMatchEnergy ? theDisPropMatchEnergy->ccvDisPropMatchEnergyId : 0;
}

void MatchEnergy::InitTimes(int64_t prmTmcMatchStart, int64_t prmTmcMatchEnd) {
    tmcMatchStart = prmTmcMatchStart;
    // Keeps end minus start from being negative: start 500 with end 420 is stored as 500 and 500.
    tmcMatchEnd = std::max(prmTmcMatchEnd, prmTmcMatchStart);
}

void MatchEnergy::ShowSign(MbvRoadSign* prmSign, bool prmIsShown) {
    if (!prmSign) return;
    prmSign->gameObject().setActive(prmIsShown);
    if (eng::GameObject* shadow = prmSign->theLowPoly.goShadow.get()) shadow->setActive(prmIsShown);
}

// Call this before SetMatchStatus: it ends by hiding both signs, so a later call would also hide
// the one the status had shown.
void MatchEnergy::Gen_RoadSigns() {
    const DisPropMatchEnergy& d = *theDisPropMatchEnergy;
    if (d.theDisPropRoadSign1) scrRoadSign1 = genSign(*d.theDisPropRoadSign1, d.vecPos, "");
    if (d.theDisPropRoadSign2) {
        scrRoadSign2 = genSign(*d.theDisPropRoadSign2, d.vecPos, "");
        // Its words stay the same for good: they follow a language switch at once (sign 1's
        // countdown is written again every second).
        if (MbvRoadSign* sign = scrRoadSign2.get())
            MbvLangFollower::Follow(sign->gameObject(), [](eng::GameObject& prmSign) {
                // The sign is looked up from the object handed in, so the callback keeps no
                // pointer to this match or to the sign.
                if (auto* s = prmSign.getComponent<MbvRoadSign>())
                    s->SetText(sentence("MATCH_ENERGY_SIGNTXT2"));
            });
    }
    ShowSign(scrRoadSign1.get(), false);
    ShowSign(scrRoadSign2.get(), false);
}

// Without unit settings nothing changes and scrBuilding keeps what it had. Otherwise the new
// building replaces the old handle; the old building itself is not destroyed here.
void MatchEnergy::Gen_Building() {
    const DisPropMatchEnergy& d = *theDisPropMatchEnergy;
    if (!d.theDisPropUnit) return;
    const DisPropUnit& u = *d.theDisPropUnit;
    MbvUnit* unit =
        AppCore::thePC_Units->Gen_Unit(u.ccvUnitKindDetail, Lib_Tools::get_Default_Enemy_RaceId(),
                                       false, d.vecPos + u.vecPos, u.quaRot, 0, 0, 0, false, false);
    auto* building = dynamic_cast<MbvBuilding*>(unit);
    if (!building) {
        // The configured kind made a unit that is not a building. It is removed again, so that no
        // stray unit stays at the centre.
        if (unit) AppCore::thePC_Units->Destroy_Unit(&unit->gameObject());
        scrBuilding.reset();
        return;
    }
    scrBuilding = building;
    building->bhpEnergy.ccvMatchType = d.ccvMatchType;
    // shared_from_this needs this match to be owned by a shared_ptr already, so this cannot run
    // from the constructor or on a match held by value.
    building->bhpEnergy.theMatchEnergy = shared_from_this();
}

void MatchEnergy::SetTextCountDown(int64_t prmDifSec) {
    MbvRoadSign* sign = scrRoadSign1.get();
    if (!sign) return;
    std::string text = sentence("MATCH_ENERGY_SIGNTXT1");
    // Only the first placeholder is replaced, and 3 is its length: "Ready in {0} s" with 45
    // becomes "Ready in 45 s". A sentence without it is shown unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(prmDifSec));
    sign->SetText(text);
}

void MatchEnergy::GenUnits() {
    const DisPropMatchEnergy& d = *theDisPropMatchEnergy;
    // Counts add up over the items: 3 of one kind and 2 of another make five calls, and a count of
    // zero or less makes none. Each call gets the centre itself as its position.
    for (const MatchUnitItem& item : d.lstMatchUnitItems)
        for (int i = 0; i < item.ccvCount; ++i)
            AppCore::thePC_Units->Gen_Unit(item.ccvUnitKindDetail,
                                           Lib_Tools::get_Default_Enemy_RaceId(), true, d.vecPos,
                                           kIdentity, 0, 0, 0, false, false);
}

// The status is stored before the work of the state begins. A value outside the four cases is
// stored too, but changes nothing else.
void MatchEnergy::SetMatchStatus(int prmMatchStatus) {
    ccvMatchStatus = prmMatchStatus;
    const DisPropMatchEnergy& d = *theDisPropMatchEnergy;
    MbvBuilding* capsule = scrBuilding.get();
    switch (prmMatchStatus) {
        case MatchStatus::WAITING_FOR_READY:
            // The wait is measured from this mark, so it is set again on every entry.
            tmcMatchEnd = AppCore::getSecond();
            if (capsule) capsule->bhpEnergy.SetMatchStatus(prmMatchStatus);
            ShowSign(scrRoadSign1.get(), true);
            ShowSign(scrRoadSign2.get(), false);
            // The whole wait is on the sign from its first moment.
            SetTextCountDown(d.invMatch);
            break;
        case MatchStatus::READY_TO_START:
            if (capsule) capsule->bhpEnergy.SetMatchStatus(prmMatchStatus);
            ShowSign(scrRoadSign1.get(), false);
            ShowSign(scrRoadSign2.get(), true);
            // Published after the signs are switched; the capsule handed to the observers can be
            // nullptr.
            AreaEvents::Publish(
                [this, capsule](AreaObserver& o) { o.OnMatchReady(*this, capsule); });
            break;
        case MatchStatus::STARTTED:
            tmcMatchStart = AppCore::getSecond();
            if (capsule) capsule->bhpEnergy.SetMatchStatus(prmMatchStatus);
            ShowSign(scrRoadSign1.get(), false);
            ShowSign(scrRoadSign2.get(), false);
            // The player is moved only while the user is focused. The start spot is relative to
            // the centre: centre (100, 0, 50) with offset (0, 0, -20) gives (100, 0, 30).
            if (User* user = AppCore::theUser; user && user->isFocused())
                PrsCore_ScnArea::SetUnitPos(user->scrVehicle.get(), d.vecPos + d.vecPosPlayerStart,
                                            d.valPlayerRotY);
            GenUnits();
            break;
        case MatchStatus::ENDED:
            ++ccvEndCount;
            if (capsule) capsule->bhpEnergy.SetMatchStatus(prmMatchStatus);
            if (AppCore::theUser) AppCore::theUser->EarnPrice(d.thePrice);
            // The new building must exist before the nested call below, which reads scrBuilding
            // afresh and gives it the waiting status; the local capsule still points to the old
            // one.
            Gen_Building();
            SetMatchStatus(MatchStatus::WAITING_FOR_READY);
            // Observers are told last, so they find the match already waiting again, with its new
            // building in place.
            AreaEvents::Publish([this](AreaObserver& o) { o.OnMatchEnded(*this); });
            break;
        default:
            break;
    }
}

}  // namespace ih
