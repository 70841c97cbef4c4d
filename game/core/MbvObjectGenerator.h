#pragma once
// Where a new unit can stand. From a wished position the search tries the spot itself, then
// rings of five tries at distances 1, 2, 3 ..., each try turned further about the generator's
// vertical axis; a spot is free when a box swept down its column meets nothing, or meets the
// ground first. The generator keeps its rotation from one search to the next.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/core/ResultObjectGenerator.h"

namespace ih {

class MbvObjectGenerator : public eng::Component {
  public:
    // The probe: its local position is the offset being tried.
    eng::Weak<eng::GameObject> goPointer;
    // Marker cubes (diagnostic): under the probe, at the found spot (its world position is the
    // result), the probe box and the swept column.
    eng::Weak<eng::GameObject> cbPointer;
    eng::Weak<eng::GameObject> cbPoint;
    eng::Weak<eng::GameObject> cbPaint_HalfExtent;
    eng::Weak<eng::GameObject> cbPaint_MaxDistance;
    eng::RaycastHit rycHit;
    float ccvTest_HalfExtent = 2.0f;
    float ccvTest_MaxDistance = 5.0f;
    bool isTestEnable = false;
    bool isShowPointers = false;
    float ccvPadY = 0.01f;
    float ccvMaxDistanceOfAll = 20.0f;
    bool isEmptyFounded = false;
    glm::vec3 vecPos{0.0f};
    glm::vec3 vecRot{0.0f};

    // Colours of the translucent probe-box and column cubes.
    static constexpr glm::vec4 kColorHalfExtent{0.0f, 1.0f, 0.0f, 0.3f};
    static constexpr glm::vec4 kColorMaxDistance{0.0f, 0.0f, 1.0f, 0.3f};
    static constexpr int kPaintTextureSize = 30;

    // Builds the probe and the markers (once).
    void InitComp();
    ResultObjectGenerator Get_EmptyPos(bool prmIsLog, const glm::vec3& prmPos, float prmHalfExtent,
                                       float prmMaxDistance, int prmMaxTry);
    // Every unit is probed with half size 1.5 and sweep length 3, whatever its model.
    ResultObjectGenerator Get_EmptyPos_ForUnit(bool prmIsLog, int prmUnitKindDetail,
                                               int prmUnitKind, const glm::vec3& prmPos,
                                               int prmMaxTry);
    bool Is_Empty_Pos(const glm::vec3& prmPos, float prmHalfExtent, float prmMaxDistance);

    // Test mode: searches at the generator's own position every frame.
    void update() override;

  private:
    eng::GameObject* makeCube(const char* name, eng::GameObject* parent);
};

}  // namespace ih
