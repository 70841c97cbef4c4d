#pragma once
// Builds the registry the way a scene start does and hands out one district.

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "tests/game_test.h"

namespace ih::test {

inline std::shared_ptr<District> BuildDistrict(int id, bool developerMode = false) {
    AppCore::Reset(ihtest::DeveloperStart(developerMode));
    AppCore::thePC_PlayerPrefs->InitComp();
    AppCore::thePC_Districts->ResetComp(SceneType::MAIN);
    return AppCore::thePC_Districts->Get_District(id);
}

// Heading of a rotation about the vertical axis, in [0, 360): 0 faces +z, 90 faces +x.
inline float HeadingOf(const glm::quat& q) {
    const glm::vec3 f = q * glm::vec3(0, 0, 1);
    const float deg = glm::degrees(std::atan2(f.x, f.z));
    return deg < 0 ? deg + 360 : deg;
}

}  // namespace ih::test
