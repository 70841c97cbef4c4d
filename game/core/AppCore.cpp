#include "game/core/AppCore.h"

#include <limits>
#include <memory>

#include "engine/platform/device.h"
#include "engine/platform/log.h"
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
// which is the game's construction order, and destroyed in reverse.
struct Holdings {
    std::unique_ptr<Lib_Tools> libTools = std::make_unique<Lib_Tools>();
    std::unique_ptr<Lib_Amounts> libAmounts = std::make_unique<Lib_Amounts>();
    std::unique_ptr<Lib_Market> libMarket = std::make_unique<Lib_Market>();
    std::unique_ptr<Lib_Texture> libTexture = std::make_unique<Lib_Texture>();
    std::unique_ptr<Lib_TemplatePaths> libTemplatePaths = std::make_unique<Lib_TemplatePaths>();
    std::unique_ptr<Lib_MeshPaths> libMeshPaths = std::make_unique<Lib_MeshPaths>();
    std::unique_ptr<Lib_ImagePaths> libImagePaths = std::make_unique<Lib_ImagePaths>();
    std::unique_ptr<Lib_SoundPath> libSoundPath = std::make_unique<Lib_SoundPath>();

    std::unique_ptr<PrsCore_Lang> lang = std::make_unique<PrsCore_Lang>();
    std::unique_ptr<PrsCore_PlayerPrefs> playerPrefs = std::make_unique<PrsCore_PlayerPrefs>();
    std::unique_ptr<PrsCore_Analytic> analytic = std::make_unique<PrsCore_Analytic>();
    std::unique_ptr<PrsCore_Districts> districts = std::make_unique<PrsCore_Districts>();
    std::unique_ptr<PrsCore_Ui> ui = std::make_unique<PrsCore_Ui>();
    std::unique_ptr<PrsCore_User> user = std::make_unique<PrsCore_User>();
    std::unique_ptr<PrsCore_Borders> borders = std::make_unique<PrsCore_Borders>();
    std::unique_ptr<PrsCore_Walls> walls = std::make_unique<PrsCore_Walls>();
    std::unique_ptr<PrsCore_Roads> roads = std::make_unique<PrsCore_Roads>();
    std::unique_ptr<PrsCore_RoadSigns> roadSigns = std::make_unique<PrsCore_RoadSigns>();
    std::unique_ptr<PrsCore_RoadLights> roadLights = std::make_unique<PrsCore_RoadLights>();
    std::unique_ptr<PrsCore_BillBoards> billBoards = std::make_unique<PrsCore_BillBoards>();
    std::unique_ptr<PrsCore_Hills> hills = std::make_unique<PrsCore_Hills>();
    std::unique_ptr<PrsCore_Envs> envs = std::make_unique<PrsCore_Envs>();
    std::unique_ptr<PrsCore_Ground> ground = std::make_unique<PrsCore_Ground>();
    std::unique_ptr<PrsCore_Revive> revive = std::make_unique<PrsCore_Revive>();
    std::unique_ptr<PrsCore_Patrol> patrol = std::make_unique<PrsCore_Patrol>();
    std::unique_ptr<PrsCore_Portal> portal = std::make_unique<PrsCore_Portal>();
    std::unique_ptr<PrsCore_Units> units = std::make_unique<PrsCore_Units>();
    std::unique_ptr<PrsCore_Ammos> ammos = std::make_unique<PrsCore_Ammos>();
    std::unique_ptr<PrsCore_Explosion> explosion = std::make_unique<PrsCore_Explosion>();
    std::unique_ptr<PrsCore_Races> races = std::make_unique<PrsCore_Races>();
    std::unique_ptr<PrsCore_Sounds> sounds = std::make_unique<PrsCore_Sounds>();
    std::unique_ptr<PrsCore_GamePauser> gamePauser = std::make_unique<PrsCore_GamePauser>();
    std::unique_ptr<PrsCore_MatchEnergy> matchEnergy = std::make_unique<PrsCore_MatchEnergy>();
    std::unique_ptr<PrsCore_GiftEvents> giftEvents = std::make_unique<PrsCore_GiftEvents>();
    std::unique_ptr<PrsCore_Ai> ai = std::make_unique<PrsCore_Ai>();
    std::unique_ptr<PrsCore_Advisor> advisor = std::make_unique<PrsCore_Advisor>();
    std::unique_ptr<PrsCore_Ads> ads = std::make_unique<PrsCore_Ads>();
    std::unique_ptr<PrsCore_ScnMain> scnMain = std::make_unique<PrsCore_ScnMain>();
    std::unique_ptr<PrsCore_ScnArea> scnArea = std::make_unique<PrsCore_ScnArea>();

    std::unique_ptr<User> theUser;
};

std::unique_ptr<Holdings>& holdings() {
    static std::unique_ptr<Holdings> h;
    return h;
}

void publish(Holdings& h) {
    AppCore::theLib_Tools = h.libTools.get();
    AppCore::theLib_Amounts = h.libAmounts.get();
    AppCore::theLib_Market = h.libMarket.get();
    AppCore::theLib_Texture = h.libTexture.get();
    AppCore::theLib_TemplatePaths = h.libTemplatePaths.get();
    AppCore::theLib_MeshPaths = h.libMeshPaths.get();
    AppCore::theLib_ImagePaths = h.libImagePaths.get();
    AppCore::theLib_SoundPath = h.libSoundPath.get();
    AppCore::thePC_Lang = h.lang.get();
    AppCore::thePC_PlayerPrefs = h.playerPrefs.get();
    AppCore::thePC_Analytic = h.analytic.get();
    AppCore::thePC_Districts = h.districts.get();
    AppCore::thePC_Ui = h.ui.get();
    AppCore::thePC_User = h.user.get();
    AppCore::thePC_Borders = h.borders.get();
    AppCore::thePC_Walls = h.walls.get();
    AppCore::thePC_Roads = h.roads.get();
    AppCore::thePC_RoadSigns = h.roadSigns.get();
    AppCore::thePC_RoadLights = h.roadLights.get();
    AppCore::thePC_BillBoards = h.billBoards.get();
    AppCore::thePC_Hills = h.hills.get();
    AppCore::thePC_Envs = h.envs.get();
    AppCore::thePC_Ground = h.ground.get();
    AppCore::thePC_Revive = h.revive.get();
    AppCore::thePC_Patrol = h.patrol.get();
    AppCore::thePC_Portal = h.portal.get();
    AppCore::thePC_Units = h.units.get();
    AppCore::thePC_Ammos = h.ammos.get();
    AppCore::thePC_Explosion = h.explosion.get();
    AppCore::thePC_Races = h.races.get();
    AppCore::thePC_Sounds = h.sounds.get();
    AppCore::thePC_GamePauser = h.gamePauser.get();
    AppCore::thePC_MatchEnergy = h.matchEnergy.get();
    AppCore::thePC_GiftEvents = h.giftEvents.get();
    AppCore::thePC_Ai = h.ai.get();
    AppCore::thePC_Advisor = h.advisor.get();
    AppCore::thePC_Ads = h.ads.get();
    AppCore::thePC_ScnMain = h.scnMain.get();
    AppCore::thePC_ScnArea = h.scnArea.get();
    AppCore::theUser = h.theUser.get();
}

}  // namespace

Lib_Tools* AppCore::theLib_Tools = nullptr;
Lib_Amounts* AppCore::theLib_Amounts = nullptr;
Lib_Market* AppCore::theLib_Market = nullptr;
Lib_Texture* AppCore::theLib_Texture = nullptr;
Lib_TemplatePaths* AppCore::theLib_TemplatePaths = nullptr;
Lib_MeshPaths* AppCore::theLib_MeshPaths = nullptr;
Lib_ImagePaths* AppCore::theLib_ImagePaths = nullptr;
Lib_SoundPath* AppCore::theLib_SoundPath = nullptr;
PrsCore_Lang* AppCore::thePC_Lang = nullptr;
PrsCore_PlayerPrefs* AppCore::thePC_PlayerPrefs = nullptr;
PrsCore_Analytic* AppCore::thePC_Analytic = nullptr;
PrsCore_Districts* AppCore::thePC_Districts = nullptr;
PrsCore_Ui* AppCore::thePC_Ui = nullptr;
PrsCore_User* AppCore::thePC_User = nullptr;
PrsCore_Borders* AppCore::thePC_Borders = nullptr;
PrsCore_Walls* AppCore::thePC_Walls = nullptr;
PrsCore_Roads* AppCore::thePC_Roads = nullptr;
PrsCore_RoadSigns* AppCore::thePC_RoadSigns = nullptr;
PrsCore_RoadLights* AppCore::thePC_RoadLights = nullptr;
PrsCore_BillBoards* AppCore::thePC_BillBoards = nullptr;
PrsCore_Hills* AppCore::thePC_Hills = nullptr;
PrsCore_Envs* AppCore::thePC_Envs = nullptr;
PrsCore_Ground* AppCore::thePC_Ground = nullptr;
PrsCore_Revive* AppCore::thePC_Revive = nullptr;
PrsCore_Patrol* AppCore::thePC_Patrol = nullptr;
PrsCore_Portal* AppCore::thePC_Portal = nullptr;
PrsCore_Units* AppCore::thePC_Units = nullptr;
PrsCore_Ammos* AppCore::thePC_Ammos = nullptr;
PrsCore_Explosion* AppCore::thePC_Explosion = nullptr;
PrsCore_Races* AppCore::thePC_Races = nullptr;
PrsCore_Sounds* AppCore::thePC_Sounds = nullptr;
PrsCore_GamePauser* AppCore::thePC_GamePauser = nullptr;
PrsCore_MatchEnergy* AppCore::thePC_MatchEnergy = nullptr;
PrsCore_GiftEvents* AppCore::thePC_GiftEvents = nullptr;
PrsCore_Ai* AppCore::thePC_Ai = nullptr;
PrsCore_Advisor* AppCore::thePC_Advisor = nullptr;
PrsCore_Ads* AppCore::thePC_Ads = nullptr;
PrsCore_ScnMain* AppCore::thePC_ScnMain = nullptr;
PrsCore_ScnArea* AppCore::thePC_ScnArea = nullptr;

void AppCore::Reset() {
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
    crField.reset();
    crArea.reset();
    publish(*h);
}

std::vector<ServiceBase*> AppCore::AllServices() {
    return {thePC_Lang,        thePC_PlayerPrefs, thePC_Analytic,   thePC_Districts,
            thePC_Ui,          thePC_User,        thePC_Borders,    thePC_Walls,
            thePC_Roads,       thePC_RoadSigns,   thePC_RoadLights, thePC_BillBoards,
            thePC_Hills,       thePC_Envs,        thePC_Ground,     thePC_Revive,
            thePC_Patrol,      thePC_Portal,      thePC_Units,      thePC_Ammos,
            thePC_Explosion,   thePC_Races,       thePC_Sounds,     thePC_GamePauser,
            thePC_MatchEnergy, thePC_GiftEvents,  thePC_Ai,         thePC_Advisor,
            thePC_Ads,         thePC_ScnMain,     thePC_ScnArea};
}

void AppCore::Trace(const char* what, const char* who) {
    if (callTrace) callTrace->push_back(std::string(what) + " " + who);
}

void AppCore::InitComp() {
    if (isInited) return;
    isInited = true;
    eng::device().setScreenNeverSleeps(true);

    auto init = [](ServiceBase* s) {
        Trace("InitComp", s->serviceName());
        s->InitComp();
    };
    for (ServiceBase* s : std::initializer_list<ServiceBase*>{thePC_Lang, thePC_Districts, thePC_Ui,
                                                              thePC_PlayerPrefs, thePC_Analytic})
        init(s);

    holdings()->theUser = std::make_unique<User>(2);
    theUser = holdings()->theUser.get();

    for (ServiceBase* s : std::initializer_list<ServiceBase*>{
             thePC_Borders,    thePC_Walls,       thePC_Roads,      thePC_RoadSigns,
             thePC_RoadLights, thePC_BillBoards,  thePC_Envs,       thePC_Hills,
             thePC_Ground,     thePC_Revive,      thePC_Units,      thePC_Ammos,
             thePC_Explosion,  thePC_Races,       thePC_User,       thePC_Sounds,
             thePC_GamePauser, thePC_MatchEnergy, thePC_GiftEvents, thePC_Patrol,
             thePC_Portal,     thePC_Ai,          thePC_Advisor,    thePC_Ads,
             thePC_ScnMain,    thePC_ScnArea})
        init(s);
}

void AppCore::ResetServices_ForArea() {
    auto reset = [](ServiceBase* s) {
        Trace("ResetComp", s->serviceName());
        s->ResetComp(SceneType::AREA);
    };
    for (ServiceBase* s : std::initializer_list<ServiceBase*>{
             thePC_Analytic, thePC_Districts, thePC_Ground, thePC_Roads, thePC_Walls,
             thePC_RoadSigns, thePC_RoadLights, thePC_BillBoards, thePC_Hills, thePC_Envs,
             thePC_Borders, thePC_Revive, thePC_Patrol, thePC_Portal, thePC_Units, thePC_Ammos,
             thePC_Explosion})
        reset(s);
    Trace("ResetComp", thePC_Races->serviceName());
    thePC_Races->Reset_Comp(SceneType::AREA);
    // The portal buildings join this area's unit registry and races: built before the units'
    // reset they would drop out of the registry and share their ids with later units.
    thePC_Portal->Gen_By_DisPropPortals();
    for (ServiceBase* s : std::initializer_list<ServiceBase*>{
             thePC_Sounds, thePC_GamePauser, thePC_MatchEnergy, thePC_GiftEvents, thePC_Ai,
             thePC_Advisor, thePC_Ads, thePC_ScnArea})
        reset(s);
}

float AppCore::wDt(float prmVal1) {
    return prmVal1 * eng::time().deltaTime();
}

int64_t AppCore::getSecond() {
    if (ccvSceneType != SceneType::AREA || !crArea) return 0;
    return crArea->ccvSecond;
}

int64_t AppCore::getSecondDif(int64_t tmcSec) {
    // Marks come back from saves, which may be damaged: the difference saturates instead of
    // overflowing.
    int64_t dif = 0;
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
