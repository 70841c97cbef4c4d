#pragma once
// What the assembly builds for one unit model: behaviour values, colliders and mass, the
// mesh parts copied into the unit and its parts, the shadows, and the material steps. The
// values themselves live in UnitModels.cpp. The table is data alone (the library
// game_unit_models): the asset generator builds every model's meshes to the same numbers.

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace ih {

struct UnitColliderEntry {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
};

// One mesh part copied from a resource: strResource empty means the model's own mesh.
struct UnitMeshPartEntry {
    std::string strResource;
    std::string strPart;  // empty: nothing is copied
    glm::vec3 pos{0.0f};
    bool isScaleEnable = false;
    glm::vec3 scale{1.0f};
};

struct UnitShadowEntry {
    bool isUsing = false;
    glm::vec3 pos{0.0f};
    float width = 1.0f;
    float depth = 1.0f;
    float rotY = 0.0f;
};

struct UnitGunEntry {
    glm::vec3 pos{0.0f};
    glm::vec3 posAmmo{0.0f};
    glm::vec3 rotAmmo{0.0f};  // Euler angles in degrees
    float int1_Def = 0.0f;
    float int2 = 0.0f;
    int fireCountTotal = 1;
    float delay = 0.0f;
    int gunType = 0;
    int ammoKindId = 0;
    float intPlaceMissile = 0.0f;
    bool hasBarrel = false;
    glm::vec3 barrelPos{0.0f};
    UnitMeshPartEntry body;
    UnitMeshPartEntry barrel;
};

struct UnitTurretEntry {
    glm::vec3 pos{0.0f};
    float spdTurn = 0.0f;
    float targetPrecision = 0.005f;
    UnitMeshPartEntry mesh;
    UnitShadowEntry shadow;
    std::vector<UnitGunEntry> guns;
};

struct UnitPropellerEntry {
    glm::vec3 pos{0.0f};
    int turnAxis = 0;
    float spdTurn = 700.0f;
    UnitMeshPartEntry mesh;
    UnitShadowEntry shadow;
};

struct UnitWheelEntry {
    glm::vec3 pos{0.0f};
    float radius = 0.24f;
    glm::vec3 center{0.0f};
    int sideType = 0;
    int refIndex = -1;  // index of the reference wheel in the model's wheel list
    UnitMeshPartEntry mesh;
};

struct UnitMaterialEntry {
    enum Kind { ALBEDO, SHADER, ROADSIGN_CARSERVICE };
    Kind kind = ALBEDO;
    std::string strMaterialName;
    glm::vec4 color{1.0f};
    std::string strHtmlColor;  // when set, the colour is read from it
    std::string strShader;
};

struct UnitModelEntry {
    int ccvUnitKindDetail = 0;
    // Vehicles: targeting distances, aim height, driving values, mass, frozen body.
    float ccvDistanceTarget = 15.0f;
    float ccvDistanceDisable = 75.0f;
    float ccvDistanceFire = 10.0f;
    float ccvTargetYUp = 0.7f;
    float spdMove = 0.0f;
    float maxMove = 100.0f;
    float spdTurn = 120.0f;
    float mass = 0.0f;  // 0: the unit type's mass is kept
    bool isFrozenAll = false;
    bool isDamageable = true;
    bool isEngineSound = false;
    bool isLowPolyCheck = false;
    std::vector<UnitColliderEntry> colliders;
    glm::vec3 bodyPos{0.0f};
    float bodyScale = 1.0f;
    // The chest: the whole resource when isChestWhole, else the named part.
    bool isChestWhole = false;
    UnitMeshPartEntry chest;
    UnitShadowEntry unitShadow;
    std::vector<UnitTurretEntry> turrets;
    std::vector<UnitPropellerEntry> propellers;
    std::vector<UnitWheelEntry> wheels;
    bool isEnergyCapsule = false;
    std::vector<UnitMaterialEntry> materials;
};

class UnitModels {
  public:
    // The model's entry, or nullptr for models without one (they keep every default).
    static const UnitModelEntry* Get_UnitModelEntry(int prmUnitKindDetail);
    // Every entry, in the order the assembly tries them.
    static const std::vector<UnitModelEntry>& All();

    static constexpr const char* kCarTurret01 =
        "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret01_a";
    static constexpr const char* kCarTurret02 =
        "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret02_b";
    static constexpr const char* kCarTurret03 =
        "Meshes/Units/Units/Vehicles/Cars/Car_01/Turret03_a";
    static constexpr const char* kCarLauncher =
        "Meshes/Units/Units/Vehicles/Launchers/Launcher_06/Launcher_06a";
    // The energy capsule's two parts in the energy building's own resource.
    static constexpr const char* kEnergyBarPart = "plyRes_EnergyBar";
    static constexpr const char* kEnergyTopPart = "plyRes_Top";
};

}  // namespace ih
