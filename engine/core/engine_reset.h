#pragma once
// One call that gives a fresh engine inside the running process, as every test fixture starts
// (and ends) with: nothing one game left in the engine reaches the next. In order: every scene
// and scene object goes (components are destroyed while the systems they use still exist, and
// with them the sound sources and the advertising panels), then the physics world with its
// bodies, the clock (frame count, time scale, frame time), the input state (keys, pointer,
// touches), the interface system (draw list, pointer targets), the random source (seeded with
// `seed`; 1 is the process's own), the HTTP requests still under way (abandoned: their callbacks
// never run), what the game asked of the device (a quit, the screen kept awake), the volumes
// (full), the quality level (QualitySettings::kDefaultLevel), the light and fog of the render
// settings, and the log's copy of lines kept in memory (emptied, no longer kept). The game's
// own reset (ih::AppCore::Reset) then puts its settings in force into the engine.
//
// Left as they are, because they belong to the process and keep nothing of a game:
// - the device itself (the machine: language, screen, touch) and its display choices (the
//   window follows them; the settings in force set them again);
// - the settings file as read at start (a game reads it through the settings it is started
//   with), the asset root and the resource cache (keyed by path: reading the same files again
//   would only cost time), the component factories and the template instantiator (tables of
//   code);
// - the log's file and its stderr level (where the process writes);
// - the audio device, the HTTP transport, the analytics and advertising providers (plugged in
//   once by the application; the advertising listener leaves with the object that joined);
// - the preference store: it holds the player's save, which outlives a game on purpose.
// A frame driver's own hooks belong to its owner: after the reset, install physics into it
// again (eng::installPhysics) if it steps the world.

#include <cstdint>

namespace eng {

void resetEngine(uint64_t seed = 1);

}  // namespace eng
