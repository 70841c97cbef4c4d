/*
 * Puts the engine's shared systems back to their starting state, one after another, through their
 * global accessors.
 */
#include "engine/core/engine_reset.h"

#include "engine/audio/audio_system.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"

namespace eng {

void resetEngine(uint64_t seed) {
    sceneManager().reset();
    resetPhysics();
    time().reset();
    input().reset();
    ui().reset();
    // Equal seeds give the same random sequence after each reset.
    random() = Random(seed);
    http().abandonAll();
    device().forgetRequests();
    audio().setMasterVolume(1.0f);
    audio().setEffectsVolume(1.0f);
    quality().setLevel(QualitySettings::kDefaultLevel);
    renderSettings() = RenderSettings();
    // Comes last so that captured lines logged by the steps above are dropped as well.
    log::setCapture(false);
    log::clearCaptured();
}

}  // namespace eng
