/*
 * Feeds a script player from the frame clock, counted from the first poll in the start scene; a
 * negative start_ means that scene has not been seen yet.
 */
#include "engine/input/input_script_driver.h"

#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"

namespace eng {

void InputScriptDriver::poll(Input& in) {
    const double now = time().unscaledTime();
    if (start_ < 0.0 && sceneManager().current().name() == startScene_) start_ = now;
    if (start_ >= 0.0) player_.apply(in, now - start_, pointerScale_ ? pointerScale_() : 1.0f);
}

double InputScriptDriver::seconds() const {
    return start_ < 0.0 ? 0.0 : time().unscaledTime() - start_;
}

}  // namespace eng
