#pragma once
// How the computer driver finds its way: a grid over the district whose links are checked
// against the walls and buildings once per district, with the roads cheaper to drive on, and
// a shortest-way search on it. Where the point is in plain sight the car drives straight at it.

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace eng {
struct RaycastHit;
}

namespace ih {

class District;

class BotNav {
  public:
    // Where to steer now on the way from `prmFrom` to `prmTo`.
    glm::vec3 NextPoint(const glm::vec3& prmFrom, const glm::vec3& prmTo, float prmNow);
    // Nothing solid (walls, buildings, trees; not units) lies between the two points.
    static bool isClear(const glm::vec3& prmFrom, const glm::vec3& prmTo);
    // A ray's hit is something solid the car must go round (not the ground, not a unit).
    static bool isObstacle(const eng::RaycastHit& prmHit);

  private:
    void Build(const District& prmDistrict);
    int NodeAt(const glm::vec3& prmPos) const;
    glm::vec3 NodePos(int prmNode) const;
    bool FindPath(int prmStart, int prmGoal);

    int ccvDistrictId = -1;
    glm::vec3 vecOrigin{0.0f};
    int ccvCols = 0, ccvRows = 0;
    // Per node: 8 neighbour links, bit i set when the way to neighbour i is clear.
    std::vector<uint8_t> arrLinks;
    std::vector<uint8_t> arrOnRoad;
    std::vector<int> lstPath;  // nodes, start first
    glm::vec3 vecPathGoal{1e9f};
    float tmcPath = -100.0f;
};

}  // namespace ih
