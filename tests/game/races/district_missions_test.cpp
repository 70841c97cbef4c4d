// District 1 played headless through the frame driver with the player's car put inside the
// hive's line: the enemy reinforces the garrison and its vehicles close in on the player.

#include <map>

#include "../units/DistrictRun.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/races/PrsCore_Races.h"
#include "game/races/Race.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace {

TEST(DistrictMissions, TheHiveIsReinforcedAndItsVehiclesCloseInOnAPlayerInsideItsLine) {
    unittest::DistrictRun run("ironhive_district_missions_test", 1, "");
    eng::FrameDriver& frames = run.frames;
    const float dt = 0.1f;
    ASSERT_TRUE(run.reachArea(dt));
    run.layFloor();

    auto district = ih::AppCore::thePC_ScnArea->theDistrict;
    ASSERT_TRUE(district);
    ASSERT_FALSE(district->enDisPropRace.lstDisPropMissionLines.empty());
    auto line = district->enDisPropRace.lstDisPropMissionLines.front();
    ASSERT_TRUE(line->scrUnit);
    EXPECT_EQ(line->scrUnit->ccvUnitKindDetailId, ih::UnitKindDetail::HIVE_01);
    const int genStart = line->ccvGenCur;

    ih::User* user = ih::AppCore::theUser;
    ASSERT_TRUE(user->isFocused());
    ih::MbvVehicle* car = user->scrVehicle.get();
    car->ccvHealth = car->ccvHealthMax = 1000000;  // the test watches the enemy, not the fight
    ih::PrsCore_ScnArea::SetUnitPos(car, line->vecPos + glm::vec3(-30, 0, 0), 90.0f);

    // Only the line matters here: the enemy's units far from it go (which also keeps the run
    // short), and so do the garrison's drones of the second point and launchers, so that the
    // line has something to reinforce.
    auto* units = ih::AppCore::thePC_Units;
    for (ih::MbvUnit* u : units->Get_Units()) {
        if (u->ccvRaceId != 1 || u == line->scrUnit.get()) continue;
        const float d = ih::Lib_Tools::get_Distance(u->transform().position(), line->vecPos);
        if (d > 60.0f ||
            (d < line->ccvRadius && u->ccvUnitKindDetailId != ih::UnitKindDetail::DRONE_04))
            units->Destroy_Unit(&u->gameObject());
    }
    frames.runFrame(dt);

    // The line's vehicles and their distances to the car before the enemy takes notice.
    std::map<int, float> before;
    for (ih::MbvUnit* u : units->Get_Units())
        if (auto* v = dynamic_cast<ih::MbvVehicle*>(u);
            v && v->ccvRaceId == 1 &&
            ih::Lib_Tools::get_Distance(v->transform().position(), line->vecPos) <= line->ccvRadius)
            before[v->ccvUnitId] =
                ih::Lib_Tools::get_Distance(v->transform().position(), car->transform().position());
    ASSERT_FALSE(before.empty());
    const int decisionsBefore = ih::AppCore::thePC_Races->ccvDecideCount;

    const int64_t secondStart = ih::AppCore::getSecond();
    int n = 0;
    while (ih::AppCore::getSecond() < secondStart + 20 && n++ < 2000) frames.runFrame(dt);
    ASSERT_GE(ih::AppCore::getSecond(), secondStart + 20);
    ASSERT_TRUE(user->isFocused());

    EXPECT_GE(ih::AppCore::thePC_Races->ccvDecideCount - decisionsBefore, 16);
    EXPECT_TRUE(line->IsPlayerInRange);
    EXPECT_GT(line->ccvGenCur, genStart);  // reinforcements created
    int closer = 0, targeting = 0;
    for (const auto& [id, d0] : before) {
        auto* v = dynamic_cast<ih::MbvVehicle*>(units->get_Unit_By_UnitId(id));
        if (!v) continue;
        if (ih::Lib_Tools::get_Distance(v->transform().position(), car->transform().position()) <
            d0 - 2.0f)
            ++closer;
        if (v->bhpTarget.goTarget.get() == &car->gameObject()) ++targeting;
    }
    EXPECT_GT(closer, 0);
    EXPECT_GT(targeting, 0);
}

}  // namespace
