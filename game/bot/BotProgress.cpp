#include "game/bot/BotProgress.h"

#include <algorithm>

#include "game/bot/BotView.h"

namespace ih {

namespace {
constexpr float kSamePlace = 4.0f;   // goals this close are the same place
constexpr float kProgress = 3.0f;    // getting this much nearer counts as progress
constexpr int64_t kPatience = 35;    // game seconds without progress before giving up
constexpr int64_t kIgnoreFor = 300;  // game seconds a given-up place is left alone
}  // namespace

void BotProgress::Watch(const glm::vec3& prmGoal, const glm::vec3& prmCar, int64_t prmNow) {
    const float dist = BotFlatDistance(prmGoal, prmCar);
    const bool isNewGoal = BotFlatDistance(prmGoal, vecGoal) > kSamePlace;
    if (isNewGoal || dist < ccvBest - kProgress) {
        if (isNewGoal) vecGoal = prmGoal;
        ccvBest = dist;
        tmcBest = prmNow;
        return;
    }
    if (prmNow - tmcBest < kPatience) return;
    lstIgnored.erase(std::remove_if(lstIgnored.begin(), lstIgnored.end(),
                                    [prmNow](const auto& e) { return e.second <= prmNow; }),
                     lstIgnored.end());
    lstIgnored.emplace_back(vecGoal, prmNow + kIgnoreFor);
    vecGoal = glm::vec3(1e9f);
    ccvBest = 1e9f;
}

bool BotProgress::isIgnored(const glm::vec3& prmPlace, int64_t prmNow) const {
    for (const auto& [place, until] : lstIgnored)
        if (prmNow < until && BotFlatDistance(place, prmPlace) <= kSamePlace) return true;
    return false;
}

}  // namespace ih
