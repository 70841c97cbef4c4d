#pragma once
// The ten ammunition kinds: their look, shared by the projectile meshes, icons and templates.

#include <glm/glm.hpp>
#include <string>

namespace ag {

struct AmmoLook {
    int kind;  // AmmoKind value
    bool laser;
    int number;                 // 1..5
    glm::vec3 color;            // bolt colour or missile band colour
    float length;               // along +z, in the projectile's own units
    std::string mesh() const;   // mesh resource
    std::string templ() const;  // template resource
};

const AmmoLook& ammoLook(int index);  // 0..9: LASER_01..LASER_05, MISSILE_01..MISSILE_05

}  // namespace ag
