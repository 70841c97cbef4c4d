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
    // The car is on its way to `prmGoal`; call every frame it is. Only the seconds spent on
    // the way count against the goal, not those spent on other things in between (a fight on
    // the way, a detour), and a few goals are followed at once.
    void Watch(const glm::vec3& prmGoal, const glm::vec3& prmCar, int64_t prmNow);
    // The place is being left alone now.
    bool isIgnored(const glm::vec3& prmPlace, int64_t prmNow) const;
    void Clear() {
        lstIgnored.clear();
        lstTracks.clear();
    }

  private:
    // One place the car has been driving to: the nearest it came, and the game seconds spent
    // driving to it since it last came nearer.
    struct Track {
        glm::vec3 vecGoal{0.0f};
        float ccvBest = 1e9f;
        int64_t ccvSpent = 0;
        int64_t tmcLast = 0;
    };
    std::vector<std::pair<glm::vec3, int64_t>> lstIgnored;  // place, until that game second
    std::vector<Track> lstTracks;
};

}  // namespace ih
