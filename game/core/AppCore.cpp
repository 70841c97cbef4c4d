#include "game/core/AppCore.h"

// AppCore builds every table and service of AppCoreServices.def, the interface's PrsCore_Ui
// among them: with GameScenes.cpp it is the game's composition root, the only two files of
// game/core that include the interface (compiled outside the simulation's library).

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/time/time.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_GamePauser.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/core/PrsCore_ScnMain.h"
#include "game/core/PrsCore_User.h"
#include "game/core/User.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/events/PrsCore_Advisor.h"
#include "game/events/PrsCore_GiftEvents.h"
#include "game/events/PrsCore_MatchEnergy.h"
#include "game/events/PrsCore_Patrol.h"
#include "game/events/PrsCore_Portal.h"
#include "game/events/PrsCore_Revive.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/races/PrsCore_Ai.h"
#include "game/races/PrsCore_Races.h"
#include "game/rules/Lib_Amounts.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_Market.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_SoundPath.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/Lib_Texture.h"
#include "game/rules/Lib_Tools.h"
#include "game/services/PrsCore_Ads.h"
#include "game/services/PrsCore_Analytic.h"
#include "game/services/PrsCore_Sounds.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/units/PrsCore_Ammos.h"
#include "game/units/PrsCore_Explosion.h"
#include "game/units/PrsCore_Units.h"
#include "game/world/PrsCore_BillBoards.h"
#include "game/world/PrsCore_Borders.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_Hills.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"

namespace ih {

namespace {

// Owns everything the static core points to. Members are constructed in declaration order,
// which is the game's construction order (the rows of AppCoreServices.def), and destroyed in
// reverse.
struct Holdings {
#define IH_APPCORE_TABLE(Class, member) std::unique_ptr<Class> member = std::make_unique<Class>();
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) \
    std::unique_ptr<Class> member = std::make_unique<Class>();
#include "game/core/AppCoreServices.def"

    // Declared last, so it is destroyed first. It stays null after construction until Gen_TheUser
    // runs as a start-up step.
    std::unique_ptr<User> theUser;
};

std::unique_ptr<Holdings>& holdings() {
    static std::unique_ptr<Holdings> h;
    return h;
}

// These pointers own nothing and go stale as soon as the Holdings is replaced, so Reset calls this
// after each rebuild. theUser is published as null there.
void publish(Holdings& h) {
#define IH_APPCORE_TABLE(Class, member) AppCore::member = h.member.get();
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) AppCore::member = h.member.get();
#include "game/core/AppCoreServices.def"
    AppCore::theUser = h.theUser.get();
}

// The steps of AppCoreServices.def that are AppCore's own.
void Gen_TheUser() {
    // The holder takes the new record first, freeing any earlier one. After a Reset, rows ranked
    // before this step still see a null AppCore::theUser.
    holdings()->theUser = std::make_unique<User>(2);
    AppCore::theUser = holdings()->theUser.get();
}

void Gen_PortalBuildings() {
    AppCore::thePC_Portal->Gen_By_DisPropPortals();
}

// One row of AppCoreServices.def that takes part in start-up or the area reset: a service or a
// step.
struct OrderRow {
    // Exactly one of service and step is set, and the callers test service to tell which. A rank
    // of 0 means the row takes no part in that phase.
    ServiceBase* service;
    void (*step)();
    int startUp;
    int areaReset;
};

std::vector<OrderRow> orderRows() {
    return {
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) \
    {AppCore::member, nullptr, startUp, areaReset},
#define IH_APPCORE_STEP(function, startUp, areaReset) {nullptr, &function, startUp, areaReset},
#include "game/core/AppCoreServices.def"
    };
}

// The rows with a rank in `column`, by rising rank.
std::vector<OrderRow> inOrder(int OrderRow::*column) {
    // With ranks 3, 0 and 1 in the column, the middle row is dropped and the others come out as 1,
    // 3. std::sort does not keep the order of equal ranks, so they must be unique.
    std::vector<OrderRow> rows = orderRows();
    std::erase_if(rows, [column](const OrderRow& r) { return r.*column == 0; });
    std::sort(rows.begin(), rows.end(),
              [column](const OrderRow& a, const OrderRow& b) { return a.*column < b.*column; });
    return rows;
}

// Two rows sharing a rank would leave their order to the list's layout: refused at compile time.
template <size_t N>
constexpr bool ranksUnique(const int (&ranks)[N]) {
    // Zeros are skipped because several rows may sit out a phase: {2, 0, 1, 0} passes, {2, 1, 2}
    // fails.
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (ranks[i] != 0 && ranks[i] == ranks[j]) return false;
    return true;
}
constexpr int kStartUpRanks[] = {
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) startUp,
#define IH_APPCORE_STEP(function, startUp, areaReset) startUp,
#include "game/core/AppCoreServices.def"
};
constexpr int kAreaResetRanks[] = {
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) areaReset,
#define IH_APPCORE_STEP(function, startUp, areaReset) areaReset,
#include "game/core/AppCoreServices.def"
};
static_assert(ranksUnique(kStartUpRanks), "two rows of AppCoreServices.def share a startUp rank");
static_assert(ranksUnique(kAreaResetRanks),
              "two rows of AppCoreServices.def share an areaReset rank");

}  // namespace

void AppCore::Reset(const GameStart& prmStart) {
    auto& h = holdings();
    h.reset();  // old services go before new ones are made
    h = std::make_unique<Holdings>();
    isInited = false;
    isMainSceneLoaded = false;
    ccvSecond = 0;
    ccvSceneType = SceneType::MAIN;
    ccvScaleRatio = 1.0f;
    theCamera.reset();
    scrGeneral.reset();
    scrObjectGenerator.reset();
    crMain.reset();
    crArea.reset();
    // The record's wiring into the services goes with them; their InitComp wires the new ones.
    User::theHooks = {};
    isDeveloperMode = prmStart.developerMode;
    isGoalCardShown = !prmStart.skipGoalCard;
    PrsCore_ScnArea::ccvOpenDistrictId_Once = prmStart.districtId;
    eng::random().setSeed(prmStart.seed);
    PlayerSettings::Get() = prmStart.settings;
    PlayerSettings::Get().ApplyToEngine();
    publish(*h);
}

std::vector<ServiceBase*> AppCore::AllServices() {
    return {
#define IH_APPCORE_SERVICE(Class, member, startUp, areaReset) member,
#include "game/core/AppCoreServices.def"
    };
}

void AppCore::Trace(const char* what, const char* who) {
    if (callTrace) callTrace->push_back(std::string(what) + " " + who);
}

void AppCore::InitComp() {
    if (isInited) return;
    // Set before the loop, so a nested call from a service or step returns at once instead of
    // starting the sequence again.
    isInited = true;
    eng::device().setScreenNeverSleeps(true);
    for (const OrderRow& r : inOrder(&OrderRow::startUp)) {
        if (!r.service) {
            r.step();
            continue;
        }
        Trace("InitComp", r.service->serviceName());
        r.service->InitComp();
    }
}

// Has no once-only guard: each area start runs it again on the same service objects.
void AppCore::ResetServices_ForArea() {
    for (const OrderRow& r : inOrder(&OrderRow::areaReset)) {
        if (!r.service) {
            r.step();
            continue;
        }
        Trace("ResetComp", r.service->serviceName());
        r.service->ResetComp(SceneType::AREA);
    }
}

float AppCore::wDt(float prmVal1) {
    return prmVal1 * eng::time().deltaTime();
}

int64_t AppCore::getSecond() {
    if (ccvSceneType != SceneType::AREA || !crArea) return 0;
    return ccvSecond;
}

int64_t AppCore::getSecondDif(int64_t tmcSec) {
    // Marks come back from saves, which may be damaged: the difference saturates instead of
    // overflowing.
    int64_t dif = 0;
    // Subtracting a negative mark can only overflow upwards and a positive one only downwards, so
    // the sign of tmcSec picks the limit. With ccvSecond 10 and the lowest int64 as the mark, the
    // result is the maximum.
    if (__builtin_sub_overflow(ccvSecond, tmcSec, &dif))
        return tmcSec < 0 ? std::numeric_limits<int64_t>::max()
                          : std::numeric_limits<int64_t>::min();
    return dif;
}

glm::vec3 AppCore::getCamPosition() {
    if (ccvSceneType != SceneType::AREA || !theCamera) return glm::vec3(0.0f);
    return theCamera->transform().position();
}

void AppCore::cLog(bool prmIsLog, const std::string& prmMes) {
    if (prmIsLog) eng::log::info(prmMes);
}

}  // namespace ih
