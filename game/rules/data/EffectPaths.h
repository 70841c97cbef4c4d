#pragma once
// Resource paths of the hit feedback: the sparks where a projectile strikes a unit, the smoke of a
// badly damaged car, and the red screen edge when the player's car is hit.

#include <string_view>

namespace ih::paths {

inline constexpr std::string_view kHitFlash = "IronHive/Effects/HitFlash";
inline constexpr std::string_view kCarSmoke = "IronHive/Effects/CarSmoke";
inline constexpr std::string_view kHitEdge = "Images/Ui/Effects/HitEdge_01";

}  // namespace ih::paths
