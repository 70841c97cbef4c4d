/*
 * Finds a way round walls and buildings on a grid of 6-unit cells laid over the district.
 * NextPoint returns the target itself when a straight lane to it is open; otherwise it builds the
 * grid if the district is new, searches it and picks a path node the car can see. The link bits
 * are the shared state: Build fills them from ray checks, MarkBlocked clears some, and FindPath
 * follows what is left. Build and MarkBlocked both age the stored path, so the next grid query
 * searches again. Avoided circles never touch the links; they are weighed during the search and
 * the sight tests.
 */
#include "game/bot/BotNav.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "game/bot/BotView.h"
#include "game/core/AppCore.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/districts/DistrictRules.h"
#include "game/units/MbvUnit.h"

namespace ih {

namespace {

constexpr float kCell = 6.0f;       // grid spacing
constexpr float kEyeHeight = 0.6f;  // height of the sight and link checks
// FindPath also scales its distance estimate by this share, so it has to stay the lowest cost
// factor of a link.
constexpr float kRoadCost = 0.6f;   // a link along the road costs this share
constexpr float kRoadHalfWidth = 5.0f;
constexpr float kReplanSeconds = 1.5f;
// Links passing this near a place where the car got stuck are dropped.
constexpr float kBlockedRadius = 1.5f;
// A missile's lane, and the car's way, each side of the middle line.
constexpr float kLaneHalfWidth = 0.8f;
// Driving inside an avoided circle costs this many times as much; a little margin is kept.
constexpr float kAvoidedCost = 6.0f;
constexpr float kAvoidMargin = 6.0f;
// The eight neighbours, in pairs of opposites (k and k ^ 1).
constexpr int kDX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
// The first four are straight and the last four diagonal; FindPath tells the step length from k <
// 4.
constexpr int kDZ[8] = {0, 0, 1, -1, 1, -1, -1, 1};

// Flat distance from the point to the segment a-b.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float len2 = dx * dx + dz * dz;
    // Clamping keeps the nearest point on the segment: from (0,0) to (6,0), the point (8,1) gives
    // t = 1.33, cut to 1, so the distance is measured to the end and is about 2.24. A segment of
    // no length counts as its first point.
    const float t =
        len2 > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
    return BotFlatDistance(p, glm::vec3(a.x + dx * t, 0.0f, a.z + dz * t));
}

bool OnRoad(const District& d, const glm::vec3& p) {
    for (const auto& r : d.lstDisPropRoads) {
        if (!r) continue;
        // Half the road's length, with a scale below 1 taken as 1, plus a margin so that the ends
        // of neighbouring pieces overlap.
        const float half =
            DistrictRules::ccvRoadStep * std::max(r->ccvScaleValue, 1.0f) * 0.5f + kRoadHalfWidth;
        // Turns of 90, 270 and -90 degrees all come out as 90 here and mean the road runs along x;
        // other angles are treated as running along z.
        const bool alongX = std::fabs(std::fmod(std::fabs(r->ccvRotY), 180.0f) - 90.0f) < 1.0f;
        const float dx = std::fabs(p.x - r->vecPos.x), dz = std::fabs(p.z - r->vecPos.z);
        if (alongX ? (dx <= half && dz <= kRoadHalfWidth) : (dz <= half && dx <= kRoadHalfWidth))
            return true;
    }
    return false;
}

}  // namespace

bool BotNav::isObstacle(const eng::RaycastHit& prmHit) {
    const eng::GameObject* go = prmHit.gameObject.get();
    if (!go || go->tag() == "Ground") return false;
    // The collider may sit on a child of the unit, so the parents are searched too.
    for (const eng::GameObject* p = go; p; p = p->parent())
        if (p->getComponent<MbvUnit>()) return false;
    return true;
}

bool BotNav::isClear(const glm::vec3& prmFrom, const glm::vec3& prmTo) {
    // Both ends are put at the same height, so the ray runs level whatever heights the caller
    // passes.
    const glm::vec3 a(prmFrom.x, kEyeHeight, prmFrom.z), b(prmTo.x, kEyeHeight, prmTo.z);
    const glm::vec3 d = b - a;
    const float len = std::sqrt(d.x * d.x + d.z * d.z);
    if (len < 0.01f) return true;
    eng::RaycastHit hit;
    const glm::vec3 dir = d / len;
    glm::vec3 from = a;
    float left = len;
    // Units in the way do not block the sight; look on past them.
    for (int i = 0; i < 6 && left > 0.0f; ++i) {
        if (!eng::physics().raycast(from, dir, left, hit)) return true;
        if (isObstacle(hit)) return false;
        // The next ray starts just beyond the hit, or it would meet the same surface again: a unit
        // hit at 10 of 30 leaves 19.7 to look along from 10.3. After six units in a row the way
        // counts as clear.
        const float step = hit.distance + 0.3f;
        from += dir * step;
        left -= step;
    }
    return true;
}

bool BotNav::isLaneClear(const glm::vec3& prmFrom, const glm::vec3& prmTo) {
    const float dx = prmTo.x - prmFrom.x, dz = prmTo.z - prmFrom.z;
    const float len = std::sqrt(dx * dx + dz * dz);
    if (len < 0.01f) return true;
    // The flat direction turned by a right angle: going along +x, the side rays run 0.8 to either
    // side in z.
    const glm::vec3 side(-dz / len * kLaneHalfWidth, 0.0f, dx / len * kLaneHalfWidth);
    return isClear(prmFrom, prmTo) && isClear(prmFrom + side, prmTo + side) &&
           isClear(prmFrom - side, prmTo - side);
}

void BotNav::Build(const District& prmDistrict) {
    ccvDistrictId = prmDistrict.ccvDistrictId;
    const glm::vec2 a = prmDistrict.vecBorderA, b = prmDistrict.vecBorderB;
    vecOrigin = glm::vec3(std::min(a.x, b.x), 0.0f, std::min(a.y, b.y));
    // A width of 100 gives 16 whole cells and so 17 columns, the last at 96; NodeAt clamps points
    // beyond it to that column.
    ccvCols = static_cast<int>(std::fabs(b.x - a.x) / kCell) + 1;
    ccvRows = static_cast<int>(std::fabs(b.y - a.y) / kCell) + 1;
    const int n = ccvCols * ccvRows;
    // Starting from zero also forgets the links MarkBlocked dropped in the previous district.
    arrLinks.assign(static_cast<size_t>(n), 0);
    arrOnRoad.assign(static_cast<size_t>(n), 0);
    eng::physics().syncTransforms();
    for (int i = 0; i < n; ++i) {
        const glm::vec3 p = NodePos(i);
        arrOnRoad[static_cast<size_t>(i)] = OnRoad(prmDistrict, p) ? 1 : 0;
        const int c = i % ccvCols, r = i / ccvCols;
        for (int k = 0; k < 8; ++k) {
            const int c2 = c + kDX[k], r2 = r + kDZ[k];
            if (c2 < 0 || r2 < 0 || c2 >= ccvCols || r2 >= ccvRows) continue;
            const int j = r2 * ccvCols + c2;
            // Each link is checked once, from its lower node, and stored on both.
            if (j < i) continue;
            if (!isClear(p, NodePos(j))) continue;
            arrLinks[static_cast<size_t>(i)] |= static_cast<uint8_t>(1u << k);
            const int back = k ^ 1;  // the opposite direction's index
            arrLinks[static_cast<size_t>(j)] |= static_cast<uint8_t>(1u << back);
        }
    }
    // The old path holds node numbers of the previous grid, which mean other places in this one.
    lstPath.clear();
    tmcPath = -100.0f;
}

void BotNav::MarkBlocked(const glm::vec3& prmPoint) {
    if (arrLinks.empty()) return;
    const int centre = NodeAt(prmPoint);
    const int c0 = centre % ccvCols, r0 = centre / ccvCols;
    // The nearest node and its neighbours are enough: a link passing within 1.5 of a point inside
    // the grid has an end among these nine.
    for (int r = std::max(r0 - 1, 0); r <= std::min(r0 + 1, ccvRows - 1); ++r) {
        for (int c = std::max(c0 - 1, 0); c <= std::min(c0 + 1, ccvCols - 1); ++c) {
            const int i = r * ccvCols + c;
            for (int k = 0; k < 8; ++k) {
                if ((arrLinks[static_cast<size_t>(i)] & (1u << k)) == 0) continue;
                const int j = (r + kDZ[k]) * ccvCols + (c + kDX[k]);
                if (DistanceToSegment(prmPoint, NodePos(i), NodePos(j)) > kBlockedRadius) continue;
                arrLinks[static_cast<size_t>(i)] &= static_cast<uint8_t>(~(1u << k));
                // The link is stored on both nodes, so both bits go; otherwise the search could
                // still use it from the other side.
                arrLinks[static_cast<size_t>(j)] &= static_cast<uint8_t>(~(1u << (k ^ 1)));
            }
        }
    }
    tmcPath = -100.0f;  // the way is planned again
}

int BotNav::NodeAt(const glm::vec3& prmPos) const {
    const int c =
        std::clamp(static_cast<int>(std::lround((prmPos.x - vecOrigin.x) / kCell)), 0, ccvCols - 1);
    const int r =
        std::clamp(static_cast<int>(std::lround((prmPos.z - vecOrigin.z) / kCell)), 0, ccvRows - 1);
    // Nodes are numbered row by row: with 17 columns, column 2 of row 1 is node 19.
    return r * ccvCols + c;
}

glm::vec3 BotNav::NodePos(int prmNode) const {
    return vecOrigin + glm::vec3(static_cast<float>(prmNode % ccvCols) * kCell, 0.0f,
                                 static_cast<float>(prmNode / ccvCols) * kCell);
}

float BotNav::AvoidCost(const glm::vec3& prmPos, const glm::vec3& prmGoal) const {
    for (const BotCircle& c : lstAvoided) {
        const float r = c.ccvRadius + kAvoidMargin;
        // A circle holding the goal costs nothing extra, since the car has to enter it anyway.
        // Overlapping circles do not multiply the cost.
        if (BotFlatDistance(prmPos, c.vecCentre) < r && BotFlatDistance(prmGoal, c.vecCentre) >= r)
            return kAvoidedCost;
    }
    return 1.0f;
}

bool BotNav::CrossesAvoided(const glm::vec3& prmFrom, const glm::vec3& prmTo) const {
    const float dx = prmTo.x - prmFrom.x, dz = prmTo.z - prmFrom.z;
    const float len2 = dx * dx + dz * dz;
    for (const BotCircle& c : lstAvoided) {
        const float r = c.ccvRadius + kAvoidMargin;
        if (BotFlatDistance(prmTo, c.vecCentre) < r || BotFlatDistance(prmFrom, c.vecCentre) < r)
            continue;  // going in, or already inside: no way round it
        float t = len2 > 0.0f
                      ? ((c.vecCentre.x - prmFrom.x) * dx + (c.vecCentre.z - prmFrom.z) * dz) / len2
                      : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const glm::vec3 nearest(prmFrom.x + dx * t, 0.0f, prmFrom.z + dz * t);
        // With radius 20 the limit is 26, so a way from (0,0) to (100,0) past a centre at (50,20)
        // crosses: its nearest point is 20 away.
        if (BotFlatDistance(nearest, c.vecCentre) < r) return true;
    }
    return false;
}

// An A* search from start to goal. It leaves the nodes in lstPath, start first, or leaves it empty
// and returns false when no links lead to the goal.
bool BotNav::FindPath(int prmStart, int prmGoal) {
    const int n = ccvCols * ccvRows;
    std::vector<float> cost(static_cast<size_t>(n), std::numeric_limits<float>::max());
    std::vector<int> from(static_cast<size_t>(n), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const glm::vec3 goal = NodePos(prmGoal);
    cost[static_cast<size_t>(prmStart)] = 0.0f;
    open.push({0.0f, prmStart});
    while (!open.empty()) {
        const auto [f, i] = open.top();
        open.pop();
        if (i == prmGoal) break;
        const float here = cost[static_cast<size_t>(i)];
        const int c = i % ccvCols, r = i / ccvCols;
        for (int k = 0; k < 8; ++k) {
            if ((arrLinks[static_cast<size_t>(i)] & (1u << k)) == 0) continue;
            const int j = (r + kDZ[k]) * ccvCols + (c + kDX[k]);
            // The node being entered sets the price: a straight step costs 6 in the open, 3.6 on a
            // road and 36 off the road inside an avoided circle.
            const float step = (k < 4 ? 1.0f : 1.4142f) * kCell *
                               (arrOnRoad[static_cast<size_t>(j)] ? kRoadCost : 1.0f) *
                               AvoidCost(NodePos(j), goal);
            // A node may be queued more than once; a stale entry does no harm, because its
            // neighbours already have costs as low and are skipped here.
            if (here + step >= cost[static_cast<size_t>(j)]) continue;
            cost[static_cast<size_t>(j)] = here + step;
            from[static_cast<size_t>(j)] = i;
            // The estimate prices the rest of the way as if it were all road, so it does not
            // exceed the true cost beyond rounding, and the search can stop when the goal is
            // popped.
            open.push({here + step + kRoadCost * BotFlatDistance(NodePos(j), goal), j});
        }
    }
    lstPath.clear();
    if (from[static_cast<size_t>(prmGoal)] < 0 && prmGoal != prmStart) return false;
    // The start keeps -1 as its predecessor, which ends this walk.
    for (int i = prmGoal; i >= 0; i = from[static_cast<size_t>(i)]) lstPath.push_back(i);
    std::reverse(lstPath.begin(), lstPath.end());
    return true;
}

glm::vec3 BotNav::NextPoint(const glm::vec3& prmFrom, const glm::vec3& prmTo, float prmNow,
                            bool prmIsByGrid) {
    const PrsCore_ScnArea* area = AppCore::thePC_ScnArea;
    const District* d = area ? area->theDistrict.get() : nullptr;
    if (!d) return prmTo;
    // The circle test comes before the rays because it is plain arithmetic.
    if (!prmIsByGrid && !CrossesAvoided(prmFrom, prmTo) && isLaneClear(prmFrom, prmTo))
        return prmTo;
    if (d->ccvDistrictId != ccvDistrictId || arrLinks.empty()) Build(*d);
    if (prmNow - tmcPath > kReplanSeconds || BotFlatDistance(prmTo, vecPathGoal) > kCell) {
        // The time is stored even if the search fails, so a failed search is not repeated each
        // frame; the empty path then makes the car head for the target itself.
        tmcPath = prmNow;
        vecPathGoal = prmTo;
        if (!FindPath(NodeAt(prmFrom), NodeAt(prmTo))) lstPath.clear();
    }
    // The furthest node of the path that is in plain sight, a few nodes ahead at most.
    glm::vec3 best = prmTo;
    bool found = false;
    const int here = NodeAt(prmFrom);
    size_t start = 0;
    // If the car has strayed off the path's nodes, start stays 0 and the path is taken from its
    // beginning.
    for (size_t i = 0; i < lstPath.size(); ++i)
        if (lstPath[i] == here) start = i;
    // The count includes the start node: by grid the car aims at most one node on, otherwise up to
    // five.
    const size_t ahead = prmIsByGrid ? 2 : 6;
    for (size_t i = start; i < lstPath.size() && i < start + ahead; ++i) {
        const glm::vec3 p = NodePos(lstPath[i]);
        // The cheap test first: a lane check casts three rays.
        if (i > start && (CrossesAvoided(prmFrom, p) || !isLaneClear(prmFrom, p))) break;
        best = p;
        found = true;
    }
    return found ? best : prmTo;
}

}  // namespace ih
