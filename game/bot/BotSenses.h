#pragma once
// Reads the running game into a BotView. The only place where the computer driver looks at
// the game's services and panels; it changes nothing.

#include "game/bot/BotView.h"

namespace ih {

class BotSenses {
  public:
    // The state of this frame; `prmFrameTime` is the unscaled frame time.
    static BotView Read(float prmFrameTime);
};

}  // namespace ih
