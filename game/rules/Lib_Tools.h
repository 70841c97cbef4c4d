#pragma once
// World constants shared by the builders and the small rules many parts of the game need:
// whose race is whose, what a model is, which vehicles move, scattering and corner positions,
// and the readers of position and colour texts.

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"

namespace ih {

class MbvUnit;
class MbvVehicle;
class MbvBuilding;
class MbvGiftUnit;
class MbvEnv;
class MbvRoadLight;
class MbvWall;

class Lib_Tools {
  public:
    // Drawing order: sectors, then roads over them, then shadows over both.
    static constexpr int ccvRQ_Sector = 2021;
    static constexpr int ccvRQ_Road = 2031;
    static constexpr int ccvRQ_Shadow = 2041;
    // Heights that keep flat things apart.
    static constexpr float ccvY_Basement = -0.5f;
    static constexpr float ccvY_BasementCorners = -0.2f;
    static constexpr float ccvY_Hill = -0.002f;
    static constexpr float ccvY_Road = 0.03f;
    static constexpr float ccvY_Shadow = 0.05f;
    static constexpr float ccvY_UnitDef = 0.0f;
    static constexpr float ccvY_BorderLine = 0.2f;
    static constexpr float ccvWall_ScaleRatio = 1.2f;
    // Game seconds between two passes of the race AI, and between two decisions of one race.
    static constexpr int64_t invAi_CheckRaceMain = 1;
    static constexpr int64_t inv_Decide = 2;
    // Distance beyond which a computer vehicle drops its target.
    static constexpr int ccvDistanceDisableA = 75;

    // ---- Races ----
    static bool is_Race_My(int prmRaceId);
    static bool is_Race_Enemy(int prmRaceId1, int prmRaceId2) { return prmRaceId1 != prmRaceId2; }
    static int get_Default_Enemy_RaceId();

    // ---- Models ----
    static int Get_UnitKind_By_UnitKindDetail(int prmUnitKindDetail);
    static int Get_UnitType_By_UnitKindDetail(int prmUnitKindDetail);
    static std::string Get_UnitKindDetailName_By_UnitKindDetail(int prmUnitKindDetail);
    static int Get_AmmoType_By_AmmoKind(int prmAmmoKind);
    static bool is_Vehicle_CanTurn(int prmUnitKindId);
    static bool is_Vehicle_CanMove(int prmUnitKindId);

    // ---- Scene-object tests ----
    // Each is true when the object carries a component of that class. They are templates so
    // that the component classes need only be complete where a test is used.
    template <class T = MbvUnit>
    static bool is_Object_Unit(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvVehicle>
    static bool is_Object_Vehicle(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvBuilding>
    static bool is_Object_Building(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvGiftUnit>
    static bool is_Object_GiftUnit(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvEnv>
    static bool is_Object_Env(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvRoadLight>
    static bool is_Object_RoadLight(const eng::GameObject* go) {
        return has<T>(go);
    }
    template <class T = MbvWall>
    static bool is_Object_Wall(const eng::GameObject* go) {
        return has<T>(go);
    }
    // Tagged "Ground".
    static bool is_Object_Ground(const eng::GameObject* go) {
        return go != nullptr && go->compareTag("Ground");
    }

    // ---- Geometry ----
    static float get_Distance(const glm::vec3& pos1, const glm::vec3& pos2);
    static glm::vec3 AddVectorToVector(const glm::vec3& prmVec1, const glm::vec3& prmVec2) {
        return prmVec1 + prmVec2;
    }
    // -1 for a negative value, 1 for zero or a positive one.
    static int getSignByValue(float prmValue) { return prmValue < 0.0f ? -1 : 1; }
    // Moves x and z each by 0.1 .. prmScatterValue - 0.1 (steps of 0.1) in a random direction;
    // y is kept. A scatter value of 0 or less leaves the position as it is.
    static glm::vec3 ScatterPos(const glm::vec3& prmPos, int prmScatterValue);
    // The point vecCenter in the object's own frame (right, up, forward; scale ignored), moved by
    // prmMulp along "forward", "back", "right", "left", "up" or "down"; "center" and any other
    // name do not move it. No object gives the zero position.
    static glm::vec3 Get_Corner_Pos(const eng::GameObject* goSource, const glm::vec3& vecCenter,
                                    std::string_view prmCornerName, float prmMulp);
    // The distances from prmTarget to the two points prmMulp behind and ahead of vecCenter (a
    // world position) along prmAxis (a world axis): x behind, y ahead. With an object's position
    // and one of its axes these are Get_Corner_Pos's points for a zero centre, to the same
    // distances, for the price of reading one axis.
    static glm::vec2 Get_Probe_Distances(const glm::vec3& vecCenter, const glm::vec3& prmAxis,
                                         float prmMulp, const glm::vec3& prmTarget);
    // "(3, 0, -7)" → (3, 0, -7). Brackets are dropped, parts split on ","; parts past the third
    // are ignored. Fewer than three parts, or a part that is not a whole number in the range of
    // int, give the zero position.
    static glm::vec3 Get_Vector3_From_String(std::string_view prmVec);

    // ---- Other ----
    // (1..99) / 100 × prmMulp.
    static float getRandomDelay(float prmMulp);
    // "#RRGGBB" (opaque) or "#RRGGBBAA"; opaque white for any other text.
    static glm::vec4 GetColorFromHtml(std::string_view prmHtmlValue);
    // The element at prmIndex, or prmDefault when the index lies outside the array.
    static std::string GetArrayValue(const std::vector<std::string>& prmArr, int prmIndex,
                                     const std::string& prmDefault);
    // "TR" when the player reads Turkish, otherwise "EN".
    static std::string getLangTextCode();

    // A new child "goText" of goParent at that local position, scale and rotation, carrying a
    // 3D text of that colour, font (the resource path; the default font when empty), size,
    // alignment, anchor and text; its text component, or nullptr without a parent.
    static eng::TextMesh* AddText(eng::GameObject* goParent, const glm::vec3& prmPos,
                                  const glm::vec3& prmScale, const glm::quat& prmRot,
                                  const glm::vec4& prmColor, const std::string& prmFont,
                                  int prmFontSize, eng::HorizontalAlign prmTextAlignment,
                                  eng::TextAlign prmTextAnchor, const std::string& prmText);

  private:
    template <class T>
    static bool has(const eng::GameObject* go) {
        return go != nullptr && go->getComponent<T>() != nullptr;
    }
};

}  // namespace ih
