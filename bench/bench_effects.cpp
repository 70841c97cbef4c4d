// The cost of the effects at 1280 x 720: 50 explosions (the generated Explosion_Standard and
// Explosion_Nuke templates, mid-play) and 200 projectile trails (ribbons with their smoke or
// light particles) over a plain ground, against the same frame without them. Prints the median
// frame time of each and the difference, for a few quality levels.
//
//   bench_effects                     all cores
//   taskset -c 0,1 bench_effects      two cores
// Needs the generated assets (IRONHIVE_ASSETS, or the folder beside the build). With
// IRONHIVE_BENCH_PNG=FILE the last frame with effects at Medium is written as a picture.

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/window_offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/template_registration.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_hook.h"
#include "engine/time/time.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kExplosions = 50;
constexpr int kTrails = 200;
// A fixed step, so the simulation moves on equally however long a frame takes to draw.
constexpr float kDt = 1.0f / 60.0f;

// Borrowed pointers to objects and components in the scene; nothing here deletes them, so they are
// good only while the scene keeps those objects. The emitters of explosions and projectiles share
// one list, while movers holds projectiles alone.
struct Effects {
    std::vector<eng::ParticleSystem*> emitters;
    std::vector<eng::GameObject*> movers;
    std::vector<eng::TrailRenderer*> trails;
};

// Null when no instantiate hook is set; the callers skip such an entry.
eng::GameObject* instantiate(eng::Scene& scene, const std::string& path) {
    const auto& make = eng::templateHooks().instantiate;
    return make ? make(scene, path, nullptr) : nullptr;
}

// The same vectors are passed for every object, so this relies on getComponentsInChildren adding
// to them and not replacing their contents.
void addEffects(eng::Scene& scene, Effects& fx) {
    for (int i = 0; i < kExplosions; ++i) {
        // Every fifth one is a nuke: 10 of the 50, with 40 standard explosions.
        const char* path =
            i % 5 == 0 ? "IronHive/Effects/Explosion_Nuke" : "IronHive/Effects/Explosion_Standard";
        eng::GameObject* go = instantiate(scene, path);
        if (!go) continue;
        // A grid of ten columns 8 apart and five rows 10 apart. Explosion 23 stands in column 3,
        // row 2: x = 24 - 36 = -12, z = 20 + 10 = 30.
        go->transform().setPosition(
            {float(i % 10) * 8.0f - 36.0f, 1.0f, float(i / 10) * 10.0f + 10});
        go->getComponentsInChildren(fx.emitters);
    }
    for (int i = 0; i < kTrails; ++i) {
        // Odd numbers are missiles and even ones lasers, 100 of each.
        const char* path = i % 2 ? "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_01"
                                 : "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_03";
        eng::GameObject* go = instantiate(scene, path);
        if (!go) continue;
        // Twenty columns 4 apart and ten rows 6 apart: projectile 47 starts at x = 28 - 40 = -12
        // and z = 12.
        go->transform().setPosition({float(i % 20) * 4.0f - 40.0f, 2.0f, float(i / 20) * 6.0f});
        fx.movers.push_back(go);
        go->getComponentsInChildren(fx.emitters);
        go->getComponentsInChildren(fx.trails);
    }
    // No scene update runs in this program, so start() is called by hand here, before the first
    // step().
    for (eng::ParticleSystem* ps : fx.emitters) ps->start();
    for (eng::TrailRenderer* t : fx.trails) t->start();
}

// One frame of simulation: projectiles circle, emitters and ribbons move on.
void step(Effects& fx, int frame) {
    eng::time().beginFrame(kDt);
    for (size_t i = 0; i < fx.movers.size(); ++i) {
        // The heading turns 0.05 radians a frame and the move is 0.4 units, which makes a circle
        // of radius 8 in about 126 frames. Adding i gives the projectiles different headings.
        const float a = float(frame) * 0.05f + float(i);
        eng::GameObject* go = fx.movers[i];
        const glm::vec3 p = go->transform().position();
        go->transform().setPosition(p + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * 0.4f);
        go->transform().setRotation(eng::lookRotation({std::cos(a), 0.0f, std::sin(a)}));
    }
    for (eng::ParticleSystem* ps : fx.emitters) ps->simulate(kDt);
    // Ribbons come after the moves above, so that they see this frame's positions.
    for (eng::TrailRenderer* t : fx.trails) t->lateUpdate();
}

// Takes a copy, so sorting leaves the caller's list alone. With an even count it picks the upper
// middle value: for 90 samples, index 45.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main() {
    eng::OffscreenContext context;
    std::string error;
    eng::Renderer renderer;
    eng::RenderTarget target;
    // The order matters: the renderer and the target need the GL context that create() sets up,
    // and the first failure skips the rest.
    if (!context.create(&error) || !renderer.init(context.isGles()) ||
        !target.ensure(kWidth, kHeight)) {
        std::fprintf(stderr, "bench_effects: no offscreen GL context: %s\n", error.c_str());
        return 1;
    }
    // Has to come before addEffects(), which creates its objects through the template hook.
    eng::installResourceTemplates();
    eng::Scene scene("bench");
    eng::GameObject* cam = scene.createObject("goCamera");
    cam->transform().setPosition({0, 18, -35});
    // From (0, 18, -35) this direction meets the ground at (0, 0, 20), among the effects.
    cam->transform().setRotation(eng::lookRotation(glm::vec3(0, -18, 55)));
    cam->addComponent<eng::Camera>()->farClip = 500.0f;
    scene.createObject("goLight")->addComponent<eng::Light>();
    eng::GameObject* ground = scene.createObject("goGround");
    ground->transform().setEulerAngles({90, 0, 0});
    ground->transform().setLocalScale({200, 200, 1});
    auto mat = std::make_shared<eng::Material>("mtGround", eng::shaders::kLit);
    mat->setColor({0.45f, 0.55f, 0.35f, 1});
    ground->addComponent<eng::MeshRenderer>(eng::Mesh::quad(), mat);

    Effects fx;
    addEffects(scene, fx);
    if (fx.emitters.empty()) {
        std::fprintf(stderr, "bench_effects: no effect templates (set IRONHIVE_ASSETS)\n");
        return 1;
    }
    const char* png = std::getenv("IRONHIVE_BENCH_PNG");
    std::printf("effects: %zu emitters, %zu trails\n", fx.emitters.size(), fx.trails.size());
    for (const char* level : {"Very Low", "Medium", "Very High"}) {
        eng::quality().setLevelByName(level);
        // Returns the median draw time of 90 frames. Projectiles are switched as whole objects
        // through movers; explosions are told apart from the other emitters by not looping.
        auto measure = [&](bool withExplosions, bool withTrails) {
            const bool withEffects = withExplosions;
            std::vector<double> ms;
            for (eng::GameObject* go : fx.movers) go->setActive(withTrails);
            // At 40 frames between restarts, the 90 frames begin the explosions at 0, 40 and 80.
            for (int f = 0; f < 90; ++f) {
                // Keep the explosions mid-play: restart them every 40 frames.
                if (f % 40 == 0)
                    for (eng::ParticleSystem* ps : fx.emitters)
                        if (!ps->looping()) {
                            ps->stop(true);
                            ps->play();
                        }
                // Simulated before the clock starts, so the figure covers drawing alone. The step
                // runs in the cases with hidden effects too.
                step(fx, f);
                for (eng::ParticleSystem* ps : fx.emitters)
                    if (!ps->looping()) ps->gameObject().setActive(withEffects);
                const auto t0 = std::chrono::steady_clock::now();
                renderer.renderScene(kWidth, kHeight, target.framebuffer());
                // GL calls may return before the work is done. Without this wait the clock would
                // mostly measure handing over the commands.
                glFinish();
                ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count());
            }
            return median(ms);
        };
        const double without = measure(false, false);
        const double explosions = measure(true, false);
        const double trails = measure(false, true);
        const double with = measure(true, true);
        // Each figure is a median of its own, so the explosion and trail shares need not add up to
        // the total. The particle count is read after the last measurement, the one with
        // everything on.
        std::printf(
            "%-10s without %6.2f ms  with %6.2f ms  added %6.2f ms (explosions %+.2f, "
            "trails %+.2f; particles %zu)\n",
            level, without, with, with - without, explosions - without, trails - without,
            eng::ParticleSystem::liveTotal());
        // The run with all effects came last, so the target still holds its final frame.
        if (png && std::string(level) == "Medium")
            eng::captureToPng(target.framebuffer(), kWidth, kHeight, png);
    }
    return 0;
}
