// Building the world of each playable district and of a district-sized map (roads along a
// 700-unit route with crosswalks, walls, signs, lights, billboards and trees, ground tiles along
// the route), the first sector check around the player's start, a sector check after the camera
// moved one window further, and the per-second detail pass of signs and scenery. Drawing
// district 1 is in bench_world_render.cpp.
//
//   IRONHIVE_ASSETS=<build>/assets bench_world     with the generated meshes and templates

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/resources/template_registration.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/MbvGeneral.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/rules/GameEnums.h"
#include "game/ui/MbvCamera_ScnArea.h"
#include "game/world/PrsCore_BillBoards.h"
#include "game/world/PrsCore_Borders.h"
#include "game/world/PrsCore_Envs.h"
#include "game/world/PrsCore_Ground.h"
#include "game/world/PrsCore_Hills.h"
#include "game/world/PrsCore_RoadLights.h"
#include "game/world/PrsCore_RoadSigns.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"

namespace {

using namespace ih;

// Builds the route map from loop indices alone, with nothing random, so every call gives the same
// map and timings stay comparable between runs.
std::shared_ptr<District> routeDistrict() {
    auto d = std::make_shared<District>();
    d->vecBorderA = {-250, -70};
    d->vecBorderB = {500, 70};
    // Lays 43 tiles. The first argument alternates between 1 and 2, and x & 1 keeps that true for
    // negative x: -15 & 1 is 1, whereas -15 % 2 would be -1.
    for (int x = -15; x <= 27; ++x)
        d->lstDisPropGrounds.push_back(std::make_shared<DisPropGround>(1 + (x & 1), x, 0, 0));
    float x = -240.0f;
    // Pieces are 5.75 * 7.62 = 43.815 units apart, which gives 17 of them from x = -240 to about
    // 461. The odd ones are crosswalks, eight in all.
    for (int i = 0; x < 490.0f; ++i) {
        const bool cross = i % 2 == 1;
        d->lstDisPropRoads.push_back(std::make_shared<DisPropRoad>(
            cross ? RoadType::ROAD_CROSSWALK_01 : RoadType::ROAD_01, glm::vec3(x, 0, 0), 90,
            cross ? 1.0f : 11.0f, glm::vec2(0)));
        x += 5.75f * 7.62f;
    }
    // Walls stand every 12 units from x = -240 to 468, alternating between the two sides of the
    // road. Every fifth one is a corner, 12 of the 60.
    for (int i = 0; i < 60; ++i)
        d->lstDisPropWalls.push_back(std::make_shared<DisPropWall>(
            i % 5 == 4 ? WallType::WALL_CORNER_01 : WallType::WALL_01, WallTextKind::WALL_BRICK_01,
            glm::vec3(-240.0f + 12.0f * i, 0.01f, i % 2 ? 30.0f : -30.0f), 20, 90, 1.2f, true));
    // Signs and lights share the 18-unit spacing but stand on opposite sides of the road, the
    // lights shifted by 4 units.
    for (int i = 0; i < 40; ++i) {
        d->lstDisPropRoadSigns.push_back(std::make_shared<DisPropRoadSign>(
            RoadSignType::ROADSIGN_01, RoadSignKind::AHEAD_ONLY,
            i % 2 ? RoadSignHeadType::HEAD_CIRCLE : RoadSignHeadType::HEAD_RECT2,
            glm::vec3(-240.0f + 18.0f * i, 0, 6), 0, 0, 1, -3.5f));
        d->lstDisPropRoadLights.push_back(std::make_shared<DisPropRoadLight>(
            RoadLightType::ROADLIGHT_01, glm::vec3(-236.0f + 18.0f * i, 0, -6), 0, 1));
    }
    for (int i = 0; i < 4; ++i)
        d->lstDisPropBillBoards.push_back(std::make_shared<DisPropBillBoard>(
            BillBoardKind::BILLBOARD_01, BillBoardType::HIVE_GAME_01, glm::vec3(100.0f * i, 0, 15),
            0, 1, true, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0)));
    // Trees run from x = -245 to about 496, just inside the border at 500, and their second
    // argument cycles through 1, 2 and 3.
    for (int i = 0; i < 240; ++i)
        d->lstDisPropEnvs.push_back(std::make_shared<DisPropEnv>(
            EnvType::TREE, 1 + i % 3, glm::vec3(-245.0f + 3.1f * i, 0, i % 2 ? 50.0f : -50.0f),
            glm::vec3(0.7f), glm::quat(1, 0, 0, 0)));
    return d;
}

// Sets up an area scene without the game's own start-up. Its state lives in the scene manager and
// the AppCore globals, which the constructor resets, so only the Area made last may be used.
// Constructing one does not build the world; that takes a call to buildWorld.
struct Area {
    // 0: the route map; otherwise the playable district of that id.
    explicit Area(int prmDistrictId = 0) {
        eng::installResourceTemplates();
        eng::sceneManager().reset();
        eng::time().reset();
        AppCore::Reset();
        // Fetched after the resets above, so that the new objects go into the fresh scene.
        eng::Scene& scene = eng::currentScene();
        eng::GameObject* goCore = scene.createObject("goCore");
        core = goCore->addComponent<MbvCore_ScnArea>();
        AppCore::crArea = core;
        AppCore::ccvSceneType = SceneType::AREA;
        AppCore::ccvScaleRatio = 2.0f;
        AppCore::scrGeneral = goCore->addComponent<MbvGeneral>();
        core->CreateSceneObjectsTree();
        if (prmDistrictId) AppCore::thePC_Districts->GenAllFieldDistricts();
        // Must be set before buildWorld, whose calls pass only the scene type. An id with no
        // district leaves this empty, which hasDistrict reports.
        AppCore::thePC_ScnArea->theDistrict =
            prmDistrictId ? AppCore::thePC_Districts->Get_District(prmDistrictId) : routeDistrict();
        camera = scene.createObject("goCamera");
        auto* rig = camera->addComponent<MbvCamera_ScnArea>();
        rig->isFocused = true;  // placed, as once the player's vehicle is taken
        core->isCamRigPlaced = true;
        // The core takes the rig component, while AppCore takes the object that carries it.
        core->theCamera = rig;
        AppCore::theCamera = camera;
    }
    void buildWorld() {
        const int area = SceneType::AREA;
        AppCore::thePC_Ground->ResetComp(area);
        AppCore::thePC_Roads->ResetComp(area);
        AppCore::thePC_Walls->ResetComp(area);
        AppCore::thePC_RoadSigns->ResetComp(area);
        AppCore::thePC_RoadLights->ResetComp(area);
        AppCore::thePC_BillBoards->ResetComp(area);
        AppCore::thePC_Hills->ResetComp(area);
        AppCore::thePC_Envs->ResetComp(area);
        AppCore::thePC_Borders->ResetComp(area);
    }
    bool hasDistrict() const { return static_cast<bool>(AppCore::thePC_ScnArea->theDistrict); }
    // Both pointers refer to things created in the scene, and this struct does not delete them.
    MbvCore_ScnArea* core = nullptr;
    eng::GameObject* camera = nullptr;
};

void BM_BuildWorld(benchmark::State& state) {
    for (auto _ : state) {
        // The set-up runs with the timer stopped, and each iteration gets a new Area, so every
        // timed build starts from a freshly reset scene.
        state.PauseTiming();
        Area a;
        state.ResumeTiming();
        a.buildWorld();
        benchmark::DoNotOptimize(eng::currentScene().objectCount());
    }
    // One more build, outside the timed loop, just to count the objects.
    Area a;
    a.buildWorld();
    state.counters["objects"] = static_cast<double>(eng::currentScene().objectCount());
}
BENCHMARK(BM_BuildWorld)->Unit(benchmark::kMillisecond);

void BM_BuildDistrict(benchmark::State& state) {
    const int id = static_cast<int>(state.range(0));
    // A throwaway Area checks the id first. The return matters as well as the skip, because the
    // build after the loop would otherwise still run without a district.
    if (!Area(id).hasDistrict()) {
        state.SkipWithError("no such district");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Area a(id);
        state.ResumeTiming();
        a.buildWorld();
        benchmark::DoNotOptimize(eng::currentScene().objectCount());
    }
    Area a(id);
    a.buildWorld();
    state.counters["objects"] = static_cast<double>(eng::currentScene().objectCount());
}
BENCHMARK(BM_BuildDistrict)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Only the check itself is timed. The world is rebuilt for each iteration because a second check
// in the same world would no longer be the first.
void BM_FirstSectorCheck(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Area a;
        a.buildWorld();
        a.camera->transform().setPosition({-200, 12, 0});
        state.ResumeTiming();
        AppCore::thePC_Ground->timerCheck_OneSec();
    }
}
BENCHMARK(BM_FirstSectorCheck)->Unit(benchmark::kMillisecond);

void BM_SectorCheckAfterMove(benchmark::State& state) {
    Area a;
    a.buildWorld();
    float x = -200.0f;
    a.camera->transform().setPosition({x, 12, 0});
    // The first check is done here, untimed, so that the loop measures only the checks that follow
    // a move.
    AppCore::thePC_Ground->timerCheck_OneSec();
    for (auto _ : state) {
        // The camera visits 32 positions, from -200 to 420, and then jumps back to the start. That
        // one long jump per round is part of the mean.
        x = x > 400.0f ? -200.0f : x + 20.0f;  // one sector further each second
        a.camera->transform().setPosition({x, 12, 0});
        AppCore::thePC_Ground->timerCheck_OneSec();
    }
    state.counters["sectors"] = static_cast<double>(AppCore::thePC_Ground->dictSectors.size());
}
BENCHMARK(BM_SectorCheckAfterMove)->Unit(benchmark::kMicrosecond);

// Times the sign pass and the scenery pass together, so the figure is their sum. The ground's
// sector check is not called here and does not count towards it.
void BM_DetailPass(benchmark::State& state) {
    Area a;
    a.buildWorld();
    float x = -200.0f;
    for (auto _ : state) {
        // Steps of 10 units, half those of BM_SectorCheckAfterMove, up to 410 and then back to
        // -200.
        x = x > 400.0f ? -200.0f : x + 10.0f;
        a.camera->transform().setPosition({x, 12, 0});
        AppCore::thePC_RoadSigns->timerCheck_OneSec();
        AppCore::thePC_Envs->timerCheck_OneSec();
    }
}
BENCHMARK(BM_DetailPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
