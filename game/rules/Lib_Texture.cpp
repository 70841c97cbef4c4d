/*
 * Changes the look of a scene object by visiting its materials and altering those that fit a name,
 * a texture or no condition at all. The setters share forEachMaterial for the walk and differ in
 * the test and the change they pass to it. AssignMaterialToQuad builds an object first and then
 * relies on Set_Material for the final picture and tiling, so the matching rules there affect it
 * as well.
 */
#include "game/rules/Lib_Texture.h"

#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/core/AppCore.h"

namespace ih {

namespace {

const char* const kEmptyQuadPath = "Prefabs/General/qdEmpty";
// A new picture starts as the engine's untouched texture colour.
const glm::vec4 kBlankColor(205.0f / 255.0f);

// A null object makes the whole operation a no-op, so the setters need no check of their own.
// Empty material slots are skipped because fn takes a reference.
template <class Fn>
void forEachMaterial(eng::GameObject* go, Fn fn) {
    if (!go) return;
    std::vector<eng::MeshRenderer*> renderers;
    go->getComponentsInChildren(renderers);
    for (eng::MeshRenderer* r : renderers)
        for (const std::shared_ptr<eng::Material>& m : r->materials())
            if (m) fn(*m);
}

constexpr const char* kInstanceSuffix = " (Instance)";

// The result is a reference, so the fallback for an untextured material must be static; a local
// string would be gone by the time the caller read it.
const std::string& textureName(const eng::Material& m) {
    static const std::string none;
    return m.mainTexture() ? m.mainTexture()->name() : none;
}

// A renderer's own copy of a material the asset already calls "... (Instance)" (as every
// generated model names them) carries the suffix twice; it is still that material.
bool isNamed(const eng::Material& m, const std::string& prmMaterialName) {
    const std::string_view suffix(kInstanceSuffix);
    const bool isInstanceName =
        prmMaterialName.size() >= suffix.size() &&
        std::string_view(prmMaterialName).substr(prmMaterialName.size() - suffix.size()) == suffix;
    // Asked for "Sign (Instance)", this accepts both "Sign (Instance)" and "Sign (Instance)
    // (Instance)". Asked for plain "Sign", it accepts neither, so a caller after a renderer's copy
    // has to pass the suffix.
    return m.name() == prmMaterialName ||
           (isInstanceName && m.name() == prmMaterialName + kInstanceSuffix);
}

}  // namespace

void Lib_Texture::Set_Material(eng::GameObject* goSource,
                               const std::shared_ptr<eng::Texture>& prmTexture,
                               const std::string& prmShader, const glm::vec2& prmScale,
                               const std::string& prmMaterialName, bool prmIsLog) {
    forEachMaterial(goSource, [&](eng::Material& m) {
        // An empty prmMaterialName selects any textured material. An untextured one is then
        // compared with the empty name, and so is skipped unless its own name is empty too.
        const bool match = m.mainTexture()
                               ? (prmMaterialName.empty() || isNamed(m, prmMaterialName) ||
                                  textureName(m) == prmMaterialName)
                               : isNamed(m, prmMaterialName);
        AppCore::cLog(prmIsLog, "Set_Material material: " + m.name() + " texture: " +
                                    textureName(m) + (match ? " matches" : " skipped"));
        if (!match) return;
        if (prmTexture) m.setMainTexture(prmTexture);
        if (!prmShader.empty()) m.setShader(prmShader);
        // Tiling is written on each match, even when the texture is null and the shader name is
        // empty, so a call that changes just one of those still replaces the old tiling.
        m.setMainTextureScale(prmScale);
    });
}

void Lib_Texture::set_RoadSign_Texture(eng::GameObject* goSource,
                                       const std::string& prmMaterialName,
                                       const std::string& prmTexturePath, bool prmIsLog) {
    std::shared_ptr<eng::Texture> tex;
    // The picture is requested at the first match, so an object without the material loads
    // nothing. A separate flag, not a test of tex, keeps a null result from being requested again
    // at the next match.
    bool loaded = false;
    forEachMaterial(goSource, [&](eng::Material& m) {
        if (!isNamed(m, prmMaterialName)) return;
        if (!loaded) {
            tex = eng::resources().texture(prmTexturePath);
            loaded = true;
        }
        AppCore::cLog(prmIsLog,
                      "set_RoadSign_Texture material: " + m.name() + " texture: " + prmTexturePath);
        m.setShader(eng::shaders::kSprite);
        m.setMainTexture(tex);
        m.setColor(glm::vec4(0.99f, 0.99f, 0.99f, 1.0f));
    });
}

void Lib_Texture::Set_Race_Textures(
    eng::GameObject* goSource, int prmRaceId,
    const std::map<std::string, MaterialRaceItem>& dictMaterialRaceItems) {
    forEachMaterial(goSource, [&](eng::Material& m) {
        if (!m.mainTexture()) return;
        // The key is the name of the texture worn right now. After a swap, a later call finds the
        // material again only if the new texture's name is also a key.
        auto it = dictMaterialRaceItems.find(textureName(m));
        if (it == dictMaterialRaceItems.end()) return;
        m.setMainTexture(eng::resources().texture(it->second.Get_Path_By_RaceId(prmRaceId)));
    });
}

void Lib_Texture::Set_Material_Albeo(eng::GameObject* goSource, const std::string& prmMaterialName,
                                     const glm::vec4& prmColor, bool prmIsLog) {
    forEachMaterial(goSource, [&](eng::Material& m) {
        // textureName gives an empty string for an untextured material; testing mainTexture first
        // keeps that from counting as a texture match when prmMaterialName is empty.
        const bool byTexture = m.mainTexture() && textureName(m) == prmMaterialName;
        if (!byTexture && !isNamed(m, prmMaterialName)) return;
        AppCore::cLog(prmIsLog, "Set_Material_Albeo material: " + m.name());
        m.setColor(prmColor);
    });
}

void Lib_Texture::Set_Texture_RenderQueue(eng::GameObject* goSource, int prmRenderQueue) {
    forEachMaterial(goSource, [&](eng::Material& m) {
        if (m.mainTexture()) m.setRenderQueue(prmRenderQueue);
    });
}

void Lib_Texture::Set_Texture_Fade_Cube(eng::GameObject* goSource, int prmWidth, int prmHeight,
                                        const glm::vec4& prmColor) {
    // Created once before the walk, so the materials share a single texture instead of getting one
    // each.
    auto tex = eng::Texture::solid("mtFade", prmWidth, prmHeight, prmColor);
    forEachMaterial(goSource, [&](eng::Material& m) {
        m.setShader(eng::shaders::kSprite);
        m.setMainTexture(tex);
    });
}

eng::GameObject* Lib_Texture::AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                                   int prmHeight, float prmScaleX, float prmScaleY,
                                                   const std::string& prmPath) {
    eng::Scene& scene = eng::currentScene();
    eng::InstantiateOptions opt;
    opt.position = glm::vec3(0.0f);
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    opt.rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    opt.skipComponents = {"MeshCollider"};
    eng::GameObject* quad = eng::resources().instantiate(kEmptyQuadPath, scene, opt);
    if (!quad) {
        // Without the template the built-in square stands in, so that shadows and ground
        // still appear.
        quad = scene.createObject("qdEmpty");
        quad->addComponent<eng::MeshRenderer>(eng::Mesh::quad(),
                                              std::make_shared<eng::Material>("Default-Material"));
    }
    auto blank = eng::Texture::solid("", prmWidth, prmHeight, kBlankColor);
    blank->setFilter(eng::FilterMode::Point);
    if (auto* r = quad->getComponent<eng::MeshRenderer>()) {
        // A renderer without materials gets a plain one first, so that there is something to carry
        // the blank texture and the shader.
        if (r->sharedMaterials().empty()) r->setSharedMaterial(std::make_shared<eng::Material>());
        if (eng::Material* m = r->material()) {
            m->setMainTexture(blank);
            m->setShader(prmShaderType);
        }
    }
    // This has to follow the blank texture: with an empty material name Set_Material picks
    // textured materials, so the blank is what makes the quad's material match. If no picture
    // loads, the blank stays and the tiling is still applied. The empty shader name leaves
    // prmShaderType in place.
    Set_Material(quad, eng::resources().texture(prmPath), "", glm::vec2(prmScaleX, prmScaleY), "",
                 false);
    return quad;
}

}  // namespace ih
