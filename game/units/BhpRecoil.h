#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"

namespace ih {

class MbvBarrel;

// A gun's barrel and its rest position, from which it recoils.
struct BhpRecoil {
    eng::Weak<eng::GameObject> goBarrel;
    eng::Weak<MbvBarrel> scrBarrel;
    glm::vec3 vecPosOrj{0.0f};
};

}  // namespace ih
