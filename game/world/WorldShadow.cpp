/*
 * Builds a shadow from two objects: a holder that copies the owner's position and rotation, and a
 * quad below it that carries the offset, the tilt and the scale. The pose is copied once, so a
 * later move of the owner is not followed.
 */
#include "game/world/WorldShadow.h"

#include "engine/render/material.h"
#include "game/world/WorldMaterials.h"
#include "game/world/WorldScene.h"

namespace ih {

eng::GameObject* WorldShadow::Gen(const std::string& prmName, eng::GameObject& goOwner,
                                  const std::string& prmImagePath, const glm::vec3& prmQuadPos,
                                  const glm::vec3& prmQuadScale) {
    eng::GameObject* sh = WorldScene::NewObject(prmName, WorldScene::GenoShadows());
    sh->transform().setPosition(goOwner.transform().position());
    eng::GameObject* qd = WorldMaterials::AssignMaterialToQuad(eng::shaders::kSprite, 20, 20, 1.0f,
                                                               1.0f, prmImagePath);
    qd->setParent(sh, false);
    qd->transform().setLocalPosition(prmQuadPos);
    // A quarter turn about X lays the upright quad flat.
    WorldScene::SetLocalEuler(qd, glm::vec3(90.0f, 0.0f, 0.0f));
    qd->transform().setLocalScale(prmQuadScale);
    // Turning the holder swings the quad with it, so prmQuadPos acts as an offset along the
    // owner's axes.
    sh->transform().setRotation(goOwner.transform().rotation());
    return sh;
}

}  // namespace ih
