#pragma once
// The benchmark's built-in drive: throttle held, a slow weave left and right, the laser fired
// twice a second and the first missile every three seconds, for as long as asked.

#include "engine/input/input_script.h"

namespace app {

eng::InputScript benchmarkDrive(double seconds);

}  // namespace app
