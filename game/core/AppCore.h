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
#include "game/core/GameStart.h"
#include "game/rules/GameEnums.h"

namespace ih {

// Every table and service class of AppCoreServices.def.
#define IH_APPCORE_TABLE(Class, member) class Class;
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) class Class;
#include "game/core/AppCoreServices.def"

class ServiceBase;
class User;
class MbvGeneral;
class MbvObjectGenerator;
class MbvCore_ScnMain;
class MbvCore_ScnArea;

class AppCore {
  public:
    AppCore() = delete;

    static inline std::string ccvVersion = "2021_11_02__v_1_1_39";
    static inline bool isInited = false;
    static inline bool isMainSceneLoaded = false;
    // The game second: the one clock, advanced by the area scene core's dispatch and read through
    // getSecond() / getSecondDif().
    static inline int64_t ccvSecond = 0;
    static inline int ccvSceneType = SceneType::MAIN;
    static inline float ccvScaleRatio = 1.0f;
    // Our stand-in for the game engine's editor branch (--dev): test district 932, never loads
    // from the store, English, nothing sent off the machine. Set by Reset() from the GameStart.
    static inline bool isDeveloperMode = false;
    // The goal card at a district's first opening (scripted runs and benchmarks leave it out).
    // Set by Reset() from the GameStart.
    static inline bool isGoalCardShown = true;

    static inline eng::Weak<eng::GameObject> theCamera;
    static inline User* theUser = nullptr;
    static inline eng::Weak<MbvGeneral> scrGeneral;
    static inline eng::Weak<MbvObjectGenerator> scrObjectGenerator;
    static inline eng::Weak<MbvCore_ScnMain> crMain;
    static inline eng::Weak<MbvCore_ScnArea> crArea;

    // One pointer per row of AppCoreServices.def (theLib_Tools, ..., thePC_Lang, ...), set by
    // Reset() to the objects it builds.
#define IH_APPCORE_TABLE(Class, member) static inline Class* member = nullptr;
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) static inline Class* member = nullptr;
#include "game/core/AppCoreServices.def"

    // Once per process: the services' InitComp and the player record, in the start-up order of
    // AppCoreServices.def.
    static void InitComp();
    // The services' ResetComp for a starting area, in the area-reset order of AppCoreServices.def.
    static void ResetServices_ForArea();
    static float wDt(float prmVal1);
    static int64_t getSecond();
    static int64_t getSecondDif(int64_t tmcSec);
    static glm::vec3 getCamPosition();
    static void cLog(bool prmIsLog, const std::string& prmMes);

    // Drops every service, table and record and builds them anew, as at process start, and
    // applies what the game starts with (developer mode, the district to open, the goal card,
    // the seed, the settings in force, which it also puts into the engine: volumes, quality,
    // display choices).
    static void Reset(const GameStart& prmStart = {});
    // Every service in construction order (the rows of AppCoreServices.def).
    static std::vector<ServiceBase*> AllServices();
    // When set, every InitComp / ResetComp / dispatch call made through the core is appended
    // as "InitComp PrsCore_X", "ResetComp PrsCore_X", "Second PrsCore_X".
    static inline std::vector<std::string>* callTrace = nullptr;
    static void Trace(const char* what, const char* who);
};

}  // namespace ih
