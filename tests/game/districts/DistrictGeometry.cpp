/*
 * Reduces a district's records to plain geometry on the x/z plane, so that checks over a map can
 * ask whether something stands in a wall, lies on a road or can be reached. Walls, roads and the
 * border become axis-aligned rectangles, and placed objects become labelled points in world
 * coordinates. WalkGrid rasterises the wall rectangles into blocked cells when it is built;
 * FloodFrom must run before IsReachable can return true.
 */
#include "DistrictGeometry.h"

#include <cmath>
#include <string>

namespace ih::test {

// A wall is a square of 1.45 times its scale unless it is a WALL_01, which is made of segments
// 6.35 long, one per 5 of width. Width 20 at scale 1 gives 4 segments, 25.4 by 1.27; turned by 90
// degrees, it reaches 0.635 to either side in x and 12.7 in z.
Rect WallFootprint(const DisPropWall& w) {
    const float s = w.ccvScaleValue;
    float length = 1.45f * s, thick = 1.45f * s;
    if (w.ccvWallTypeId == WallType::WALL_01) {
        length = static_cast<float>(w.ccvWidth / 5) * 6.35f * s;
        thick = 1.27f * s;
    }
    // 90, 270 and -90 all leave a remainder of 90 and swap the sides. The comparison is exact, so
    // an angle that is not a quarter turn, such as 45, is treated as unturned.
    const bool alongZ = std::fmod(std::fabs(w.ccvRotY), 180.0f) == 90.0f;
    const float hx = (alongZ ? thick : length) / 2, hz = (alongZ ? length : thick) / 2;
    return {w.vecPos.x - hx, w.vecPos.x + hx, w.vecPos.z - hz, w.vecPos.z + hz};
}

// An unturned road runs along z, whereas an unturned wall runs along x, hence the opposite test.
// Scale stretches the length but not the width.
Rect RoadFootprint(const DisPropRoad& r) {
    const float half = r.ccvScaleValue * DistrictRules::ccvRoadStep / 2;
    const bool alongX = std::fmod(std::fabs(r.ccvRotY), 180.0f) == 90.0f;
    const float hx = alongX ? half : kRoadHalfWidth, hz = alongX ? kRoadHalfWidth : half;
    return {r.vecPos.x - hx, r.vecPos.x + hx, r.vecPos.z - hz, r.vecPos.z + hz};
}

// The border corners are two-dimensional: their y holds the world's z.
Rect BorderRect(const District& d) {
    return {d.vecBorderA.x, d.vecBorderB.x, d.vecBorderA.y, d.vecBorderB.y};
}

std::vector<Spot> AllSpots(const District& d) {
    std::vector<Spot> spots;
    // The two flags are, in order, "must be clear of walls" and "must be off the road".
    auto add = [&](const glm::vec3& p, const std::string& what, bool free, bool offRoad) {
        spots.push_back({p, what, free, offRoad});
    };
    for (const auto& s : d.lstDisPropRoadSigns) add(s->vecPos, "road sign", true, true);
    for (const auto& b : d.lstDisPropBillBoards) add(b->vecPos, "billboard", true, true);
    for (const auto& l : d.lstDisPropRoadLights) add(l->vecPos, "road light", true, true);
    for (const auto& e : d.lstDisPropEnvs) add(e->vecPos, "tree", true, true);
    for (const auto& r : d.lstDisPropRegions)
        add(r->vecPos, "region " + r->ccvLabelCode, false, false);
    for (const auto& r : d.lstDisPropRevivePoints)
        add(r->vecPos, "revive point " + std::to_string(r->ccvPointId), true, false);
    for (const DisPropRace* race : {&d.myDisPropRace, &d.enDisPropRace}) {
        for (const auto& u : race->lstDisPropUnits) {
            const std::string what = "unit " + std::to_string(u->ccvUnitKindDetail);
            // The player starts on the road; drones drive, launchers stand.
            add(u->vecPos, what, true, !u->isPlayer);
        }
        for (const auto& p : race->lstDisPropPacks)
            add(p->vecPos, "pack " + std::to_string(p->ccvPackId), true, false);
        for (const auto& m : race->lstDisPropMissionLines) {
            const std::string what = "mission line " + std::to_string(m->MissionLineId);
            // Parts of mission lines, matches and gift events are stored relative to their owner,
            // so the owner's position is added; patrol corners are taken as they are.
            add(m->vecPos + m->vecPadCenterUnit, what + " centre", true, true);
            for (const auto& p : m->lstDisPropMissionPoints)
                add(m->vecPos + p->vecPos, what + " point", true, false);
        }
    }
    for (const auto& m : d.lstDisPropMatchEnergys) {
        const std::string what = "match " + std::to_string(m->ccvDisPropMatchEnergyId);
        add(m->vecPos, what, true, false);
        add(m->vecPos + m->vecPosPlayerStart, what + " player start", true, false);
        add(m->vecPos + m->theDisPropRoadSign1->vecPos, what + " sign", true, true);
        add(m->vecPos + m->theDisPropUnit->vecPos, what + " capsule", true, true);
    }
    for (const auto& g : d.lstDisPropGiftEvents) {
        const std::string what = "gift event " + std::to_string(g->ccvDisPropGiftEventId);
        add(g->vecPos + g->theDisPropBuilding->vecPos, what + " building", true, true);
        for (const auto& item : g->lstGiftEventItems)
            add(g->vecPos + item.vecPos, what + " gift", true, true);
    }
    for (const auto& p : d.lstDisPropPatrols)
        for (const auto& c : p->lstCorners) add(c, "patrol corner", true, false);
    for (const auto& p : d.lstDisPropPortals) add(p->vecPos, "portal", true, true);
    return spots;
}

WalkGrid::WalkGrid(const District& d, float clearance) : x0_(d.vecBorderA.x), z0_(d.vecBorderA.y) {
    // Rounded up so that a border of fractional size is still covered: 100.5 wide gives 101
    // columns.
    w_ = static_cast<int>(std::ceil(d.vecBorderB.x - d.vecBorderA.x));
    h_ = static_cast<int>(std::ceil(d.vecBorderB.y - d.vecBorderA.y));
    blocked_.assign(static_cast<size_t>(w_) * h_, 0);
    reached_.assign(blocked_.size(), 0);
    for (const auto& w : d.lstDisPropWalls) {
        if (!w->isColliderEnable) continue;
        const Rect r = WallFootprint(*w);
        for (int iz = 0; iz < h_; ++iz)
            for (int ix = 0; ix < w_; ++ix)
                if (r.contains(x0_ + ix + 0.5f, z0_ + iz + 0.5f, clearance))
                    blocked_[static_cast<size_t>(iz) * w_ + ix] = 1;
    }
}

int WalkGrid::index(const glm::vec3& p) const {
    // floor, not a plain cast: 0.3 left of the border must become -1 and be refused, where a cast
    // would give column 0.
    const int ix = static_cast<int>(std::floor(p.x - x0_));
    const int iz = static_cast<int>(std::floor(p.z - z0_));
    if (ix < 0 || iz < 0 || ix >= w_ || iz >= h_) return -1;
    return iz * w_ + ix;
}

bool WalkGrid::IsBlocked(const glm::vec3& p) const {
    const int i = index(p);
    // Outside the grid counts as blocked, and the test for -1 must come first to keep it from
    // being used as an index.
    return i < 0 || blocked_[i];
}

bool WalkGrid::IsReachable(const glm::vec3& p) const {
    const int i = index(p);
    return i >= 0 && reached_[i];
}

// Spreads from cell to cell with its own stack instead of recursion. A start that is blocked or
// outside marks nothing, and marks from earlier calls stay, so several floods add up.
void WalkGrid::FloodFrom(const glm::vec3& from) {
    const int start = index(from);
    if (start < 0 || blocked_[start]) return;
    std::vector<int> stack{start};
    reached_[start] = 1;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        const int ix = i % w_, iz = i / w_;
        // Four neighbours and no diagonals, so the flood cannot slip between two blocked cells
        // that touch at a corner.
        const int next[4][2] = {{ix + 1, iz}, {ix - 1, iz}, {ix, iz + 1}, {ix, iz - 1}};
        for (const auto& n : next) {
            // Checked before the index is formed, as a column of w_ would otherwise wrap into the
            // next row.
            if (n[0] < 0 || n[1] < 0 || n[0] >= w_ || n[1] >= h_) continue;
            const int j = n[1] * w_ + n[0];
            if (blocked_[j] || reached_[j]) continue;
            // Marked when pushed, not when popped, so a cell cannot enter the stack twice in one
            // flood.
            reached_[j] = 1;
            stack.push_back(j);
        }
    }
}

}  // namespace ih::test
