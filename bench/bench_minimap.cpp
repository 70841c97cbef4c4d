// Districts 1, 2 and 3 headless, each just started: what the minimaps cost. Prints the small
// map's refresh (the once-a-second step that moves its unit icons and centres the player), the
// refresh of both maps as the dispatch runs it, and the interface layout of one frame with and
// without the small map, so that its per-frame share shows.

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/frame_setup.h"
#include "engine/input/input_script_driver.h"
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
#include "game/ui/MbvUi_ScnArea.h"
#include "game/ui/Mbv_Ui_MiniMap.h"

namespace {

// Mean microseconds of one call, over enough calls to last about half a second.
double microsPerCall(const std::function<void()>& fn) {
    using clock = std::chrono::steady_clock;
    // Uncounted calls first, so that one-time work such as growing buffers stays out of the mean.
    for (int i = 0; i < 50; ++i) fn();
    long n = 0;
    const auto t0 = clock::now();
    double elapsed = 0.0;
    // The clock is read once per hundred calls, which keeps its own cost out of the result. A call
    // of 10 us needs 500 rounds, or 50,000 calls, to fill the half second.
    do {
        for (int i = 0; i < 100; ++i) fn();
        n += 100;
        elapsed = std::chrono::duration<double>(clock::now() - t0).count();
    } while (elapsed < 0.5);
    return elapsed * 1e6 / static_cast<double>(n);
}

// Counts the object itself and all its descendants, so one with two childless children gives 3.
// The pointer must not be null.
size_t countTree(const eng::GameObject* go) {
    size_t n = 1;
    for (size_t i = 0; i < go->childCount(); ++i) n += countTree(go->child(i));
    return n;
}

bool benchDistrict(int prmDistrictId) {
    eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
    std::string error;
    auto parsed = eng::parseInputScript("", error);
    if (!parsed) return false;
    eng::InputScriptDriver script(std::move(*parsed), "scnArea");
    eng::FrameDriver frames;
    app::installGameHooks(frames, script);
    // The district's goal card would hold the game still: the run plays at once.
    ih::GameStart start;
    start.districtId = prmDistrictId;
    start.skipGoalCard = true;
    start.seed = 7;
    ih::StartGame(start);
    for (int n = 0; !ih::AppCore::crArea && n < 1000; ++n) frames.runFrame(1.0f / 60.0f);
    for (int n = 0; n < 120; ++n) frames.runFrame(1.0f / 60.0f);  // two game seconds
    ih::MbvCore_ScnArea* area = ih::AppCore::crArea.get();
    ih::MbvUi_ScnArea* ui = area ? area->theUi.get() : nullptr;
    if (!ui || !ui->scr_Ui_MiniMap_Small || !ui->scr_Ui_MiniMap_Big) return false;
    ih::Mbv_Ui_MiniMap* small = ui->scr_Ui_MiniMap_Small.get();
    eng::GameObject& smallGo = small->gameObject();
    eng::Scene& scene = eng::currentScene();

    const double refreshSmall = microsPerCall([&] { small->Refresh_MiniMap(); });
    const double refreshBoth = microsPerCall([&] { ui->Refresh_MiniMaps(); });
    const double layoutWith = microsPerCall([&] { eng::ui().update(scene, {1280, 720}); });
    const size_t commandsWith = eng::ui().drawList().commands.size();
    smallGo.setActive(false);
    const double layoutWithout = microsPerCall([&] { eng::ui().update(scene, {1280, 720}); });
    const size_t commandsWithout = eng::ui().drawList().commands.size();
    smallGo.setActive(true);

    std::printf(
        "district %d: small map of %zu objects in its content group, %zu registered "
        "items (unit icons and mission lines), %zu objects in all\n",
        prmDistrictId, countTree(small->genoAll.get()), small->Get_MiniMapItemCount(),
        countTree(&smallGo));
    std::printf("  small map refresh  %8.2f us\n", refreshSmall);
    std::printf("  both maps refresh  %8.2f us (once a game second)\n", refreshBoth);
    std::printf(
        "  frame layout       %8.2f us with the small map, %8.2f us without "
        "(%zu / %zu draw commands)\n",
        layoutWith, layoutWithout, commandsWith, commandsWithout);
    std::fflush(stdout);
    eng::sceneManager().reset();
    eng::ui().reset();
    ih::AppCore::Reset();
    return true;
}

}  // namespace

// Stops at the first district that fails; the figures already printed stay valid.
int main() {
    for (int id : {1, 2, 3})
        if (!benchDistrict(id)) {
            std::fprintf(stderr, "bench_minimap: district %d did not start\n", id);
            return 1;
        }
    return 0;
}
