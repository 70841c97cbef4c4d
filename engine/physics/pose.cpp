/*
 * Folds an object's local transform through its ancestors, at each level scaling, then rotating,
 * then moving. Scales multiply axis by axis, so the shear of a rotated child under uneven scale is
 * not represented.
 */
#include "engine/physics/pose.h"

#include "engine/scene/game_object.h"

namespace eng {

Pose worldPose(const GameObject& obj) {
    const Transform& t = obj.transform();
    Pose p{t.localPosition(), t.localRotation(), t.localScale()};
    for (const GameObject* a = obj.parent(); a; a = a->parent()) {
        const Transform& at = a->transform();
        p.position = at.localPosition() + at.localRotation() * (at.localScale() * p.position);
        p.rotation = at.localRotation() * p.rotation;
        p.scale = at.localScale() * p.scale;
    }
    // Repeated products drift from unit length through rounding.
    p.rotation = glm::normalize(p.rotation);
    return p;
}

}  // namespace eng
