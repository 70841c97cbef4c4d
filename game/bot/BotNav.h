#pragma once
// How the computer driver finds its way: a grid over the district whose links are checked
// against the walls and buildings once per district, with the roads cheaper to drive on, and
// a shortest-way search on it. Where the way to the point is clear the car drives straight at it.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "game/bot/BotView.h"

namespace eng {
struct RaycastHit;
}

namespace ih {

class District;

class BotNav {
  public:
    // Where to steer now on the way from `prmFrom` to `prmTo`. With `prmIsByGrid` the car keeps
    // to the grid's way even where the point looks in plain sight (a car wedged against a
    // wall sees through it).
    glm::vec3 NextPoint(const glm::vec3& prmFrom, const glm::vec3& prmTo, float prmNow,
                        bool prmIsByGrid = false);
    // The car got stuck against something at `prmPoint` (just off its nose or its tail): the
    // grid's links that pass there are dropped for the rest of the district. A thin pole or a
    // low wall's end that the link checks missed is learnt where the car meets it.
    void MarkBlocked(const glm::vec3& prmPoint);
    // Circles the way keeps out of where it can (the mission ranges, whose garrisons come for
    // the car); a goal inside one is still reached.
    void SetAvoided(const std::vector<BotCircle>& prmCircles) { lstAvoided = prmCircles; }
    // Nothing solid (walls, buildings, trees; not units) lies between the two points.
    static bool isClear(const glm::vec3& prmFrom, const glm::vec3& prmTo);
    // A lane as wide as a missile's flight (the car's gun sits off its middle line) is clear
    // between the two points: no post or wall grazes it.
    // The car drives straight only down such a lane: a ray that only just passes a wall's end
    // leaves the car's side against it.
    static bool isLaneClear(const glm::vec3& prmFrom, const glm::vec3& prmTo);
    // A ray's hit is something solid the car must go round (not the ground, not a unit).
    static bool isObstacle(const eng::RaycastHit& prmHit);

  private:
    void Build(const District& prmDistrict);
    int NodeAt(const glm::vec3& prmPos) const;
    glm::vec3 NodePos(int prmNode) const;
    bool FindPath(int prmStart, int prmGoal);
    // The cost factor of driving through the point: high inside an avoided circle that does
    // not hold the goal.
    float AvoidCost(const glm::vec3& prmPos, const glm::vec3& prmGoal) const;
    // The straight way from `prmFrom` to `prmTo` cuts through an avoided circle.
    bool CrossesAvoided(const glm::vec3& prmFrom, const glm::vec3& prmTo) const;

    int ccvDistrictId = -1;
    glm::vec3 vecOrigin{0.0f};
    int ccvCols = 0, ccvRows = 0;
    // Per node: 8 neighbour links, bit i set when the way to neighbour i is clear.
    std::vector<uint8_t> arrLinks;
    std::vector<uint8_t> arrOnRoad;
    std::vector<int> lstPath;  // nodes, start first
    glm::vec3 vecPathGoal{1e9f};
    float tmcPath = -100.0f;
    std::vector<BotCircle> lstAvoided;
};

}  // namespace ih
