#pragma once
// The process-wide root of the game: every service object, every rule and catalogue table,
// the player record and the current scene cores. A static class: there is one game per process.
// Reset() constructs (or reconstructs) everything: the process calls it once before the first
// scene, and every test starts from a fresh one.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/tracked.h"
#include "game/rules/GameEnums.h"

namespace ih {

class Lib_Tools;
class Lib_Amounts;
class Lib_Market;
class Lib_Texture;
class Lib_TemplatePaths;
class Lib_MeshPaths;
class Lib_ImagePaths;
class Lib_SoundPath;
class PrsCore_Lang;
class PrsCore_PlayerPrefs;
class PrsCore_Analytic;
class PrsCore_Districts;
class PrsCore_Ui;
class PrsCore_User;
class PrsCore_Borders;
class PrsCore_Walls;
class PrsCore_Roads;
class PrsCore_RoadSigns;
class PrsCore_RoadLights;
class PrsCore_BillBoards;
class PrsCore_Hills;
class PrsCore_Envs;
class PrsCore_Ground;
class PrsCore_Revive;
class PrsCore_Patrol;
class PrsCore_Portal;
class PrsCore_Units;
class PrsCore_Ammos;
class PrsCore_Explosion;
class PrsCore_Races;
class PrsCore_Sounds;
class PrsCore_GamePauser;
class PrsCore_MatchEnergy;
class PrsCore_GiftEvents;
class PrsCore_Ai;
class PrsCore_Advisor;
class PrsCore_Ads;
class PrsCore_ScnMain;
class PrsCore_ScnArea;
class ServiceBase;
class User;
class MbvGeneral;
class MbvObjectGenerator;
class MbvCore_ScnMain;
class MbvCore_ScnField;
class MbvCore_ScnArea;

class AppCore {
  public:
    AppCore() = delete;

    static inline std::string ccvVersion = "2021_11_02__v_1_1_39";
    static inline bool isInited = false;
    static inline bool isMainSceneLoaded = false;
    static inline int64_t ccvSecond = 0;
    static inline int ccvSceneType = SceneType::MAIN;
    static inline float ccvScaleRatio = 1.0f;
    // Our stand-in for the game engine's editor branch (--dev): test district 932, never loads
    // from the store, English, nothing sent off the machine.
    static inline bool isDeveloperMode = false;

    static inline eng::Weak<eng::GameObject> theCamera;
    static inline User* theUser = nullptr;
    static inline eng::Weak<MbvGeneral> scrGeneral;
    static inline eng::Weak<MbvObjectGenerator> scrObjectGenerator;
    static inline eng::Weak<MbvCore_ScnMain> crMain;
    static inline eng::Weak<MbvCore_ScnField> crField;
    static inline eng::Weak<MbvCore_ScnArea> crArea;

    static Lib_Tools* theLib_Tools;
    static Lib_Amounts* theLib_Amounts;
    static Lib_Market* theLib_Market;
    static Lib_Texture* theLib_Texture;
    static Lib_TemplatePaths* theLib_TemplatePaths;
    static Lib_MeshPaths* theLib_MeshPaths;
    static Lib_ImagePaths* theLib_ImagePaths;
    static Lib_SoundPath* theLib_SoundPath;

    static PrsCore_Lang* thePC_Lang;
    static PrsCore_PlayerPrefs* thePC_PlayerPrefs;
    static PrsCore_Analytic* thePC_Analytic;
    static PrsCore_Districts* thePC_Districts;
    static PrsCore_Ui* thePC_Ui;
    static PrsCore_User* thePC_User;
    static PrsCore_Borders* thePC_Borders;
    static PrsCore_Walls* thePC_Walls;
    static PrsCore_Roads* thePC_Roads;
    static PrsCore_RoadSigns* thePC_RoadSigns;
    static PrsCore_RoadLights* thePC_RoadLights;
    static PrsCore_BillBoards* thePC_BillBoards;
    static PrsCore_Hills* thePC_Hills;
    static PrsCore_Envs* thePC_Envs;
    static PrsCore_Ground* thePC_Ground;
    static PrsCore_Revive* thePC_Revive;
    static PrsCore_Patrol* thePC_Patrol;
    static PrsCore_Portal* thePC_Portal;
    static PrsCore_Units* thePC_Units;
    static PrsCore_Ammos* thePC_Ammos;
    static PrsCore_Explosion* thePC_Explosion;
    static PrsCore_Races* thePC_Races;
    static PrsCore_Sounds* thePC_Sounds;
    static PrsCore_GamePauser* thePC_GamePauser;
    static PrsCore_MatchEnergy* thePC_MatchEnergy;
    static PrsCore_GiftEvents* thePC_GiftEvents;
    static PrsCore_Ai* thePC_Ai;
    static PrsCore_Advisor* thePC_Advisor;
    static PrsCore_Ads* thePC_Ads;
    static PrsCore_ScnMain* thePC_ScnMain;
    static PrsCore_ScnArea* thePC_ScnArea;

    // Once per process: the services' InitComp in their fixed order and the player record.
    static void InitComp();
    // Every service's ResetComp for a starting area, in the area start-up order.
    static void ResetServices_ForArea();
    static float wDt(float prmVal1);
    static int64_t getSecond();
    static int64_t getSecondDif(int64_t tmcSec);
    static glm::vec3 getCamPosition();
    static void cLog(bool prmIsLog, const std::string& prmMes);

    // Drops every service, table and record and builds them anew, as at process start.
    static void Reset();
    // Every service in construction order.
    static std::vector<ServiceBase*> AllServices();
    // When set, every InitComp / ResetComp / dispatch call made through the core is appended
    // as "InitComp PrsCore_X", "ResetComp PrsCore_X", "Second PrsCore_X".
    static inline std::vector<std::string>* callTrace = nullptr;
    static void Trace(const char* what, const char* who);
};

}  // namespace ih
