// The engine's reset between games: whatever a game left in the engine's process-wide state
// (what it asked of the device, volumes, quality, light and fog, kept log lines, the random
// stream, requests under way) is fresh afterwards.

#include "engine/core/engine_reset.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "tests/engine_test.h"

namespace {

class EngineReset : public ihtest::EngineTest {};

TEST_F(EngineReset, NothingAGameLeftInTheEngineReachesTheNext) {
    // leave() disturbs one piece of engine state and fresh() tells, after the reset, whether it is
    // back at its starting value.
    struct Case {
        const char* what;
        std::function<void()> leave;
        std::function<bool()> fresh;
    };
    const Case cases[] = {
        {"a quit asked for", [] { eng::device().quit(); },
         [] { return !eng::device().quitRequested(); }},
        {"the screen kept awake", [] { eng::device().setScreenNeverSleeps(true); },
         [] { return !eng::device().screenNeverSleeps(); }},
        {"the volumes",
         [] {
             eng::audio().setMasterVolume(0.2f);
             eng::audio().setEffectsVolume(0.0f);
         },
         [] {
             return eng::audio().masterVolume() == 1.0f && eng::audio().effectsVolume() == 1.0f;
         }},
        {"the quality level", [] { eng::quality().setLevel(0); },
         [] { return eng::quality().level() == eng::QualitySettings::kDefaultLevel; }},
        {"light and fog",
         [] {
             eng::renderSettings().ambient = glm::vec3(0.3f);
             eng::renderSettings().fog = false;
             eng::renderSettings().fogEnd = 50.0f;
         },
         [] {
             // Comparing with a newly built RenderSettings keeps the test right when the default
             // ambient or fog distance changes; only fog being on is fixed here.
             const eng::RenderSettings defaults;
             const eng::RenderSettings& s = eng::renderSettings();
             return s.ambient == defaults.ambient && s.fog && s.fogEnd == defaults.fogEnd;
         }},
        {"log lines kept in memory",
         [] {
             eng::log::setCapture(true);
             eng::log::info("a line of the last game");
         },
         [] {
             // The result is taken before the next line is logged. That second line must not be
             // kept either, which shows that the reset turns capturing off as well as emptying the
             // buffer.
             const bool empty = eng::log::captured().empty();
             eng::log::info("a line after the reset");
             return empty && eng::log::captured().empty();
         }},
        {"the random stream drawn on", [] { eng::random().range(0, 1000); },
         [] {
             // The single draw in leave() would put an unreset stream one step ahead of this one.
             // Eight draws from a range of 2^30 make a chance match practically impossible.
             eng::Random fresh;
             for (int i = 0; i < 8; ++i)
                 if (eng::random().range(0, 1 << 30) != fresh.range(0, 1 << 30)) return false;
             return true;
         }},
    };
    // The cases share one engine and run in order, so each reset also prepares the ground for the
    // next case.
    for (const Case& c : cases) {
        c.leave();
        eng::resetEngine();
        EXPECT_TRUE(c.fresh()) << c.what;
    }
}

TEST_F(EngineReset, TheRandomSourceStartsOnTheSeedGiven) {
    eng::resetEngine(99);
    eng::Random fresh(99);
    EXPECT_EQ(eng::random().seed(), 99u);
    // Matching draws show that the generator really runs from 99, which the stored seed alone
    // would not prove.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(eng::random().range(0, 1 << 30), fresh.range(0, 1 << 30));
}

// A request of the last game never calls back into the next one.
TEST_F(EngineReset, RequestsUnderWayAreAbandoned) {
    bool called = false;
    // A loopback address keeps the request on this machine. The callback ignores the result, so
    // even a failed connection would set the flag if it were delivered.
    eng::http().get("http://127.0.0.1:1/x", [&](const eng::HttpResult&) { called = true; });
    // Without this check the zero after the reset would prove nothing, since the request might
    // never have been queued.
    EXPECT_EQ(eng::http().pending(), 1u);
    eng::resetEngine();
    EXPECT_EQ(eng::http().pending(), 0u);
    // Leaves time for any work still running in the background to end, so that deliver() would
    // hand over a late result if one had survived the reset.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    eng::http().deliver();
    EXPECT_FALSE(called);
}

}  // namespace
