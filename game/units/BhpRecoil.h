#pragma once
// A gun's barrel: its rest position, and the kick back it shows for invRecoil seconds after a
// shot.

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvBarrel;

struct BhpRecoil {
    eng::Weak<eng::GameObject> goBarrel;
    eng::Weak<MbvBarrel> scrBarrel;
    glm::vec3 vecPosOrj{0.0f};  // rest position, local
    int ccvRecoilStatus = 0;    // 0 at rest, 1 kicked back
    float dtRecoil = 0.0f;      // time since the kick
    float invRecoil = 0.1f;     // seconds the barrel stays back
};

}  // namespace ih
