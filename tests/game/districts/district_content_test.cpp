// The districts' content against the game's tables: headers, record counts, enemy units by
// kind, mission lines, packs, furniture and walls.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ContentFixture.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/districts/District.h"
#include "game/districts/DistrictSummary.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/districts/content/ContentTables.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"

namespace ih {
namespace {

using U = UnitKindDetail;
using test::HeadingOf;
// Checks built districts against expected values written out here as literal tables. A test builds
// its own district through Build, which passes the id to the shared fixture, then compares the
// finished object with the row for that id, so no district is shared between tests. Some suites
// take one district as their parameter, while others loop over a map keyed by district id. The
// tables overlap on purpose of checking, for example unit totals against units by kind, so a
// change to a district's content usually touches more than one of them. Developer mode stays off
// throughout, which is why no portals or overrides are expected.
std::shared_ptr<District> Build(int id, bool developerMode = false) {
    return test::BuildDistrict(id, developerMode);
}

// ---- Record counts ----

struct CountsCase {
    int id;
    // A row needs seventeen numbers, one for each name, because the test reads it by the same
    // index as the names and asserts only the length of the name list.
    std::vector<int> counts;  // in the order of the names below
};

// The names are expected output as well as column headings: the test compares each one with the
// label that RecordCounts returns at that index. A new kind of record, or a new order, has to be
// made here and in all the rows together, or numbers end up under the wrong name.
const std::vector<std::string> kCountNames{
    "ground tiles", "walls",         "road pieces",    "road signs",
    "billboards",   "road lights",   "scenery",        "units",
    "packs",        "mission lines", "mission points", "energy capsule matches",
    "gift events",  "regions",       "revive points",  "patrols",
    "portals"};

class RecordCounts : public testing::TestWithParam<CountsCase> {};

// Labels and numbers are compared in step, so a record kind that moved in the summary shows as a
// wrong name and not just as two wrong counts.
TEST_P(RecordCounts, MatchTheDistrictTable) {
    const auto dis = Build(GetParam().id);
    // A fatal check, because the summary call below dereferences the pointer.
    ASSERT_NE(dis, nullptr);
    const DistrictSummary::Counts counts = DistrictSummary::RecordCounts(*dis);
    // Also fatal: the loop runs to the length of the summary and indexes the names with it, so the
    // two lengths must agree before it starts.
    ASSERT_EQ(counts.size(), std::size(kCountNames));
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].first, kCountNames[i]);
        // The label is added to the failure text, since two bare numbers would not tell which
        // record kind is off.
        EXPECT_EQ(counts[i].second, GetParam().counts[i]) << counts[i].first;
    }
}

// The units column covers both races. District 1 has 6 + 11 + 5 + 7 + 6 + 1 = 36 enemy units in
// the EnemyUnits table, and the player's car makes 37. In the same way its 3 mission points are
// those of its single line, and the 6 of district 2 are 4 + 2 over two lines. A unit or point
// added to a district must be counted in both places.
INSTANTIATE_TEST_SUITE_P(
    Districts, RecordCounts,
    testing::Values(CountsCase{1, {61, 10, 31, 7, 1, 10, 25, 37, 7, 1, 3, 2, 4, 1, 6, 0, 0}},
                    CountsCase{2, {54, 22, 25, 6, 1, 6, 18, 30, 8, 2, 6, 2, 3, 1, 3, 0, 0}},
                    CountsCase{3, {72, 39, 36, 3, 0, 2, 26, 32, 0, 3, 5, 3, 3, 3, 6, 1, 0}},
                    CountsCase{901, {15, 0, 0, 0, 0, 0, 5, 2, 0, 1, 4, 0, 0, 0, 0, 0, 0}},
                    CountsCase{902, {31, 7, 9, 0, 1, 0, 2, 1, 0, 1, 4, 0, 0, 0, 0, 0, 0}},
                    CountsCase{903, {0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
                    CountsCase{931, {19, 0, 19, 2, 0, 6, 11, 18, 0, 0, 0, 1, 2, 0, 0, 0, 0}},
                    CountsCase{932, {21, 0, 5, 2, 1, 2, 13, 17, 3, 1, 4, 0, 1, 0, 0, 0, 0}}));

TEST(Summary, HeaderFieldsOfDistrictOne) {
    const auto dis = Build(1);
    // These are the values of the Header row for district 1 in printed form, so this also pins the
    // formatting: a float such as 1.2f has to appear as 1.2, a pair in brackets, and a group of
    // amounts joined by a comma and a space.
    const DistrictSummary::Lines expected{
        {"district", "1"},
        {"field type", "1"},
        {"race", "1"},
        {"terrain code", "9854381234"},
        {"terrain level", "1"},
        {"border a", "(-250, -70)"},
        {"border b", "(500, 70)"},
        {"wall scale", "1.2"},
        {"player strength", "7000"},
        {"player ammunition", "-1, 40, 15, 0, 0"},
        {"player race amounts", "300, 2, 1"},
        {"enemy race amounts", "2500, 800, 100"},
    };
    EXPECT_EQ(DistrictSummary::HeaderFields(*dis), expected);
}

// ---- Enemy units by kind: (all, counted for the win) ----

struct UnitsCase {
    int id;
    // Keyed by unit kind. A kind the district does not use is left out instead of being listed
    // with zeros, because the test's own tally has entries only for kinds it has met.
    std::map<int, std::pair<int, int>> kinds;
};

class EnemyUnits : public testing::TestWithParam<UnitsCase> {};

// Tallies the enemy list into a map of the same shape as the expected one and compares the two
// whole, so a missing kind, an extra kind and a wrong count all fail in one place.
TEST_P(EnemyUnits, ByKindAndCountedForTheWin) {
    const auto dis = Build(GetParam().id);
    std::map<int, std::pair<int, int>> got;
    for (const auto& u : dis->enDisPropRace.lstDisPropUnits) {
        EXPECT_FALSE(u->isPlayer);
        // Exact comparison is fine here: enemy units are expected at a height of precisely zero,
        // not near it.
        EXPECT_EQ(u->vecPos.y, 0.0f);
        // The subscript inserts a pair of zeros the first time a kind is met, and the binding is a
        // reference into the map, so the increments below change the stored tally. Without the
        // ampersand they would change a copy and the map would stay at zero.
        auto& [all, counted] = got[u->ccvUnitKindDetail];
        ++all;
        // The second number is a subset of the first, so it can never be larger.
        if (u->isCountedForFinishGame) ++counted;
    }
    // For district 902 the expected map is empty, which means that a single enemy unit of whatever
    // kind would fail the test.
    EXPECT_EQ(got, GetParam().kinds);
}

// In each pair the first number is all units of the kind and the second those flagged as counted.
// District 2 has 2 + 4 + 9 + 4 + 5 + 3 + 2 = 29 enemies, of which 3 + 2 + 3 + 2 = 10 are counted,
// while in district 1 only the one LAUNCHER_04 is. Changing a unit's flag alters the second number
// and leaves the total alone.
INSTANTIATE_TEST_SUITE_P(Districts, EnemyUnits,
                         testing::Values(UnitsCase{1,
                                                   {{U::DRONE_03, {6, 0}},
                                                    {U::DRONE_04, {11, 0}},
                                                    {U::LAUNCHER_01, {5, 0}},
                                                    {U::LAUNCHER_02, {7, 0}},
                                                    {U::LAUNCHER_03, {6, 0}},
                                                    {U::LAUNCHER_04, {1, 1}}}},
                                         UnitsCase{2,
                                                   {{U::DRONE_03, {2, 0}},
                                                    {U::DRONE_04, {4, 0}},
                                                    {U::LAUNCHER_01, {9, 3}},
                                                    {U::LAUNCHER_02, {4, 2}},
                                                    {U::LAUNCHER_03, {5, 3}},
                                                    {U::LAUNCHER_04, {3, 2}},
                                                    {U::LAUNCHER_05, {2, 0}}}},
                                         UnitsCase{3,
                                                   {{U::DRONE_03, {1, 0}},
                                                    {U::DRONE_04, {8, 0}},
                                                    {U::LAUNCHER_01, {10, 0}},
                                                    {U::LAUNCHER_02, {9, 0}},
                                                    {U::LAUNCHER_03, {1, 0}},
                                                    {U::LAUNCHER_04, {2, 1}}}},
                                         UnitsCase{901, {{U::LAUNCHER_03, {1, 0}}}},
                                         UnitsCase{902, {}},
                                         UnitsCase{903, {{U::LAUNCHER_01, {1, 1}}}},
                                         UnitsCase{931,
                                                   {{U::DRONE_04, {8, 0}},
                                                    {U::LAUNCHER_01, {4, 0}},
                                                    {U::LAUNCHER_02, {2, 0}},
                                                    {U::LAUNCHER_03, {1, 1}},
                                                    {U::LAUNCHER_04, {2, 2}}}},
                                         UnitsCase{932,
                                                   {{U::LAUNCHER_01, {4, 0}},
                                                    {U::LAUNCHER_02, {3, 0}},
                                                    {U::LAUNCHER_03, {2, 0}},
                                                    {U::LAUNCHER_04, {2, 0}},
                                                    {U::LAUNCHER_05, {5, 1}}}}));

// ---- Headers ----

struct HeaderCase {
    int id;
    glm::vec2 borderA, borderB;
    std::string terrainCode;
    // A ground position in two numbers: the second one is the world z, not a height.
    glm::vec2 playerOffset;
    int strength;
    PlayerAmmoStatus ammo;
    // The starting amounts of the two sides, the player's first and the enemy's second. Both have
    // the same type, so swapping them in a row would still compile.
    AreaAmounts my, en;
    // The scale that the Furniture test expects on the district's walls. It is 0 for districts 901
    // and 931, which have no walls.
    float wcr;
};

class Header : public testing::TestWithParam<HeaderCase> {};

// Compares one district's own fields with its row and then checks what these districts have in
// common: centres at the origin, a default price on the player's side, and a player's race made up
// of one car.
TEST_P(Header, MatchesTheDistrictTable) {
    const HeaderCase& c = GetParam();
    const auto dis = Build(c.id);
    // The terrain level repeats the district id, so the row has no column for it. The terrain code
    // is not unique in this way: districts 903 and 931 share one.
    EXPECT_EQ(dis->ccvTerrainLevel, c.id);
    EXPECT_EQ(dis->vecBorderA, c.borderA);
    EXPECT_EQ(dis->vecBorderB, c.borderB);
    EXPECT_EQ(dis->ccvTerrainCode, c.terrainCode);
    EXPECT_EQ(dis->ccvPlayerStrength, c.strength);
    const PlayerAmmoStatus& a = dis->thePlayerAmmoStatus;
    // Copying the five values into vectors gives one comparison, and a failure then prints both
    // full sets side by side. The order must be the same in both lists.
    EXPECT_EQ(std::vector<int>({a.valAmmo1, a.valAmmo2, a.valAmmo3, a.valAmmo4, a.valAmmo5}),
              std::vector<int>({c.ammo.valAmmo1, c.ammo.valAmmo2, c.ammo.valAmmo3, c.ammo.valAmmo4,
                                c.ammo.valAmmo5}));
    EXPECT_EQ(dis->myDisPropRace.theSouCur_Area, c.my);
    EXPECT_EQ(dis->enDisPropRace.theSouCur_Area, c.en);
    // A default-constructed Price is the expected value, so this field must be left as it starts
    // out, unlike the current amounts checked above.
    EXPECT_EQ(dis->myDisPropRace.theSouPro_Area, Price());
    EXPECT_EQ(dis->myDisPropRace.vecPosCenter, glm::vec3(0.0f));
    EXPECT_EQ(dis->enDisPropRace.vecPosCenter, glm::vec3(0.0f));
    // Compared with a tolerance of a few float steps, where the borders and positions are compared
    // exactly because they are plain literals carried through.
    EXPECT_FLOAT_EQ(dis->wcr, c.wcr);
    EXPECT_FALSE(dis->tbvVal.isBehav);  // overrides only in developer mode

    // Exactly one unit of the player's race: the player's car, facing east.
    ASSERT_EQ(dis->myDisPropRace.lstDisPropUnits.size(), 1u);
    // Safe to index only after the fatal size check above. The reference borrows from the
    // district, which stays alive until the end of the test.
    const DisPropUnit& car = *dis->myDisPropRace.lstDisPropUnits[0];
    EXPECT_EQ(car.ccvUnitKindDetail, U::CAR_01);
    EXPECT_TRUE(car.isPlayer);
    EXPECT_TRUE(car.isCountedForFinishGame);
    // The two-number offset is spread over x and z with a height of 0: district 1 gives {-200,
    // -1.7}, so the car must stand at (-200, 0, -1.7).
    EXPECT_EQ(car.vecPos, glm::vec3(c.playerOffset.x, 0, c.playerOffset.y));
    // The heading is worked out from a quaternion, so it carries rounding and is compared in
    // degrees within a thousandth.
    EXPECT_NEAR(HeadingOf(car.quaRot), 90, 1e-3);
    // Mission lines and packs hang on the enemy's side, where the tests below read them, so the
    // player's lists must stay empty.
    EXPECT_TRUE(dis->myDisPropRace.lstDisPropMissionLines.empty());
    EXPECT_TRUE(dis->myDisPropRace.lstDisPropPacks.empty());
}

// Rows are filled by position in the order of the struct's fields: id, the two borders, terrain
// code, car offset, strength, the five ammunition values, the player's amounts, the enemy's
// amounts and the wall scale. Several neighbours have the same type, so a value in the wrong place
// may compile and show up only as a failed comparison.
INSTANTIATE_TEST_SUITE_P(Districts, Header,
                         testing::Values(HeaderCase{1,
                                                    {-250, -70},
                                                    {500, 70},
                                                    "9854381234",
                                                    {-200, -1.7f},
                                                    7000,
                                                    {-1, 40, 15, 0, 0},
                                                    {300, 2, 1},
                                                    {2500, 800, 100},
                                                    1.2f},
                                         HeaderCase{2,
                                                    {-50, -90},
                                                    {410, 90},
                                                    "6924831253",
                                                    {-25, -1.7f},
                                                    3000,
                                                    {-1, 15, 5, 2, 5},
                                                    {150, 0, 0},
                                                    {2500, 800, 0},
                                                    1.2f},
                                         HeaderCase{3,
                                                    {-50, -110},
                                                    {400, 110},
                                                    "9136262418",
                                                    {0, -1.3f},
                                                    3000,
                                                    {-1, 15, 3, 2, 5},
                                                    {50, 0, 0},
                                                    {2500, 800, 0},
                                                    1.2f},
                                         HeaderCase{901,
                                                    {-210, -210},
                                                    {210, 210},
                                                    "2884351296",
                                                    {-25, -1.7f},
                                                    1000,
                                                    {-1, 70, 30, 2, 5},
                                                    {550, 100, 2},
                                                    {2500, 800, 0},
                                                    0},
                                         HeaderCase{902,
                                                    {-160, -70},
                                                    {160, 70},
                                                    "7184551245",
                                                    {-90, -1.7f},
                                                    10155,
                                                    {-1, 40, 15, 2, 5},
                                                    {50, 0, 0},
                                                    {2500, 800, 0},
                                                    1.2f},
                                         HeaderCase{903,
                                                    {-30, -250},
                                                    {250, 250},
                                                    "6287553247",
                                                    {0, -1.7f},
                                                    80000,
                                                    {-1, 40, 15, 2, 5},
                                                    {50, 0, 0},
                                                    {2500, 800, 100},
                                                    1.2f},
                                         HeaderCase{931,
                                                    {-140, -30},
                                                    {140, 30},
                                                    "6287553247",
                                                    {-55, -1.7f},
                                                    800000,
                                                    {-1, 40, 15, 2, 5},
                                                    {200, 2, 0},
                                                    {2500, 800, 100},
                                                    0},
                                         HeaderCase{932,
                                                    {-30, -250},
                                                    {250, 250},
                                                    "2787358927",
                                                    {0, -1.7f},
                                                    900000,
                                                    {-1, 400, 250, 2, 5},
                                                    {50, 0, 0},
                                                    {2500, 800, 100},
                                                    1.2f}));

// ---- Mission lines ----

struct LineCase {
    int id;
    int type, unit, radius;
    // The order matters, as the test builds a list from the line's five booleans in this same
    // order and compares the two. One swapped pair would go unnoticed while both flags are equal.
    bool flags[5];  // decide, auto attack, show range, show description, continuous
    int genTot, invPause;
    AreaAmounts reward;
    bool billboard;
    bool indicator;
    // Read only when the row says there is an indicator, so rows without one carry a 0 that is not
    // compared.
    float indicatorRot;
    // Only the number of points is kept here. Their type is checked for all of them in the test,
    // and the position only for the one point that has a test of its own.
    size_t points;
};

// Walks the expected lines of each district in step with the built ones. Besides the table's
// fields it checks how the parts hang together: running ids, the billboard shared with the
// district, and indicator ids that keep rising from line to line.
TEST(MissionLines, MatchTheMissionTable) {
    // Lines stand in the order in which the district lists them, because position decides the id:
    // the second row of district 3 must be the line with id 2. Districts 903 and 931 are absent
    // since they have no lines, which the record counts confirm.
    const std::map<int, std::vector<LineCase>> expected{
        {1, {{1, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 15, 180, {400, 0, 2}, true, true, 70, 3}}},
        {2,
         {{2, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 15, 60, {0, 0, 1}, true, true, 70, 4},
          {2, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 15, 60, {200, 0, 1}, false, true, -70, 2}}},
        {3,
         {{3, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 10, 60, {0, 0, 1}, false, false, 0, 2},
          {3, 32, U::LAUNCHER_05, 38, {1, 1, 0, 0, 0}, 30, 40, {0, 0, 0}, false, false, 0, 1},
          {3, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 10, 60, {0, 0, 1}, false, false, 0, 2}}},
        {901, {{901, 31, U::HIVE_01, 2, {1, 1, 1, 1, 1}, 80, 40, {0, 0, 1}, false, false, 0, 4}}},
        {902, {{902, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 15, 60, {0, 0, 1}, true, false, 0, 4}}},
        {932, {{932, 31, U::HIVE_01, 40, {1, 1, 1, 1, 1}, 15, 60, {0, 0, 1}, true, true, 70, 4}}},
    };
    for (const auto& [id, lines] : expected) {
        const auto dis = Build(id);
        const auto& got = dis->enDisPropRace.lstDisPropMissionLines;
        // Fatal, because the loop indexes the built list by the length of the expected one.
        ASSERT_EQ(got.size(), lines.size()) << "district " << id;
        // Restarts at 0 for each district, so the first indicator found may have any positive id.
        int indicatorId = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const LineCase& c = lines[i];
            const DisPropMissionLine& m = *got[i];
            // Adds the district and the line, counted from 1, to each failure inside the loop.
            // Without it the many equal checks could not be told apart.
            SCOPED_TRACE("district " + std::to_string(id) + " line " + std::to_string(i + 1));
            EXPECT_EQ(m.MissionLineId, static_cast<int>(i) + 1);
            EXPECT_EQ(m.MissionLineTypeId, c.type);
            EXPECT_EQ(m.ccvUnitKindDetail, c.unit);
            EXPECT_EQ(m.ccvRadius, c.radius);
            // The array decays to a pointer, so the pair of pointers from flags to flags + 5
            // copies all five values. One comparison then covers every switch of the line.
            EXPECT_EQ((std::vector<bool>{m.isDecide, m.isAutoAttack, m.isShowRange, m.isShowDesc,
                                         m.isContinuous}),
                      (std::vector<bool>(c.flags, c.flags + 5)));
            EXPECT_EQ(m.ccvGenTot, c.genTot);
            EXPECT_EQ(m.ccvInvPause, c.invPause);
            EXPECT_EQ(m.thePrice, c.reward);
            EXPECT_EQ(m.lstDisPropMissionPoints.size(), c.points);
            // The cast is needed because a smart pointer converts to bool only explicitly. The
            // check is not fatal, so the block below tests the pointer again before using it.
            EXPECT_EQ(static_cast<bool>(m.theDisPropBillBoard), c.billboard);
            if (m.theDisPropBillBoard) {
                const DisPropBillBoard& b = *m.theDisPropBillBoard;
                EXPECT_EQ(b.ccvBillBoardTypeId, BillBoardType::HIVE_GAME_01);
                EXPECT_EQ(b.vecPos.x, m.vecPos.x);
                // The board takes its x from the line but not its z: that is -32 in district 1 and
                // 8 in the others that have a board, namely 2, 902 and 932.
                EXPECT_EQ(b.vecPos.z, id == 1 ? -32.0f : 8.0f);
                EXPECT_FLOAT_EQ(b.ccvRotY, 270);
                EXPECT_TRUE(b.isShowArrow);
                // Compares pointers, not contents: the line and the district's list must hold the
                // same object, so that a change through one is seen through the other. Index 0 is
                // enough because no district in the table has more than one line with a board.
                EXPECT_EQ(dis->lstDisPropBillBoards.at(0), m.theDisPropBillBoard);
            }
            ASSERT_EQ(static_cast<bool>(m.theDisPropMapIndicator), c.indicator);
            if (m.theDisPropMapIndicator) {
                const DisPropMapIndicator& ind = *m.theDisPropMapIndicator;
                // Strictly greater, not plus one, so gaps are allowed. Lines without an indicator
                // leave the last id as it was.
                EXPECT_GT(ind.ccvDisPropMapIndicatorId, indicatorId);
                indicatorId = ind.ccvDisPropMapIndicatorId;
                EXPECT_FLOAT_EQ(ind.ccvRotInd, c.indicatorRot);
                EXPECT_EQ(ind.vecSizeDesc, glm::vec2(135, 60));
                EXPECT_FLOAT_EQ(ind.ccvPosXArc, 7);
                EXPECT_FLOAT_EQ(ind.ccvPosXLine, 27);
                EXPECT_EQ(ind.vecPosPrice, glm::vec2(-60, -35));
            }
            for (const auto& p : m.lstDisPropMissionPoints)
                EXPECT_EQ(p->MissionPointTypeId, MissionPointType::CREATE);
        }
        // Ids run from 1 without gaps, so the last one given out equals the number of lines: 3 for
        // district 3.
        EXPECT_EQ(dis->ccvLast_MissionLineId, static_cast<int>(lines.size()));
    }
}

// Covers the one line of type 32 in the table, whose centre unit and single point the general test
// above does not look at in detail.
TEST(MissionLines, DistrictThreeDefendsItsLauncher) {
    const auto dis = Build(3);
    // This is index 1, so the line with id 2. Using at makes a list that is too short throw and
    // fail the test instead of reading past its end.
    const DisPropMissionLine& m = *dis->enDisPropRace.lstDisPropMissionLines.at(1);
    EXPECT_EQ(m.vecPadCenterUnit, glm::vec3(10, 0, -15));
    EXPECT_EQ(m.ccvCenterUnitSearchRadius, 25);
    const DisPropMissionPoint& p = *m.lstDisPropMissionPoints.at(0);
    EXPECT_EQ(p.vecPos, glm::vec3(0, 0, -8));
    // In order: the unit kind, radius, start count, maximum count and scatter. The point starts
    // with 2 units of DRONE_04 and has a maximum of 10.
    EXPECT_EQ(std::vector<int>({p.ccvUnitKindDetail, p.ccvRadius, p.ccvStartCount, p.ccvMaxCount,
                                p.ccvScatterValue}),
              std::vector<int>({U::DRONE_04, -1, 2, 10, 3}));
}

// ---- Packs ----

TEST(Packs, KindsCountsAndIdsInOrder) {
    using P = std::vector<std::vector<int>>;  // kind, count, scatter
    // Each inner list is one pack, and the outer order is the order of the ids. District 1 has
    // seven packs, the same number as in its record counts.
    const std::map<int, P> expected{
        {1,
         {{U::DRONE_04, 6, 6},
          {U::DRONE_03, 3, 6},
          {U::DRONE_04, 10, 6},
          {U::DRONE_04, 3, 6},
          {U::DRONE_04, 3, 6},
          {U::DRONE_04, 7, 6},
          {U::DRONE_04, 10, 6}}},
        {2,
         {{U::DRONE_04, 6, 5},
          {U::DRONE_04, 10, 6},
          {U::DRONE_03, 3, 6},
          {U::DRONE_04, 8, 6},
          {U::DRONE_03, 3, 6},
          {U::DRONE_04, 15, 6},
          {U::DRONE_04, 10, 6},
          {U::DRONE_04, 10, 6}}},
        {932, {{U::DRONE_03, 3, 6}, {U::DRONE_04, 8, 6}, {U::DRONE_04, 10, 6}}},
    };
    for (const auto& [id, packs] : expected) {
        const auto dis = Build(id);
        P got;
        int nextId = 1;
        for (const auto& p : dis->enDisPropRace.lstDisPropPacks) {
            got.push_back({p->ccvUnitKindDetail, p->ccvCount, p->ccvScatterValue});
            // The counter moves on after each comparison, so ids must be 1, 2, 3 and so on, with
            // no gap and no repeat.
            EXPECT_EQ(p->ccvPackId, nextId++);
        }
        // A whole-list comparison: two packs that swap places fail even though the same packs are
        // still there.
        EXPECT_EQ(got, packs) << "district " << id;
        EXPECT_EQ(dis->ccvLast_PackId, static_cast<int>(packs.size()));
    }
}

// ---- Furniture, scenery and walls ----

class Furniture : public testing::TestWithParam<int> {};

// Checks rules that hold for all pieces of a kind, where the other tests check exact values. A
// list that is empty passes, so the record counts are what guards against missing pieces.
TEST_P(Furniture, UsesTheDistrictKinds) {
    const auto dis = Build(GetParam());
    for (const auto& e : dis->lstDisPropEnvs) {
        EXPECT_EQ(e->ccvEnvTypeId, EnvType::TREE);
        EXPECT_TRUE(e->ccvEnvDetailId >= 1 && e->ccvEnvDetailId <= 3);
        // Exact equality, because one number is expected to fill all three axes: trees may be
        // larger or smaller but not stretched.
        EXPECT_EQ(e->vecScale.x, e->vecScale.y);
        EXPECT_EQ(e->vecScale.x, e->vecScale.z);
        EXPECT_TRUE(e->vecScale.x >= 0.5f && e->vecScale.x <= 1.3f);
        // The quaternion is written with w first, so this is the identity: trees are not turned.
        EXPECT_EQ(e->quaRot, glm::quat(1, 0, 0, 0));
    }
    for (const auto& s : dis->lstDisPropRoadSigns) {
        // Holds for the district's own signs only. The signs of energy capsule matches have
        // another head, and they would fail here if they were put into this list.
        EXPECT_EQ(s->ccvRoadSignHeadType, RoadSignHeadType::HEAD_CIRCLE);
        EXPECT_TRUE(s->ccvRoadSignKindId == RoadSignKind::AHEAD_ONLY ||
                    s->ccvRoadSignKindId == RoadSignKind::MAXIMUM_SPEED_30);
        EXPECT_FLOAT_EQ(s->ccvScaleValue, 1);
        EXPECT_FLOAT_EQ(s->ccvPosY, 0);
    }
    const auto& lights = dis->lstDisPropRoadLights;
    // Lights come in pairs, and the loop reads i and i + 1, so an odd count must stop the test
    // before it reads past the end.
    ASSERT_EQ(lights.size() % 2, 0u);
    for (size_t i = 0; i < lights.size(); i += 2) {
        EXPECT_FLOAT_EQ(lights[i]->ccvRotY, 180);
        EXPECT_FLOAT_EQ(lights[i + 1]->ccvRotY, 0);
        // Within a pair the light turned by 180 comes first and stands 10 units further along z
        // than its partner. The subtraction is signed, so a swapped pair gives -10 and fails.
        EXPECT_FLOAT_EQ(lights[i]->vecPos.z - lights[i + 1]->vecPos.z, 10);
        EXPECT_EQ(lights[i]->ccvRoadLightTypeId, RoadLightType::ROADLIGHT_01);
    }
    for (const auto& w : dis->lstDisPropWalls) {
        EXPECT_EQ(w->ccvWallTextKind, WallTextKind::WALL_BRICK_01);
        // Ties each wall to the district's header value, so the scale cannot be changed for one
        // wall alone.
        EXPECT_FLOAT_EQ(w->ccvScaleValue, dis->wcr);
        EXPECT_TRUE(w->ccvRotY == 0 || w->ccvRotY == 90);
        if (w->ccvWallTypeId == WallType::WALL_01) {
            EXPECT_TRUE(w->isColliderEnable);
            const int width = w->ccvWidth;
            // Only the first three districts keep to these four widths. District 902 also has a
            // wall of width 5, which this check would reject.
            if (GetParam() <= 3) {
                EXPECT_TRUE(width == 10 || width == 20 || width == 40 || width == 80) << width;
            }
        } else {
            EXPECT_EQ(w->ccvWallTypeId, WallType::WALL_CORNER_01);
            EXPECT_EQ(w->ccvWidth, 1);
        }
    }
    for (const auto& r : dis->lstDisPropRoads) {
        const bool straight = r->ccvRoadTypeId == RoadType::ROAD_01;
        if (!straight) {
            // Pieces other than the straight one must keep scale 1. Straight pieces may be scaled,
            // so they are checked separately.
            EXPECT_FLOAT_EQ(r->ccvScaleValue, 1);
        }
        // A turn of 90 means that the piece runs along x. In the first three districts such pieces
        // all have scale 11, while straight pieces in other directions or districts are free.
        if (straight && r->ccvRotY == 90 && GetParam() <= 3) {
            EXPECT_FLOAT_EQ(r->ccvScaleValue, 11);
        }
    }
}

// District 903 has one road piece and no trees, signs, lights or walls, so only the last loop does
// any work for it.
INSTANTIATE_TEST_SUITE_P(Districts, Furniture, testing::Values(1, 2, 3, 901, 902, 903, 931, 932));

TEST(Walls, DistrictNineOhTwoHasEveryLength) {
    const auto dis = Build(902);
    std::vector<int> widths;
    for (const auto& w : dis->lstDisPropWalls) widths.push_back(w->ccvWidth);
    // Order counts, since the checks below pick the sixth wall by its index: it is the second wall
    // of width 20, the one that is turned by 90 and raised by 0.01.
    EXPECT_EQ(widths, (std::vector<int>{5, 10, 20, 40, 80, 20, 80}));
    EXPECT_FLOAT_EQ(dis->lstDisPropWalls[5]->vecPos.y, 0.01f);
    EXPECT_FLOAT_EQ(dis->lstDisPropWalls[5]->ccvRotY, 90);
}

// Builds each district twice and expects the same enemy positions to the last bit. Random
// placement without a fixed seed would break this, and with it the exact tables above.
TEST(Generators, AreDeterministic) {
    for (int id : {1, 2, 3, 932}) {
        const auto a = Build(id);
        const auto b = Build(id);
        // The two builds must be separate objects. If the same one came back twice, the
        // comparisons below would hold trivially.
        ASSERT_NE(a, b);
        EXPECT_EQ(DistrictSummary::RecordCounts(*a), DistrictSummary::RecordCounts(*b));
        // Fatal, because the loop uses one index for both lists.
        ASSERT_EQ(a->enDisPropRace.lstDisPropUnits.size(), b->enDisPropRace.lstDisPropUnits.size());
        for (size_t i = 0; i < a->enDisPropRace.lstDisPropUnits.size(); ++i)
            EXPECT_EQ(a->enDisPropRace.lstDisPropUnits[i]->vecPos,
                      b->enDisPropRace.lstDisPropUnits[i]->vecPos);
    }
}

TEST(Ground, DistrictOneLaysItsLines) {
    const auto dis = Build(1);
    const auto& g = dis->lstDisPropGrounds;
    // The same 61 as in the record counts, made fatal here because fixed indexes are read below.
    ASSERT_EQ(g.size(), 61u);
    EXPECT_EQ(g[0]->ccvSectorX, -15);
    EXPECT_EQ(g[0]->ccvStainId, 2);
    // With one tile for each sector from -15 on, index 25 lands on -15 + 25 = 10. A tile added or
    // removed earlier in the list would shift this index and the lookup at the end with it.
    EXPECT_EQ(g[25]->ccvSectorX, 10);
    const DisPropGround* last = g.back().get();
    // The last tile lies at sector (18, -1), so this fails if tiles are appended or if the final
    // line is laid in another order.
    EXPECT_EQ(std::make_pair(last->ccvSectorX, last->ccvSectorZ), std::make_pair(18, -1));
    EXPECT_EQ(last->ccvStainId, 2);
    // Where two lines meet, the first one's tile is the one found.
    EXPECT_EQ(dis->GetDisPropGround(10, 0), g[25].get());
}

}  // namespace
}  // namespace ih
