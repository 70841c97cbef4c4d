// District 1 headless with all its units for 120 game seconds: the player's car driving under
// a held W, every computer vehicle sent across the district, at 60 frames a second. Prints the
// game seconds per wall second, the peak memory of the process, and a fingerprint of where every
// unit ended: a change that only makes the run faster leaves it as it was.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "app/frame_setup.h"
#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_system.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/core/PrsCore_ScnArea.h"
#include "game/units/MbvVehicle.h"
#include "game/units/PrsCore_Units.h"

namespace {

// FNV-1a over the exact bits of every unit's position and rotation, in the units' order.
uint64_t posesFingerprint(const std::vector<ih::MbvUnit*>& units) {
    uint64_t h = 1469598103934665603ull;
    const auto add = [&h](const float* v, size_t n) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(v);
        for (size_t i = 0; i < n * sizeof(float); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    for (const ih::MbvUnit* u : units) {
        const glm::vec3 p = u->transform().position();
        const glm::quat q = u->transform().rotation();
        add(&p.x, 3);
        add(&q.x, 4);
    }
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    // The game seconds to play may be given (a short run for an instruction-counting profiler).
    // `--extra-ground` lays a second floor under the district's own basement, as this bench did
    // before the district had one (every unit then rests on two floors: twice the contacts).
    int kGameSeconds = 120;
    bool extraGround = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--extra-ground") == 0)
            extraGround = true;
        else
            kGameSeconds = std::max(1, std::atoi(argv[i]));
    }
    constexpr float kFrame = 1.0f / 60.0f;
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());

    std::string error;
    auto parsed = eng::parseInputScript("0 down W\n1000 up W", error);
    if (!parsed) {
        std::fprintf(stderr, "bench_units: %s\n", error.c_str());
        return 1;
    }
    eng::InputScriptDriver script(std::move(*parsed), "scnArea");
    eng::ui().setDrawing(false);  // headless, as `ironhive --headless` runs
    eng::FrameDriver frames;
    app::installGameHooks(frames, script);

    // The district's goal card would hold the game still: the run plays at once.
    ih::GameStart start;
    start.districtId = 1;
    start.skipGoalCard = true;
    start.seed = 7;
    ih::StartGame(start);
    while (!ih::AppCore::crArea) frames.runFrame(kFrame);
    frames.runFrame(kFrame);  // the area's start-up creates the units

    if (extraGround) {
        eng::GameObject* g = eng::currentScene().createObject("goGround");
        g->transform().setPosition({0, -0.5f, 0});
        g->transform().setLocalScale({3000, 1, 3000});
        g->addComponent<eng::BoxCollider>();
        g->setTag("Ground");
    }
    const std::vector<ih::MbvUnit*> all = ih::AppCore::thePC_Units->Get_Units();
    int vehicles = 0;
    for (ih::MbvUnit* u : all)
        if (auto* v = dynamic_cast<ih::MbvVehicle*>(u); v && !v->bhpFocus.isFocused) {
            const glm::vec3 p = v->transform().position();
            v->Target_To_Pos({-p.x, 0.0f, -p.z});
            ++vehicles;
        }

    ih::MbvCore_ScnArea* area = ih::AppCore::crArea.get();
    const int64_t first = area->ccvSceneSecond;
    long frameCount = 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (area->ccvSceneSecond - first < kGameSeconds) {
        frames.runFrame(kFrame);
        ++frameCount;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("district 1: %zu units (%d computer vehicles), %d game seconds, %ld frames%s\n",
                all.size(), vehicles, kGameSeconds, frameCount,
                extraGround ? ", an extra floor" : "");
    std::printf("wall %.3f s: %.1f game seconds per wall second, %.0f frames per second\n", wall,
                kGameSeconds / wall, frameCount / wall);
    int sleeping = 0;
    for (ih::MbvUnit* u : ih::AppCore::thePC_Units->Get_Units())
        if (const eng::Rigidbody* rb = u->rbUnit.get(); rb && rb->isSleeping()) ++sleeping;
    std::printf("%d units asleep at the end\n", sleeping);
    std::printf(
        "units' poses: %016llx\n",
        static_cast<unsigned long long>(posesFingerprint(ih::AppCore::thePC_Units->Get_Units())));
    std::printf("peak memory (max RSS): %.1f MB\n", ru.ru_maxrss / 1024.0);
    std::fflush(stdout);
    // The scene goes before the process's audio and physics do.
    eng::sceneManager().reset();
    ih::AppCore::Reset();
    return 0;
}
