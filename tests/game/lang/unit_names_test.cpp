// Every unit a district can create has a name on its unit card, in English and in Turkish:
// the units of both races, of their mission lines and packs, the capsules and guards of the
// energy matches, the car services and their gifts, the patrols and the portals.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/DisPropGiftEvent.h"
#include "game/districts/DisPropMatchEnergy.h"
#include "game/districts/DisPropMissionLine.h"
#include "game/districts/DisPropMissionPoint.h"
#include "game/districts/DisPropPack.h"
#include "game/districts/DisPropPatrol.h"
#include "game/districts/DisPropPortal.h"
#include "game/districts/DisPropRace.h"
#include "game/districts/DisPropUnit.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "tests/game_test.h"

namespace ih {
namespace {

void addRace(const DisPropRace& prmRace, std::set<int>& prmKinds) {
    for (const auto& u : prmRace.lstDisPropUnits)
        if (u) prmKinds.insert(u->ccvUnitKindDetail);
    for (const auto& line : prmRace.lstDisPropMissionLines) {
        if (!line) continue;
        prmKinds.insert(line->ccvUnitKindDetail);
        for (const auto& p : line->lstDisPropMissionPoints)
            if (p) prmKinds.insert(p->ccvUnitKindDetail);
    }
    for (const auto& pack : prmRace.lstDisPropPacks)
        if (pack) prmKinds.insert(pack->ccvUnitKindDetail);
}

// Every unit model the district's content names.
std::set<int> unitKindsOf(const District& prmDistrict) {
    std::set<int> kinds;
    addRace(prmDistrict.myDisPropRace, kinds);
    addRace(prmDistrict.enDisPropRace, kinds);
    for (const auto& m : prmDistrict.lstDisPropMatchEnergys) {
        if (!m) continue;
        if (m->theDisPropUnit) kinds.insert(m->theDisPropUnit->ccvUnitKindDetail);
        for (const MatchUnitItem& item : m->lstMatchUnitItems) kinds.insert(item.ccvUnitKindDetail);
    }
    for (const auto& g : prmDistrict.lstDisPropGiftEvents) {
        if (!g) continue;
        if (g->theDisPropBuilding) kinds.insert(g->theDisPropBuilding->ccvUnitKindDetail);
        for (const GiftEventItem& item : g->lstGiftEventItems) kinds.insert(item.ccvUnitKindDetail);
    }
    for (const auto& p : prmDistrict.lstDisPropPatrols)
        if (p) kinds.insert(p->ccvUnitKindDetailId);
    for (const auto& p : prmDistrict.lstDisPropPortals)
        if (p) kinds.insert(p->ccvUnitKindDetailId);
    kinds.erase(UnitKindDetail::NONE);
    return kinds;
}

class UnitNames : public ihtest::GameTest {};

TEST_F(UnitNames, EveryUnitADistrictCreatesHasACardNameInBothLanguages) {
    AppCore::thePC_Lang->InitComp();
    AppCore::thePC_PlayerPrefs->InitComp();
    User user(2);
    AppCore::theUser = &user;
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    AppCore::theUser = nullptr;
    std::set<int> all;
    for (int id : PrsCore_Districts::AllDistrictIds()) {
        const auto district = AppCore::thePC_Districts->Get_District(id);
        ASSERT_TRUE(district) << id;
        for (int kind : unitKindsOf(*district)) {
            all.insert(kind);
            const std::string code = "UNIT_KIND_DETAIL_NM_" + std::to_string(kind);
            for (int lang : {LangType::ENGLISH, LangType::TURKISH})
                EXPECT_NE(AppCore::thePC_Lang->GetSent(code, lang), "")
                    << "district " << id << ", unit model " << kind << ", language " << lang;
        }
    }
    // The walk reaches the units named on no list of a race: the gifts and the patrol drone.
    EXPECT_TRUE(all.contains(UnitKindDetail::GIFTUNIT_01));
    EXPECT_TRUE(all.contains(UnitKindDetail::DRONE_01));
    EXPECT_TRUE(all.contains(UnitKindDetail::CARSERVICE_01));
}

}  // namespace
}  // namespace ih
