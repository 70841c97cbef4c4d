#include "engine/core/engine_reset.h"

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "engine/ui/ui_system.h"

namespace eng {

void resetEngine() {
    sceneManager().reset();
    resetPhysics();
    time().reset();
    input().reset();
    ui().reset();
    random() = Random();
}

}  // namespace eng
