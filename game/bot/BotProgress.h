#pragma once
// Keeps the computer driver from chasing what it cannot reach: a place it has driven toward
// for a while without getting any nearer is left alone for some time.

#include <cstdint>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

namespace ih {

class BotProgress {
  public:
    // The car is on its way to `prmGoal`; call every frame it is.
    void Watch(const glm::vec3& prmGoal, const glm::vec3& prmCar, int64_t prmNow);
    // The place is being left alone now.
    bool isIgnored(const glm::vec3& prmPlace, int64_t prmNow) const;
    void Clear() { lstIgnored.clear(); }

  private:
    std::vector<std::pair<glm::vec3, int64_t>> lstIgnored;  // place, until that game second
    glm::vec3 vecGoal{1e9f};
    float ccvBest = 1e9f;  // nearest the car came to the goal
    int64_t tmcBest = 0;   // when it last came nearer
};

}  // namespace ih
