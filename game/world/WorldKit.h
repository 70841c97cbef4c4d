#pragma once
// The world builders' one door to the rest of the game and the engine: the area scene's groups,
// the current district and camera rig, objects from resources, flat quads and cubes, materials,
// colliders and rigid bodies, lines and 3D texts, explosions and ammunition removal, the
// minimaps, and the resource paths of the world. Every builder goes through here, so that
// the world code does not depend on how each of these is provided. Each request makes the
// engine's own parts (mesh renderers and materials, box colliders, rigid bodies, line
// renderers, 3D texts) and also leaves a small record of what was asked (WorldVisual,
// WorldCollider, WorldBody, WorldLine, WorldText) for tests and diagnostics.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "game/world/WorldText.h"

namespace ih {

class District;
class WorldCollider;

class WorldKit {
  public:
    WorldKit() = delete;

    // Shader names of the platform.
    static constexpr const char* kShaderSprite = "sprite";  // unlit, alpha-blended
    static constexpr const char* kShaderUnlit = "unlit";    // unlit texture, opaque

    // ---- The scene ----
    static eng::Scene& Scene();
    static bool IsAreaScene();
    static eng::GameObject* GenoRealm();
    static eng::GameObject* GenoShadows();
    static District* CurrentDistrict();
    // The area camera rig has been attached to a vehicle or set free at least once.
    static bool IsCamRigFocused();
    // An empty object at local position 0, no rotation, scale 1 under the parent.
    static eng::GameObject* NewObject(const std::string& prmName, eng::GameObject* prmParent);
    static void SetWorldEuler(eng::GameObject* go, const glm::vec3& prmDegrees);
    static void SetLocalEuler(eng::GameObject* go, const glm::vec3& prmDegrees);

    // ---- Resources ----
    // A copy of the resource at the path, placed at the world position and rotation under the
    // parent; none for an empty path or a path that holds nothing.
    static eng::GameObject* InstantiateTemplate(const std::string& prmPath, const glm::vec3& prmPos,
                                                const glm::quat& prmRot,
                                                eng::GameObject* prmParent);
    // A copy of one named child (found depth first) of the resource at the path, under the
    // parent with the child's own local position and rotation in the resource; none when the
    // resource holds no such child. When the resource itself is missing (a run without
    // assets) an empty stand-in of that name keeps the object tree whole.
    static eng::GameObject* InstantiateTemplateChild(const std::string& prmPath,
                                                     const std::string& prmChild,
                                                     eng::GameObject* prmParent);
    // Where that child sits in its resource (zero and identity when unknown).
    static glm::vec3 TemplateChildPosition(const std::string& prmPath, const std::string& prmChild);
    static glm::quat TemplateChildRotation(const std::string& prmPath, const std::string& prmChild);
    // Stand-in poses of resource children; one set here wins over the resource's own (tests).
    static void SetStandInChildPose(const std::string& prmPath, const std::string& prmChild,
                                    const glm::vec3& prmPos, const glm::quat& prmRot);
    static void ClearStandInChildPoses();

    // ---- Primitives and materials ----
    // A flat quad at the origin with no parent: a blank prmWidth x prmHeight texture with point
    // filtering and the shader, then the texture at the path with that tiling (the blank one
    // stays when the path is empty).
    static eng::GameObject* AssignMaterialToQuad(const std::string& prmShaderType, int prmWidth,
                                                 int prmHeight, float prmScaleX, float prmScaleY,
                                                 const std::string& prmPath);
    // A unit cube with its box collider, named "Cube", under the parent.
    static eng::GameObject* MakeCube(eng::GameObject* prmParent);
    // Drops the visible mesh of an object (its collider stays).
    static void RemoveRenderer(eng::GameObject* go);
    // Every textured material below go: the texture (when given), the shader (when given), and
    // the tiling.
    static void SetMaterial(eng::GameObject* go, const std::string& prmTexturePath,
                            const std::string& prmShader, const glm::vec2& prmTiling,
                            const std::string& prmMaterialName);
    static void SetRenderQueue(eng::GameObject* go, int prmRenderQueue);
    // Main colour of the materials of that name below go.
    static void SetMaterialColor(eng::GameObject* go, const std::string& prmMaterialName,
                                 const glm::vec4& prmColor);
    // Sign faces: the sprite shader, the picture and a near-white colour on the named materials.
    static void SetRoadSignTexture(eng::GameObject* go, const std::string& prmMaterialName,
                                   const std::string& prmTexturePath);

    // ---- Physics ----
    static WorldCollider* AddBoxCollider(eng::GameObject* go, const glm::vec3& prmCenter,
                                         const glm::vec3& prmSize, bool prmIsEnabled);
    // A rigid body of that mass with every position and rotation axis frozen.
    static void AddFrozenBody(eng::GameObject* go, float prmMass);

    // ---- Lines and texts ----
    static void AddLine(eng::GameObject* go, const std::vector<glm::vec3>& prmPositions,
                        float prmWidth, const glm::vec4& prmStartColor,
                        const glm::vec4& prmEndColor, const std::string& prmShader);
    static WorldText* AddText(eng::GameObject* go, const std::string& prmFont, int prmFontSize,
                              const glm::vec4& prmColor, WorldTextAlignment prmAlignment,
                              eng::TextAlign prmAnchor, const std::string& prmText);
    static void SetText(WorldText* prmText, const std::string& prmValue);

    // ---- Other services ----
    static void GenExplosion(int prmEffectType, const glm::vec3& prmPos, const glm::quat& prmRot,
                             const glm::vec3& prmScale, eng::GameObject* prmParent);
    static void DestroyAmmo(eng::GameObject* goAmmo);
    static void MiniMaps_MergeWalls();
    static void MiniMaps_MergeRoads();
    // Explosions asked for since the last clear (read by tests and diagnostics).
    struct ExplosionRequest {
        int ccvEffectType = 0;
        glm::vec3 vecPos{0.0f};
        glm::vec3 vecScale{1.0f};
    };
    static std::vector<ExplosionRequest>& Explosions();

    // ---- Resource paths of the world ----
    static std::string MeshPath_RoadType(int prmRoadType);
    static std::string MeshPath_WallType(int prmWallType);
    static std::string MeshPath_RoadLightType(int prmRoadLightType, int prmLowPolyLevel);
    static std::string MeshPath_RoadSignType(int prmRoadSignType, int prmLowPolyLevel);
    static std::string MeshPath_BillBoard(int prmBillBoardKind, int prmLowPolyLevel);
    static std::string MeshPath_EnvType(int prmEnvType, int prmEnvDetail, int prmLowPolyLevel);
    static std::string TemplatePath_EnvType(int prmEnvType, int prmEnvDetail);
    static std::string ImagePath_StainId(int prmStainId);
    static std::string ImagePath_Shadow_EnvType(int prmEnvType, int prmEnvDetail);
    static std::string ImagePath_Shadow_RoadLightType(int prmRoadLightType);
    static std::string ImagePath_Shadow_RoadSignType(int prmRoadSignType);
    static std::string ImagePath_Shadow_BillBoardKind(int prmBillBoardKind);
    static std::string ImagePath_Shadow_WallType(int prmWallType);
    static std::string ImagePath_Sprite_EnvType(int prmEnvType, int prmEnvDetail);
    static std::string ImagePath_RoadSignText(int prmRoadSignKindId);
    static std::string ImagePath_BillBoardText(int prmBillBoardTypeId);
};

}  // namespace ih
