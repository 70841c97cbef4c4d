// District 1 as the game draws it at 1280 x 720 offscreen: the game starts as `ironhive
// --screenshot` starts it (main scene, then the area), the camera rig follows a stand-in of
// the player's vehicle at its start, and after the first sector window has been built every
// frame is timed whole (scripts, physics, interface, 3D and interface drawing, glFinish) and
// for its 3D drawing alone. Prints the median and 95th percentile of both.
//
// Saves and settings go to a throw-away folder, so the user's save is neither read nor touched.
// With IRONHIVE_BENCH_PNG=FILE the last frame is also written as a picture.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/device.h"
#include "engine/platform/paths.h"
#include "engine/platform/window_offscreen.h"
#include "engine/render/capture.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/resources/font_text_measurer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/districts/District.h"
#include "game/ui/MbvCamera_ScnArea.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kFrameTime = 1.0f / 60.0f;
// Long enough for the per-second checks to build the sector window and settle the detail
// levels around the start.
constexpr int kWarmFrames = 180;

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void percentiles(std::vector<double> v, double& median, double& p95) {
    std::sort(v.begin(), v.end());
    median = v[v.size() / 2];
    p95 = v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

// The camera rig follows a stand-in of the player's vehicle, placed as its record says.
bool followPlayerStart() {
    ih::MbvCore_ScnArea* core = ih::AppCore::crArea.get();
    ih::PrsCore_ScnArea* area = ih::AppCore::thePC_ScnArea;
    if (!core || !core->theCamera || !area || !area->theDistrict) return false;
    for (const auto& u : area->theDistrict->myDisPropRace.lstDisPropUnits) {
        if (!u->isPlayer) continue;
        eng::GameObject* stand = core->gameObject().scene().createObject("goPlayerStart");
        stand->transform().setPositionAndRotation(u->vecPos, u->quaRot);
        core->theCamera->FocusToVehicle(stand);
        return true;
    }
    return false;
}

void BM_RenderDistrict1(benchmark::State& state) {
    const std::string home = std::filesystem::temp_directory_path().string() + "/ih_bench_world_" +
                             std::to_string(::getpid());
    eng::paths::setDataDir(home + "/data");
    eng::paths::setConfigDir(home + "/config");

    eng::OffscreenContext context;
    eng::Renderer renderer;
    eng::RenderTarget target;
    std::string error;
    if (!context.create(&error) || !renderer.init(context.isGles()) ||
        !target.ensure(kWidth, kHeight)) {
        state.SkipWithError(("no offscreen GL context: " + error).c_str());
        return;
    }
    if (auto* d = dynamic_cast<eng::DesktopDevice*>(&eng::device()))
        d->setScreenSize(kWidth, kHeight);
    eng::audio().open(true);
    eng::ui().setTextMeasurer(std::make_shared<eng::FontTextMeasurer>());

    eng::FrameDriver driver;
    eng::installPhysics(driver);
    driver.hooks().layoutUi = [] { eng::ui().update(eng::sceneManager().current()); };
    double sceneMs = 0.0;
    driver.hooks().render = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        renderer.renderScene(kWidth, kHeight, target.framebuffer());
        glFinish();
        sceneMs = msSince(t0);
        renderer.drawUi(eng::ui().drawList(), kWidth, kHeight, target.framebuffer());
    };
    ih::StartGame();
    for (int i = 0; i < 30 && !ih::AppCore::crArea; ++i) driver.runFrame(kFrameTime);
    if (!followPlayerStart()) {
        state.SkipWithError("district 1 did not open with a player's start");
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) driver.runFrame(kFrameTime);

    std::vector<double> frame, scene;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        driver.runFrame(kFrameTime);
        glFinish();
        frame.push_back(msSince(t0));
        scene.push_back(sceneMs);
    }
    if (const char* png = std::getenv("IRONHIVE_BENCH_PNG"))
        eng::captureToPng(target.framebuffer(), kWidth, kHeight, png);
    double fMedian = 0, fP95 = 0, sMedian = 0, sP95 = 0;
    percentiles(frame, fMedian, fP95);
    percentiles(scene, sMedian, sP95);
    const eng::RenderStats& s = renderer.stats();
    state.counters["frame_median_ms"] = fMedian;
    state.counters["frame_p95_ms"] = fP95;
    state.counters["draw_median_ms"] = sMedian;
    state.counters["draw_p95_ms"] = sP95;
    std::printf(
        "district 1 from the start %dx%d: frame median %.2f ms, p95 %.2f ms; 3D drawing median "
        "%.2f ms, p95 %.2f ms; draw calls %d, visible %d, culled %d, scene objects %zu, "
        "frames %zu\n",
        kWidth, kHeight, fMedian, fP95, sMedian, sP95, s.drawCalls, s.visibleObjects,
        s.culledObjects, eng::currentScene().objectCount(), frame.size());

    eng::sceneManager().reset();
    eng::resetPhysics();
    std::filesystem::remove_all(home);
}

}  // namespace

BENCHMARK(BM_RenderDistrict1)->Iterations(300)->Unit(benchmark::kMillisecond);
