// The events, regions and revive points the districts carry: energy capsule matches, gift
// events, the patrol, the developer portals and overrides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ContentFixture.h"
#include "DistrictGeometry.h"
#include "game/core/User.h"
#include "game/districts/content/ContentTables.h"
#include "game/lang/PrsCore_Lang.h"

namespace ih {
namespace {

using U = UnitKindDetail;
using test::HeadingOf;
// Checks what happens around a district's fighting: matches, gift events, regions, revive points,
// the patrol and the additions of developer mode. Most tests build a district through Build, which
// forwards to the shared fixture, and compare it with literal rows. The region test instead sets
// up the game's components itself, because the labels depend on the user's language while
// districts are built. The revive point test works from geometry, measuring how much road lies
// inside each circle. The last two tests build with developer mode on to see what it adds.
std::shared_ptr<District> Build(int id, bool developerMode = false) {
    return test::BuildDistrict(id, developerMode);
}

// ---- Energy capsule matches ----

TEST(Matches, SignsCapsuleAndTerms) {
    struct M {
        int district;
        glm::vec3 start;
        float rotY;
        int inv, req;
        AreaAmounts reward;
        std::vector<std::pair<int, int>> units;
        // One angle and one z serve both signs of a match, so the two signs must stand at the same
        // place with the same rotation.
        float signRotY, signZ;
        bool indicator;
    };
    // The line-ups are shared by name between rows: small is 1 + 3 = 4 units, large is 2 + 4 + 2 =
    // 8, and the one below them 1 + 5 = 6. Editing one changes what is expected of all the rows
    // that use it.
    const std::vector<std::pair<int, int>> small{{U::DRONE_03, 1}, {U::DRONE_04, 3}};
    const std::vector<std::pair<int, int>> large{
        {U::DRONE_03, 2}, {U::DRONE_04, 4}, {U::LAUNCHER_01, 2}};
    const std::vector<std::pair<int, int>> one{{U::DRONE_03, 1}, {U::DRONE_04, 5}};
    const std::vector<M> expected{
        {1, {-5, 0, -5}, 120, 30, 500, {150, 1, 0}, one, 230, 0, true},
        {1, {-5, 0, -5}, 120, 30, 500, {350, 2, 0}, one, 230, 0, true},
        {2, {-5, 0, 5}, 130, 30, 500, {150, 1, 0}, small, 310, 0, true},
        {2, {-5, 0, 5}, 130, 30, 500, {150, 1, 0}, small, 310, 0, true},
        {3, {-5, 0, 5}, 130, 30, 500, {150, 1, 0}, small, 310, 0, false},
        {3, {-10, 0, -10}, 140, 40, 1500, {200, 1, 0}, large, 260, -8, false},
        {3, {-5, 0, -10}, 140, 40, 1500, {200, 1, 0}, large, 190, -8, false},
        {931, {-5, 0, 5}, 130, 30, 3000, {150, 1, 0}, small, 270, 0, false},
    };
    // Counts the rows already used for each district, which gives the index of the match to read.
    // The subscript starts a new district at 0, so the third row of district 3 reads index 2 and
    // expects id 3. Rows of one district must therefore stand in match order.
    std::map<int, int> seen;
    for (const M& e : expected) {
        const auto dis = Build(e.district);
        const int index = seen[e.district]++;
        SCOPED_TRACE("district " + std::to_string(e.district) + " match " +
                     std::to_string(index + 1));
        // A district with fewer matches than rows throws here and fails the test.
        const DisPropMatchEnergy& m = *dis->lstDisPropMatchEnergys.at(index);
        EXPECT_EQ(m.ccvDisPropMatchEnergyId, index + 1);
        EXPECT_EQ(m.ccvMatchType, MatchType::ENERGY);
        EXPECT_EQ(m.vecPosPlayerStart, e.start);
        EXPECT_FLOAT_EQ(m.valPlayerRotY, e.rotY);
        EXPECT_EQ(m.invMatch, e.inv);
        EXPECT_EQ(m.reqHealthMax, e.req);
        EXPECT_EQ(m.thePrice, e.reward);
        std::vector<std::pair<int, int>> units;
        for (const MatchUnitItem& u : m.lstMatchUnitItems)
            units.emplace_back(u.ccvUnitKindDetail, u.ccvCount);
        EXPECT_EQ(units, e.units);
        // Rises by one for each sign, so the second sign must have the kind whose number directly
        // follows the first. The macro evaluates its argument once, so the increment inside the
        // check is sound.
        int kind = RoadSignKind::MATCH_ENERGY_01;
        for (const auto& s : {m.theDisPropRoadSign1, m.theDisPropRoadSign2}) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->ccvRoadSignTypeId, RoadSignType::ROADSIGN_01);
            EXPECT_EQ(s->ccvRoadSignKindId, kind++);
            EXPECT_EQ(s->ccvRoadSignHeadType, RoadSignHeadType::HEAD_RECT2);
            EXPECT_EQ(s->vecPos, glm::vec3(0, 0, e.signZ));
            EXPECT_FLOAT_EQ(s->ccvRotY, e.signRotY);
            // Match signs have a scale of 2.7 and a y offset of -3.5, where the Furniture test
            // expects 1 and 0 of the district's own signs.
            EXPECT_FLOAT_EQ(s->ccvScaleValue, 2.7f);
            EXPECT_FLOAT_EQ(s->ccvPosY, -3.5f);
        }
        ASSERT_NE(m.theDisPropUnit, nullptr);
        EXPECT_EQ(m.theDisPropUnit->ccvUnitKindDetail, U::ENERGY_01);
        EXPECT_EQ(m.theDisPropUnit->vecPos, glm::vec3(3, 0, -1));
        // The capsule is a unit too, but it must not take part in the count that decides the win.
        EXPECT_FALSE(m.theDisPropUnit->isCountedForFinishGame);
        ASSERT_EQ(static_cast<bool>(m.theDisPropMapIndicator), e.indicator);
        if (e.indicator) {
            EXPECT_EQ(m.theDisPropMapIndicator->vecPosPrice, glm::vec2(-60, -25));
        }
    }
    // The signs and the capsule belong to the match, not to the district's lists.
    const auto dis = Build(3);
    // Three matches bring six signs with them, yet the district's list keeps only its own three.
    // If match signs were added to it, this would read 9.
    EXPECT_EQ(dis->lstDisPropRoadSigns.size(), 3u);
}

// ---- Gift events ----

TEST(GiftEvents, CarServicesAndTheirGifts) {
    // For each district: the health that a health gift restores, then the number of gifts in each
    // event. District 931 has two events, with 3 and 2 gifts, and its health gifts give 200.
    const std::map<int, std::pair<int, std::vector<size_t>>> expected{
        {1, {400, {3, 3, 5, 5}}}, {2, {400, {3, 3, 3}}}, {3, {200, {3, 3, 3}}},
        {903, {400, {3}}},        {931, {200, {3, 2}}},  {932, {400, {3}}},
    };
    for (const auto& [id, want] : expected) {
        const auto dis = Build(id);
        SCOPED_TRACE("district " + std::to_string(id));
        std::vector<size_t> sizes;
        int nextId = 1;
        for (const auto& g : dis->lstDisPropGiftEvents) {
            EXPECT_EQ(g->ccvDisPropGiftEventId, nextId++);
            EXPECT_EQ(g->invEvent, 30);
            EXPECT_TRUE(g->isEnable);
            EXPECT_TRUE(g->isInfinity);
            ASSERT_NE(g->theDisPropBuilding, nullptr);
            EXPECT_EQ(g->theDisPropBuilding->ccvUnitKindDetail, U::CARSERVICE_01);
            // The building stands at the origin except in district 931, where x is 2.
            EXPECT_EQ(g->theDisPropBuilding->vecPos, glm::vec3(id == 931 ? 2 : 0, 0, 0));
            EXPECT_FALSE(g->theDisPropBuilding->isCountedForFinishGame);
            // The heading comes from a quaternion and is inexact, hence the small tolerance around
            // each of the three allowed directions.
            const float heading = HeadingOf(g->theDisPropBuilding->quaRot);
            EXPECT_TRUE(std::fabs(heading - 0) < 1e-3 || std::fabs(heading - 180) < 1e-3 ||
                        std::fabs(heading - 270) < 1e-3)
                << heading;
            sizes.push_back(g->lstGiftEventItems.size());
            for (const GiftEventItem& item : g->lstGiftEventItems) {
                EXPECT_EQ(item.ccvUnitKindDetail, U::GIFTUNIT_01);
                EXPECT_EQ(item.thePrice, Price());
                EXPECT_EQ(item.ccvGiftVal_HealthMax, 0);
                // A gift holds either health or ammunition, never both. With no ammunition kind it
                // must give the district's health value; otherwise its health must be 0 and the
                // count is checked by kind: 5 or 6 for MISSILE_04, 3 to 5 for MISSILE_05, and no
                // other kind is accepted.
                if (item.ccvGiftAmmo_AmmoKind == AmmoKind::NONE) {
                    EXPECT_EQ(item.ccvGiftVal_Health, want.first);
                } else {
                    EXPECT_EQ(item.ccvGiftVal_Health, 0);
                    const int n = item.ccvGiftAmmo_Count;
                    if (item.ccvGiftAmmo_AmmoKind == AmmoKind::MISSILE_04)
                        EXPECT_TRUE(n == 5 || n == 6) << n;
                    else
                        EXPECT_TRUE(item.ccvGiftAmmo_AmmoKind == AmmoKind::MISSILE_05 && n >= 3 &&
                                    n <= 5);
                }
            }
        }
        // Comparing the collected sizes covers the number of events as well as the gifts in each,
        // so a missing event fails here although the loop above would pass over it.
        EXPECT_EQ(sizes, want.second);
    }
}

// ---- Regions, revive points, patrol and portals ----

// Every region is named by a sentence, read in the player's language when the district is
// built; the code stays with the region so that its minimap label can follow a later switch.
TEST(Regions, LabelsAreSentencesInThePlayersLanguage) {
    struct Label {
        std::string code, en, tr;
    };
    const std::map<int, std::vector<Label>> expected{
        {1, {{"REGION_NM_1_A", "Great Hive", "Büyük Arı Kovanı"}}},
        {2, {{"REGION_NM_2_A", "Death Gorge", "Ölüm Geçidi"}}},
        {3,
         {{"REGION_NM_3_A", "Region-A", "A Bölgesi"},
          {"REGION_NM_3_B", "Region-B", "B Bölgesi"},
          {"REGION_NM_3_C", "Gorge", "Geçit"}}}};
    for (const int lang : {LangType::ENGLISH, LangType::TURKISH}) {
        // Each language starts from fresh components, because labels are fixed when the districts
        // are built and those of the first pass must not be left over for the second.
        AppCore::Reset();
        AppCore::thePC_Lang->InitComp();
        AppCore::thePC_PlayerPrefs->InitComp();
        User user(2);
        user.LangTypeId = lang;
        // The language has to be set and the user in place before the reset below, which builds
        // the districts and reads it. The pointer refers to a local object, so it is cleared again
        // right after the build and does not outlive the user.
        AppCore::theUser = &user;
        AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
        AppCore::theUser = nullptr;
        for (const auto& [id, labels] : expected) {
            const auto& regions = AppCore::thePC_Districts->Get_District(id)->lstDisPropRegions;
            ASSERT_EQ(regions.size(), labels.size()) << id;
            for (size_t i = 0; i < labels.size(); ++i) {
                EXPECT_EQ(regions[i]->ccvRegionId, static_cast<int>(i + 1));
                EXPECT_EQ(regions[i]->ccvLabelCode, labels[i].code);
                // The code is the same in both passes and only the label changes, so a mix-up of
                // languages fails here while the code check above still passes.
                EXPECT_EQ(regions[i]->ccvLabel,
                          lang == LangType::TURKISH ? labels[i].tr : labels[i].en)
                    << id << " " << labels[i].code;
            }
        }
    }
}

// Each pair is a radius and a heading, in the order in which the points are listed. Order matters
// because the test below treats the first and the last point of the route differently.
TEST(RevivePoints, RadiiAndHeadingsInRouteOrder) {
    using R = std::vector<std::pair<float, float>>;
    const std::map<int, R> expected{
        {1, {{10, 90}, {15, 90}, {15, 90}, {15, 90}, {30, 90}, {30, 0}}},
        {2, {{10, 90}, {20, 90}, {15, 90}}},
        {3, {{10, 90}, {10, 135}, {10, 0}, {10, 90}, {10, 45}, {10, 0}}},
    };
    for (const auto& [id, points] : expected) {
        const auto dis = Build(id);
        R got;
        for (const auto& p : dis->lstDisPropRevivePoints)
            got.emplace_back(p->ccvRadius, p->ccvRotY);
        EXPECT_EQ(got, points) << "district " << id;
    }
}

// A revive point is reached by driving the road past it: the main road, laid west to east
// along the start's line, and for the last point also the road that leads off it to the last
// stop. The points are tested every 3 game seconds, in which the car at its top speed (100 rpm
// on wheels of radius 0.24: 2.5 units a second) covers 7.5 units; so much of the road must lie
// inside the point's radius even when the car keeps to the far edge of the strip.
TEST(RevivePoints, EachIsReachedByDrivingTheRoadPastIt) {
    // Gives 7.53 units, slightly above the distance covered between two checks, so a stretch that
    // passes always contains at least one of them.
    constexpr float kBetweenChecks = 3.0f * 2.51f;
    struct Line {
        bool alongX;
        float at;  // the fixed coordinate of the centre line
        // The start and end of each road piece, measured along the direction in which the line
        // runs.
        std::vector<std::pair<float, float>> spans;
    };
    for (int id : {1, 2, 3}) {
        const auto dis = Build(id);
        const auto& points = dis->lstDisPropRevivePoints;
        ASSERT_FALSE(points.empty());
        std::vector<Line> lines;
        for (const auto& r : dis->lstDisPropRoads) {
            const test::Rect s = test::RoadFootprint(*r);
            // Taking the remainder by 180 makes 90, 270 and -90 all count as running along x,
            // while 0 and 180 count as running along z.
            const bool alongX = std::fmod(std::fabs(r->ccvRotY), 180.0f) == 90.0f;
            const float at = alongX ? r->vecPos.z : r->vecPos.x;
            // Pieces belong to one line when they run the same way and their centre lines agree
            // within 0.01, which absorbs rounding in their positions.
            auto same = [&](const Line& l) {
                return l.alongX == alongX && std::fabs(l.at - at) < 0.01f;
            };
            auto it = std::find_if(lines.begin(), lines.end(), same);
            // Insert returns an iterator to the new element. It has to be taken over, because
            // growing the vector can invalidate the one found before.
            if (it == lines.end()) it = lines.insert(lines.end(), Line{alongX, at, {}});
            it->spans.emplace_back(alongX ? s.minX : s.minZ, alongX ? s.maxX : s.maxZ);
        }
        // The first revive point lies on the start's line, so its z picks out the main road.
        const float mainLine = points[0]->vecPos.z;
        // The first point is current from the start.
        for (size_t i = 1; i < points.size(); ++i) {
            const DisPropRevivePoint& p = *points[i];
            const bool last = i + 1 == points.size();
            float best = 0.0f;
            for (Line& l : lines) {
                const bool isMain = l.alongX && std::fabs(l.at - mainLine) < 0.01f;
                if (!isMain && !last) continue;
                // Distance from the point to the far edge of the strip: the distance to the centre
                // line plus half the road's width, which is the worst position for a car.
                const float across =
                    std::fabs((l.alongX ? p.vecPos.z : p.vecPos.x) - l.at) + test::kRoadHalfWidth;
                // Here the circle does not reach the far edge. Skipping the line also keeps the
                // square root below from getting a negative number.
                if (across >= p.ccvRadius) continue;
                // Half the chord that the circle cuts from that far edge, by Pythagoras: with a
                // radius of 15 and a distance of 9 it is 12, so the circle covers 24 units of
                // road.
                const float half = std::sqrt(p.ccvRadius * p.ccvRadius - across * across);
                const float c = l.alongX ? p.vecPos.x : p.vecPos.z;
                // The longest stretch of road without a gap inside the circle.
                std::sort(l.spans.begin(), l.spans.end());
                // The end starts far below any coordinate, so the first span always opens a new
                // run.
                float runLo = 0.0f, runHi = -1e9f;
                for (const auto& [lo, hi] : l.spans) {
                    // Spans are sorted by start, so a start beyond the current end means a gap.
                    // With 0 to 10, 10 to 20 and 25 to 30, the run grows to 0 to 20 and then
                    // begins again at 25.
                    if (lo > runHi + 0.01f) runLo = lo;
                    runHi = std::max(runHi, hi);
                    // Overlap of the current run with the chord. For a run of 0 to 20 and a chord
                    // of 12 to 24 it is 20 - 12 = 8, which is enough. Without overlap the result
                    // is negative and the earlier best stays.
                    best = std::max(best, std::min(runHi, c + half) - std::max(runLo, c - half));
                }
            }
            EXPECT_GE(best, kBetweenChecks) << "district " << id << " revive point index " << i
                                            << " at (" << p.vecPos.x << ", " << p.vecPos.z << ")";
        }
    }
}

TEST(Patrol, DistrictThreeDrivesItsRoad) {
    const auto dis = Build(3);
    ASSERT_EQ(dis->lstDisPropPatrols.size(), 1u);
    const DisPropPatrol& p = *dis->lstDisPropPatrols[0];
    EXPECT_EQ(p.ccvPartolId, 1);
    EXPECT_EQ(p.ccvPatrolTypeId, PatrolType::ROAD);
    EXPECT_EQ(p.ccvUnitKindDetailId, U::DRONE_01);
    EXPECT_EQ(p.vecPosCenter, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(p.ccvRadius, 150);
    EXPECT_EQ(p.thePrice, Price().Fill_Area(100, 0, 1));
    ASSERT_EQ(p.lstCorners.size(), 3u);
    // Only the order is fixed, not the exact places: x must rise from corner to corner, so the
    // patrol's route leads in one direction.
    EXPECT_LT(p.lstCorners[0].x, p.lstCorners[1].x);
    EXPECT_LT(p.lstCorners[1].x, p.lstCorners[2].x);
}

TEST(DeveloperMode, PortalsOnlyInDeveloperMode) {
    // The same district without developer mode is the control: it shows that the two portals below
    // come from the mode and not from the district's normal content.
    const auto plain = Build(3);
    EXPECT_TRUE(plain->lstDisPropPortals.empty());
    EXPECT_EQ(plain->ccvLast_PortalId, 0);

    const auto dev = Build(3, true);
    // Fatal, so that the loop over two portals stays inside the list.
    ASSERT_EQ(dev->lstDisPropPortals.size(), 2u);
    const glm::vec3 at[] = {{18, 0, 7}, {55, 0, 7}};
    for (int i = 0; i < 2; ++i) {
        const DisPropPortal& p = *dev->lstDisPropPortals[i];
        EXPECT_EQ(p.ccvPortalId, i + 1);
        EXPECT_EQ(p.vecPos, at[i]);
        EXPECT_EQ(p.ccvUnitKindDetailId, U::PORTAL_01);
        EXPECT_FLOAT_EQ(p.ccvRotY, 225);
        EXPECT_TRUE(p.isDeployed);
        // Being deployed and being active are separate states: these portals are in place from the
        // start but not switched on.
        EXPECT_FALSE(p.isActive);
    }
    EXPECT_EQ(dev->ccvLast_PortalId, 2);
}

TEST(DeveloperMode, OverridesOfTheTestPlacements) {
    const auto two = Build(2, true);
    // This flag marks that overrides apply. The Header test expects it to be false for the same
    // district without developer mode.
    EXPECT_TRUE(two->tbvVal.isBehav);
    EXPECT_TRUE(two->tbvVal.isInitPos);
    EXPECT_EQ(two->tbvVal.vecMyPos, glm::vec3(180, 0, 0));
    EXPECT_FLOAT_EQ(two->tbvVal.ccvRotY, 90);
    EXPECT_FALSE(two->tbvVal.ccvCanAutoTarget);
    EXPECT_EQ(two->ccvPlayerStrength, 3000);  // the strength override stays off

    EXPECT_FALSE(Build(901, true)->tbvVal.ccvCanAutoTarget);
    const auto t903 = Build(903, true);
    EXPECT_TRUE(t903->tbvVal.isInitPos);
    EXPECT_EQ(t903->tbvVal.vecMyPos, glm::vec3(0.0f));
    // Automatic targeting stays allowed here, unlike in districts 2 and 901, so the overrides are
    // set for each district separately.
    EXPECT_TRUE(t903->tbvVal.ccvCanAutoTarget);
    // For these five, developer mode alone must not switch overrides on, even though it adds
    // portals to district 3.
    for (int id : {1, 3, 902, 931, 932}) EXPECT_FALSE(Build(id, true)->tbvVal.isBehav) << id;
}

}  // namespace
}  // namespace ih
