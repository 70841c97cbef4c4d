#pragma once
// What every way of running the game installs into the frame driver: input (with the scripted
// input, if any), physics, and the interface layout. The window adds its own event pump and
// rendering on top.

#include <functional>
#include <string>

#include "app/options.h"
#include "engine/input/input_script_driver.h"
#include "engine/time/frame_driver.h"

namespace ih {
class BotDriver;
}

namespace app {

// What every rendering command shares: the asset folder and the quality level. False, with
// a line on stderr, for an unknown level.
bool prepareRendering(const Options& o);

// When neither the settings nor the command line name a quality level: the level the engine
// picks for this renderer and processor count. `keep` writes it into the settings (the first
// start of play); otherwise it holds for this run only (the benchmark leaves the player's
// files alone).
void chooseQualityForDevice(const std::string& glRenderer, bool keep);

// Loads --input-script when given. False (with `error` filled) on a bad script. Without a
// script the driver still keeps the script clock, which starts with the first area frame.
bool loadScript(const std::string& path, eng::InputScriptDriver& script, std::string& error);

// A bound on the frames of a run of `seconds` on the script clock, so that a game that never
// reaches an area cannot run forever.
long maxHeadlessFrames(double seconds, float frameTime);

// `pumpEvents` (may be empty) feeds platform events into the input state each frame, after
// the input frame begins and before the script plays. `bot` (may be none) then drives the
// player's car with that frame's input, before the interface takes the pointer.
void installGameHooks(eng::FrameDriver& driver, eng::InputScriptDriver& script,
                      std::function<void()> pumpEvents = {}, ih::BotDriver* bot = nullptr);

}  // namespace app
