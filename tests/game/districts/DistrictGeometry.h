#pragma once
// Footprints of district records on the ground plane, for checks over the authored maps.
// A wall's footprint is its collider (scaled), a road piece's the strip it paints.

#include <glm/vec3.hpp>
#include <vector>

#include "game/districts/District.h"

namespace ih::test {

struct Rect {
    float minX, maxX, minZ, maxZ;
    bool contains(float x, float z, float margin = 0.0f) const {
        return x > minX - margin && x < maxX + margin && z > minZ - margin && z < maxZ + margin;
    }
    bool overlaps(const Rect& o, float margin = 0.0f) const {
        return minX - margin < o.maxX && o.minX < maxX + margin && minZ - margin < o.maxZ &&
               o.minZ < maxZ + margin;
    }
};

// Half the width of a road strip.
constexpr float kRoadHalfWidth = 4.0f;

Rect WallFootprint(const DisPropWall& w);
Rect RoadFootprint(const DisPropRoad& r);
Rect BorderRect(const District& d);

// Every position a district's records put on the map, with a description for messages. The
// road pieces behind the start (`skipRoads` first pieces) are left out.
struct Spot {
    glm::vec3 pos;
    std::string what;
    bool isObstacleFree;  // must not stand inside a wall
    bool isOffRoad;       // must not stand on a road
};
std::vector<Spot> AllSpots(const District& d);

// Cells of one world unit over the border rectangle; a cell is blocked when it lies within
// `clearance` of a wall that has its collider on.
class WalkGrid {
  public:
    WalkGrid(const District& d, float clearance);
    // Marks every cell reachable from `from` without crossing a blocked cell.
    void FloodFrom(const glm::vec3& from);
    bool IsReachable(const glm::vec3& p) const;
    bool IsBlocked(const glm::vec3& p) const;

  private:
    int index(const glm::vec3& p) const;
    float x0_, z0_;
    int w_, h_;
    std::vector<char> blocked_, reached_;
};

}  // namespace ih::test
