#include "game/units/PrsCore_Ammos.h"

// Stand-in until the ammunition service arrives: no projectile is made.
namespace ih {

MbvAmmo* PrsCore_Ammos::Gen_Ammo(int, int, const glm::vec3&, const glm::vec3&, eng::GameObject*,
                                 eng::GameObject*, const glm::vec3&, bool, bool, bool) {
    return nullptr;
}

}  // namespace ih
