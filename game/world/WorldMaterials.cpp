/*
 * Forwards quad and material work to one texture library instance, and builds cubes directly from
 * an engine mesh renderer plus a collider from WorldPhysics. The library is looked up again on
 * each call through textures(), so no pointer to it is kept here and a change of AppCore's
 * instance takes effect at once.
 */
#include "game/world/WorldMaterials.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "game/core/AppCore.h"
#include "game/rules/Lib_Texture.h"
#include "game/world/WorldPhysics.h"
#include "game/world/WorldScene.h"

namespace ih {

namespace {

Lib_Texture& textures() {
    // Built at the first call, even when AppCore has a library, and kept until the program ends.
    // It serves whenever theLib_Texture is null, so callers can use the reference without a check.
    static Lib_Texture fallback;
    return AppCore::theLib_Texture ? *AppCore::theLib_Texture : fallback;
}

}  // namespace

eng::GameObject* WorldMaterials::AssignMaterialToQuad(const std::string& prmShaderType,
                                                      int prmWidth, int prmHeight, float prmScaleX,
                                                      float prmScaleY, const std::string& prmPath) {
    return textures().AssignMaterialToQuad(prmShaderType, prmWidth, prmHeight, prmScaleX, prmScaleY,
                                           prmPath);
}

eng::GameObject* WorldMaterials::MakeCube(eng::GameObject* prmParent) {
    eng::GameObject* go = WorldScene::Scene().createObject("Cube", prmParent);
    // The material is created anew for each cube, so cubes made here do not start out with one
    // Material object between them.
    go->addComponent<eng::MeshRenderer>(eng::Mesh::cube(),
                                        std::make_shared<eng::Material>("Default-Material"));
    WorldPhysics::AddBoxCollider(go, glm::vec3(0.0f), glm::vec3(1.0f), true);
    return go;
}

void WorldMaterials::RemoveRenderer(eng::GameObject* go) {
    if (!go) return;
    // The renderer is switched off, not taken away, so it can be enabled again later. An object
    // without one is left as it is.
    if (auto* r = go->getComponent<eng::MeshRenderer>()) r->setEnabled(false);
}

void WorldMaterials::SetMaterial(eng::GameObject* go, const std::string& prmTexturePath,
                                 const std::string& prmShader, const glm::vec2& prmTiling,
                                 const std::string& prmMaterialName) {
    // An empty path becomes a null texture instead of a resource lookup, which lets a caller
    // change only the shader or the tiling.
    textures().Set_Material(
        go, prmTexturePath.empty() ? nullptr : eng::resources().texture(prmTexturePath), prmShader,
        prmTiling, prmMaterialName, false);
}

void WorldMaterials::SetRenderQueue(eng::GameObject* go, int prmRenderQueue) {
    textures().Set_Texture_RenderQueue(go, prmRenderQueue);
}

void WorldMaterials::SetMaterialColor(eng::GameObject* go, const std::string& prmMaterialName,
                                      const glm::vec4& prmColor) {
    textures().Set_Material_Albeo(go, prmMaterialName, prmColor, false);
}

void WorldMaterials::SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                        const std::string& prmTexturePath) {
    textures().set_RoadSign_Texture(go, prmMaterialName, prmTexturePath, false);
}

}  // namespace ih
