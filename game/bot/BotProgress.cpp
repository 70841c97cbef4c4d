#include "game/bot/BotProgress.h"

#include <algorithm>

#include "game/bot/BotView.h"

namespace ih {

namespace {
constexpr float kSamePlace = 4.0f;   // goals this close are the same place
constexpr float kProgress = 3.0f;    // getting this much nearer counts as progress
constexpr int64_t kPatience = 35;    // game seconds without progress before giving up
constexpr int64_t kIgnoreFor = 300;  // game seconds a given-up place is left alone
constexpr int64_t kBreak = 1;        // a longer gap between two watches is time spent elsewhere
constexpr size_t kTracks = 4;        // goals followed at once
}  // namespace

void BotProgress::Watch(const glm::vec3& prmGoal, const glm::vec3& prmCar, int64_t prmNow) {
    auto t = std::find_if(lstTracks.begin(), lstTracks.end(), [&](const Track& k) {
        return BotFlatDistance(k.vecGoal, prmGoal) <= kSamePlace;
    });
    if (t == lstTracks.end()) {
        if (lstTracks.size() >= kTracks)
            lstTracks.erase(std::min_element(
                lstTracks.begin(), lstTracks.end(),
                [](const Track& a, const Track& b) { return a.tmcLast < b.tmcLast; }));
        lstTracks.push_back({prmGoal, 1e9f, 0, prmNow});
        t = lstTracks.end() - 1;
    }
    if (prmNow - t->tmcLast <= kBreak) t->ccvSpent += prmNow - t->tmcLast;
    t->tmcLast = prmNow;
    const float dist = BotFlatDistance(prmGoal, prmCar);
    if (dist < t->ccvBest - kProgress) {
        t->ccvBest = dist;
        t->ccvSpent = 0;
        return;
    }
    if (t->ccvSpent < kPatience) return;
    lstIgnored.erase(std::remove_if(lstIgnored.begin(), lstIgnored.end(),
                                    [prmNow](const auto& e) { return e.second <= prmNow; }),
                     lstIgnored.end());
    lstIgnored.emplace_back(t->vecGoal, prmNow + kIgnoreFor);
    lstTracks.erase(t);
}

bool BotProgress::isIgnored(const glm::vec3& prmPlace, int64_t prmNow) const {
    for (const auto& [place, until] : lstIgnored)
        if (prmNow < until && BotFlatDistance(place, prmPlace) <= kSamePlace) return true;
    return false;
}

}  // namespace ih
