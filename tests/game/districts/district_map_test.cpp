// Checks over the authored maps that catch real mistakes: things outside the border, units
// or events inside walls, walls or stationary things on the road, road pieces off the road
// step, revive points out of route order, and places the player's vehicle cannot reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "DistrictGeometry.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/game_test.h"

namespace ih {
namespace {

using test::Rect;

// Runs the same checks once for each district listed at the end, with MapCase carrying what
// differs between them. The fixture starts the game core afresh for each test and fetches the
// district; the tests then read its lists without changing them. Positions are compared flat, in x
// and z, mostly through the footprints and spots of DistrictGeometry.h. Road checks go through
// RouteRoads, so pieces laid behind the start are left out. Two flags on a spot decide which rules
// apply to it: isObstacleFree for walls and reachability, isOffRoad for the road.
struct MapCase {
    int id;
    int roadsBehindStart;  // pieces laid west of the start; they run out past the border
    float roadStartX;      // where the road cursor starts
};

// GoogleTest picks this operator up by argument-dependent lookup to print the parameter of a
// failing case, so it has to stay in the namespace of MapCase.
std::ostream& operator<<(std::ostream& os, const MapCase& c) {
    return os << "district " << c.id;
}

class AuthoredMap : public ihtest::GameTest, public testing::WithParamInterface<MapCase> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Developer mode: portals and development placements included.
        AppCore::Reset(ihtest::DeveloperStart());
        // The core is reset first, because the preferences and districts set up here belong to the
        // new core. The district is fetched last, once ResetComp has run.
        AppCore::thePC_PlayerPrefs->InitComp();
        AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
        dis_ = AppCore::thePC_Districts->Get_District(GetParam().id);
        // A fatal failure in SetUp keeps the test body from running, so the tests use dis_ without
        // a null check.
        ASSERT_NE(dis_, nullptr);
    }
    std::vector<std::shared_ptr<DisPropRoad>> RouteRoads() const {
        const auto& all = dis_->lstDisPropRoads;
        // Pieces are dropped by their place in the list, not by their x. With 4 behind the start,
        // index 4 is the first one kept, so those four must be the first entries and the list must
        // hold at least as many.
        return {all.begin() + GetParam().roadsBehindStart, all.end()};
    }
    // Takes the first unit of the player's race as the start. An empty list makes at(0) throw,
    // which fails the test.
    glm::vec3 PlayerStart() const { return dis_->myDisPropRace.lstDisPropUnits.at(0)->vecPos; }
    std::shared_ptr<District> dis_;
};

TEST_P(AuthoredMap, EverythingLiesInsideTheBorder) {
    const Rect border = test::BorderRect(*dis_);
    for (const test::Spot& s : test::AllSpots(*dis_))
        EXPECT_TRUE(border.contains(s.pos.x, s.pos.z))
            << s.what << " at " << s.pos.x << ", " << s.pos.z;
    for (const auto& w : dis_->lstDisPropWalls) {
        // Two opposite corners are enough: border and footprint are both axis-aligned, so the
        // other two corners share the same limits.
        const Rect r = test::WallFootprint(*w);
        EXPECT_TRUE(border.contains(r.minX, r.minZ) && border.contains(r.maxX, r.maxZ))
            << "wall at " << w->vecPos.x << ", " << w->vecPos.z;
    }
    for (const auto& road : RouteRoads()) {
        const Rect r = test::RoadFootprint(*road);
        EXPECT_TRUE(border.contains(r.minX, r.minZ) && border.contains(r.maxX, r.maxZ))
            << "road at " << road->vecPos.x << ", " << road->vecPos.z;
    }
    for (const auto& p : dis_->enDisPropRace.lstDisPropPacks) {
        // The scatter is a half side, not a full width: a pack at x = 10 with scatter 4 has to fit
        // from 6 to 14.
        const float s = static_cast<float>(p->ccvScatterValue);
        EXPECT_TRUE(border.contains(p->vecPos.x - s, p->vecPos.z - s) &&
                    border.contains(p->vecPos.x + s, p->vecPos.z + s))
            << "pack " << p->ccvPackId << " scatters past the border";
    }
}

TEST_P(AuthoredMap, NothingStandsInsideAWall) {
    constexpr float kClear = 1.0f;
    for (const test::Spot& s : test::AllSpots(*dis_)) {
        // Spots without the flag may stand in a wall; the same flag picks the stops that must be
        // reachable below.
        if (!s.isObstacleFree) continue;
        for (const auto& w : dis_->lstDisPropWalls)
            EXPECT_FALSE(test::WallFootprint(*w).contains(s.pos.x, s.pos.z, kClear))
                << s.what << " at " << s.pos.x << ", " << s.pos.z << " is inside the wall at "
                << w->vecPos.x << ", " << w->vecPos.z;
    }
    for (const auto& p : dis_->enDisPropRace.lstDisPropPacks) {
        const float s = static_cast<float>(p->ccvScatterValue);
        // The whole scatter square is held against the wall, so a wall that cuts one corner of it
        // fails even when the pack's centre is clear.
        const Rect spread{p->vecPos.x - s, p->vecPos.x + s, p->vecPos.z - s, p->vecPos.z + s};
        for (const auto& w : dis_->lstDisPropWalls)
            EXPECT_FALSE(test::WallFootprint(*w).overlaps(spread))
                << "pack " << p->ccvPackId << " scatters into the wall at " << w->vecPos.x << ", "
                << w->vecPos.z;
    }
}

TEST_P(AuthoredMap, TheRoadIsLeftFree) {
    const auto roads = RouteRoads();
    for (const auto& road : roads) {
        const Rect r = test::RoadFootprint(*road);
        for (const auto& w : dis_->lstDisPropWalls)
            EXPECT_FALSE(r.overlaps(test::WallFootprint(*w), 0.5f))
                << "wall at " << w->vecPos.x << ", " << w->vecPos.z << " crosses the road at "
                << road->vecPos.x << ", " << road->vecPos.z;
        // Spots without isOffRoad are allowed on the road and pass unchecked.
        for (const test::Spot& s : test::AllSpots(*dis_))
            if (s.isOffRoad) {
                EXPECT_FALSE(r.contains(s.pos.x, s.pos.z, 0.5f))
                    << s.what << " at " << s.pos.x << ", " << s.pos.z << " stands on the road";
            }
    }
}

TEST_P(AuthoredMap, RoadPiecesLineUpOnTheRoadStep) {
    // Pieces sit on quarter steps from the start: 5.75 steps between pieces, side roads at
    // half steps.
    const float quarter = DistrictRules::ccvRoadStep / 4;
    for (const auto& road : RouteRoads()) {
        // Counted in quarter steps, a gap of 5.75 steps is 23 and a half step is 2, so both come
        // out whole. x is measured from the district's own road start, z from 0.
        const float kx = (road->vecPos.x - GetParam().roadStartX) / quarter;
        const float kz = road->vecPos.z / quarter;
        // The tolerance is a thousandth of a quarter step, not of a world unit; it absorbs float
        // rounding and nothing more.
        EXPECT_NEAR(kx, std::round(kx), 1e-3) << "road at " << road->vecPos.x;
        EXPECT_NEAR(kz, std::round(kz), 1e-3) << "road at " << road->vecPos.z;
        // Just these two angles pass; 180 or 270 fails even though the piece would lie along the
        // same axis.
        EXPECT_TRUE(road->ccvRotY == 0 || road->ccvRotY == 90);
    }
}

TEST_P(AuthoredMap, RevivePointsFollowTheRoute) {
    const auto& points = dis_->lstDisPropRevivePoints;
    // A district may have no revive points; the checks below need at least one.
    if (points.empty()) return;
    const glm::vec3 start = PlayerStart();
    EXPECT_LE(glm::distance(points[0]->vecPos, start), 25.0f) << "the first is far from the start";
    // With a road start of -200 the first point may lie no further east than -199.
    EXPECT_LE(points[0]->vecPos.x, GetParam().roadStartX + 1.0f) << "the first lies ahead";
    for (size_t i = 1; i < points.size(); ++i) {
        // The route runs east, so x may stay equal from one point to the next but not fall.
        EXPECT_GE(points[i]->vecPos.x, points[i - 1]->vecPos.x)
            << "revive point " << points[i]->ccvPointId << " lies west of the one before";
        // Ids follow the list and count from 1: the point at index 1 carries id 2.
        EXPECT_EQ(points[i]->ccvPointId, static_cast<int>(i) + 1);
    }
}

TEST_P(AuthoredMap, EveryStopIsReachableFromTheStart) {
    test::WalkGrid grid(*dis_, 1.5f);  // a vehicle needs this much room beside a wall
    // Flooding from a blocked cell would say nothing about the stops, so the test ends here
    // instead of reporting each of them.
    ASSERT_FALSE(grid.IsBlocked(PlayerStart()));
    grid.FloodFrom(PlayerStart());
    for (const test::Spot& s : test::AllSpots(*dis_))
        if (s.isObstacleFree) {
            EXPECT_TRUE(grid.IsReachable(s.pos))
                << s.what << " at " << s.pos.x << ", " << s.pos.z << " cannot be reached";
        }
}

TEST_P(AuthoredMap, HiveBillboardsStandWhereTheDriverPassesThem) {
    // The advisor marker shows within 18 of a line's billboard while the player is still
    // outside the line's radius: the board must lie outside it and close to a road.
    for (const auto& m : dis_->enDisPropRace.lstDisPropMissionLines) {
        // A billboard is optional; a line without one has nothing to check.
        if (!m->theDisPropBillBoard) continue;
        const glm::vec3 board = m->theDisPropBillBoard->vecPos;
        EXPECT_GT(glm::distance(board, m->vecPos), static_cast<float>(m->ccvRadius))
            << "billboard of line " << m->MissionLineId << " lies inside its range";
        // Starts far above the limit, so a district without route roads fails the check below
        // instead of passing it.
        float nearest = 1e9f;
        for (const auto& road : RouteRoads()) {
            const Rect r = test::RoadFootprint(*road);
            // Per axis this is the gap to the nearer edge, or 0 when the board lies within the
            // road's span. For a road from x = 0 to 10 and a board at 13 the gap is 3; with a z
            // gap of 4 the distance is 5.
            const float dx = std::max({r.minX - board.x, 0.0f, board.x - r.maxX});
            const float dz = std::max({r.minZ - board.z, 0.0f, board.z - r.maxZ});
            nearest = std::min(nearest, std::hypot(dx, dz));
        }
        EXPECT_LT(nearest, 18.0f) << "billboard of line " << m->MissionLineId << " at " << board.x
                                  << ", " << board.z << " is " << nearest << " off the way";
    }
}

TEST_P(AuthoredMap, GroundTilesAreListedOnce) {
    if (GetParam().id == 1) GTEST_SKIP() << "its ground lines meet at (10, 0); the first wins";
    std::set<std::pair<int, int>> seen;
    // insert returns false for a pair already in the set, so a repeated sector fails at its second
    // listing.
    for (const auto& g : dis_->lstDisPropGrounds)
        EXPECT_TRUE(seen.insert({g->ccvSectorX, g->ccvSectorZ}).second)
            << "sector " << g->ccvSectorX << ", " << g->ccvSectorZ << " listed twice";
}

// The values are id, pieces behind the start and road start x. A new district gets none of these
// checks until it has a case here, and its last two values must match how its road is laid.
INSTANTIATE_TEST_SUITE_P(Districts, AuthoredMap,
                         testing::Values(MapCase{1, 4, -200}, MapCase{2, 4, 0}, MapCase{3, 0, 0},
                                         MapCase{901, 0, 0}, MapCase{902, 0, -90},
                                         MapCase{903, 0, 0}, MapCase{931, 0, 0},
                                         MapCase{932, 0, 0}));

}  // namespace
}  // namespace ih
