#pragma once
// One call that gives a fresh engine inside the running process, as every test fixture starts
// (and ends) with. In order: every scene and scene object goes (components are destroyed while
// the systems they use still exist), then the physics world with its bodies, the clock (frame
// count, time scale, frame time), the input state (keys, pointer, touches), the interface
// system (draw list, pointer targets) and the random source (seed 1, as at process start).
//
// Left as they are, because they hold no play state or are set once per process: the device and
// the settings, the log, the resource cache and the asset root, the component factories and the
// template instantiator, audio, the store, the HTTP client, analytics and advertising. A frame
// driver's own hooks belong to its owner: after the reset, install physics into it again
// (eng::installPhysics) if it steps the world.

namespace eng {

void resetEngine();

}  // namespace eng
