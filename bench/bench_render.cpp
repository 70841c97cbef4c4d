// A district-sized scene drawn offscreen at 1280 x 720: 5,000 low-poly objects (lit blocks and
// trees, unlit ground tiles, alpha-blended shadows). Prints the median and 95th percentile
// frame time and the draw calls per frame, for a few quality levels.
//
//   bench_render                      all cores
//   taskset -c 0,1 bench_render       two cores
// With IRONHIVE_BENCH_PNG=FILE the last frame of each level is also written as a picture.

#include <benchmark/benchmark.h>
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
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/euler.h"
#include "engine/scene/scene.h"

namespace {

// Fills a scene with ground tiles, blocks, trees and shadows and times how long the renderer takes
// to draw it into an offscreen target, waiting for the GPU after each frame. The GL context,
// renderer and target are created once and shared by all quality levels, while the scene is built
// anew for each run. The frame times are collected by hand next to the benchmark's own timing,
// because the median and the 95th percentile need the single values.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kObjects = 5000;

// A low-poly tree: an eight-sided cone on a short trunk (about 24 triangles).
std::shared_ptr<eng::Mesh> treeMesh() {
    std::vector<eng::Vertex> v;
    std::vector<uint32_t> idx;
    const int sides = 8;
    // Appends one circle of vertices and returns the index of its first, so the caller can address
    // vertex i as base + i.
    auto ring = [&](float y, float r) {
        const uint32_t base = static_cast<uint32_t>(v.size());
        for (int i = 0; i < sides; ++i) {
            const float a = 6.2831853f * float(i) / sides;
            v.push_back({{r * std::cos(a), y, r * std::sin(a)}, {std::cos(a), 0, std::sin(a)}, {}});
        }
        return base;
    };
    const uint32_t trunk = ring(0.0f, 0.15f);
    const uint32_t crown = ring(0.6f, 0.8f);
    const uint32_t tip = static_cast<uint32_t>(v.size());
    v.push_back({{0, 2.2f, 0}, {0, 1, 0}, {}});
    for (int i = 0; i < sides; ++i) {
        // The modulo closes the ring: side 7 joins vertex 7 to vertex 0. Trunk, crown and tip
        // start at 0, 8 and 16, so side 0 gives the triangles (0, 8, 9), (0, 9, 1) and (8, 16, 9).
        // Eight sides make 24 triangles.
        const uint32_t a = uint32_t(i), b = uint32_t((i + 1) % sides);
        idx.insert(idx.end(), {trunk + a, crown + a, crown + b, trunk + a, crown + b, trunk + b});
        idx.insert(idx.end(), {crown + a, tip, crown + b});
    }
    auto m = std::make_shared<eng::Mesh>("Tree");
    m->set(std::move(v), std::move(idx));
    m->makeFlat();
    return m;
}

// Owns the scene, which goes away with this object; it must stay alive while frames of it are
// drawn.
struct District {
    std::unique_ptr<eng::Scene> scene = std::make_unique<eng::Scene>("bench");

    District() {
        eng::GameObject* cam = scene->createObject("goCamera");
        cam->transform().setPosition({0, 45, -90});
        // From (0, 45, -90) this direction meets the ground at z = 20, inside the tiles, whose
        // centres run from z = 0 to 190.
        cam->transform().setRotation(eng::lookRotation(glm::vec3(0, -45, 110)));
        cam->addComponent<eng::Camera>()->farClip = 1000.0f;
        eng::GameObject* sun = scene->createObject("goLight");
        sun->transform().setEulerAngles({50, -30, 0});
        sun->addComponent<eng::Light>();

        auto ground = eng::Texture::solid("Ground_01a_q70", 64, 64, {0.45f, 0.55f, 0.35f, 1});
        auto shadow = eng::Texture::solid("Shadow_01", 20, 20, {0, 0, 0, 0.35f});
        auto tileMat = std::make_shared<eng::Material>("mtSector", eng::shaders::kUnlit);
        tileMat->setMainTexture(ground);
        tileMat->setRenderQueue(2021);
        auto shadowMat = std::make_shared<eng::Material>("mtShadow", eng::shaders::kSprite);
        shadowMat->setMainTexture(shadow);
        // Shadows get a higher queue than the ground's 2021 so that they blend over tiles already
        // drawn.
        shadowMat->setRenderQueue(2041);
        auto blockMat = std::make_shared<eng::Material>("mtrl_MainA", eng::shaders::kLit);
        auto treeMat = std::make_shared<eng::Material>("mtTree", eng::shaders::kLit);
        auto tree = treeMesh();

        // 50 x 20 ground tiles, 2,000 blocks and trees, 2,000 shadows: 5,000 in all.
        int made = 0;
        for (int z = 0; z < 20; ++z)
            for (int x = 0; x < 50; ++x, ++made) {
                eng::GameObject* o = scene->createObject("goSector");
                o->transform().setPosition({(x - 25) * 10.0f, 0, z * 10.0f});
                o->transform().setEulerAngles({90, 0, 0});
                // The scale equals the 10-unit spacing, so neighbouring tiles meet without gaps.
                // Their centres run from x = -250 to 240.
                o->transform().setLocalScale({10, 10, 1});
                auto* r = o->addComponent<eng::MeshRenderer>(eng::Mesh::quad(), tileMat);
                r->setStatic(true);
            }
        for (int i = 0; made < kObjects; ++i) {
            // The two strides scatter the objects in a fixed pattern, the same in every run. The
            // pair (x, z) repeats only after 6,240 steps, and 2,000 are made, so no two objects
            // share a place: i = 14 gives x = -202 and z = 157.
            const float x = float((i * 37) % 480) - 240.0f;
            const float z = float((i * 53) % 195);
            const bool isTree = i % 3 == 0;
            eng::GameObject* o = scene->createObject(isTree ? "goTree" : "goBlock");
            o->transform().setPosition({x, isTree ? 0.0f : 0.5f, z});
            o->transform().setEulerAngles({0, float(i * 17 % 360), 0});
            auto* r = o->addComponent<eng::MeshRenderer>(isTree ? tree : eng::Mesh::cube(),
                                                         isTree ? treeMat : blockMat);
            // Every block has its own tinted copy of the material, as the game's units do.
            if (!isTree) r->material()->setColor({0.5f + (i % 5) * 0.1f, 0.6f, 0.7f, 1});
            ++made;
            // Each pass adds an object and its shadow, so an odd number of places left would
            // otherwise end one above kObjects.
            if (made >= kObjects) break;
            eng::GameObject* s = scene->createObject("goShadow");
            // The height of 0.05 keeps the shadow off the plane of the ground at y = 0, where the
            // two would flicker against each other.
            s->transform().setPosition({x + 0.3f, 0.05f, z + 0.3f});
            s->transform().setEulerAngles({90, 0, 0});
            s->transform().setLocalScale({1.4f, 1.4f, 1});
            s->addComponent<eng::MeshRenderer>(eng::Mesh::quad(), shadowMat);
            ++made;
        }
    }
};

// The context is declared first and therefore destroyed last, after the renderer and the target
// that depend on it.
struct Gl {
    eng::OffscreenContext context;
    eng::Renderer renderer;
    eng::RenderTarget target;
    bool ok = false;
    Gl() {
        std::string error;
        // The order matters: the renderer and the target can only be set up once a context exists,
        // and the chain stops at the first failure.
        ok = context.create(&error) && renderer.init(context.isGles()) &&
             target.ensure(kWidth, kHeight);
        if (!ok) std::fprintf(stderr, "no offscreen GL context: %s\n", error.c_str());
    }
};

Gl& gl() {
    static Gl g;
    return g;
}

void BM_RenderDistrict(benchmark::State& state) {
    Gl& g = gl();
    if (!g.ok) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    eng::quality().setLevel(static_cast<int>(state.range(0)));
    District district;
    std::vector<double> ms;
    // Untimed frames take the one-time work of a new scene, such as uploads, out of the figures;
    // the glFinish after them keeps their leftover GPU work out of the first sample.
    for (int warm = 0; warm < 3; ++warm)
        g.renderer.renderScene(kWidth, kHeight, g.target.framebuffer());
    glFinish();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        g.renderer.renderScene(kWidth, kHeight, g.target.framebuffer());
        // Without this the clock would stop when the commands are queued, not when the frame is
        // drawn.
        glFinish();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    if (const char* png = std::getenv("IRONHIVE_BENCH_PNG"))
        eng::captureToPng(g.target.framebuffer(), kWidth, kHeight,
                          std::string(png) + "_" + std::to_string(state.range(0)) + ".png");
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    // The list is sorted, so for 60 frames the median is element 30 and this is element 57. The
    // min keeps the index inside the list.
    const double p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    const eng::RenderStats& s = g.renderer.stats();
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["visible"] = s.visibleObjects;
    state.counters["culled"] = s.culledObjects;
    std::printf(
        "render %d objects %dx%d quality \"%s\": median %.2f ms, p95 %.2f ms, "
        "draw calls %d, visible %d, culled %d, frames %zu\n",
        kObjects, kWidth, kHeight, eng::quality().current().name.c_str(), median, p95, s.drawCalls,
        s.visibleObjects, s.culledObjects, ms.size());
}

}  // namespace

// Medium (full resolution, no anti-aliasing), Very High (the default: 4x MSAA), Very Low.
BENCHMARK(BM_RenderDistrict)->Arg(2)->Arg(4)->Arg(0)->Iterations(60)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
