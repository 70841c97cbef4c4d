#pragma once
#include "out.h"

namespace ag {
// The ten clips: three laser shots, three missile launches, the explosion and three engine
// loops (whole periods only, so they loop without a click).
void buildSounds(Out& out);
inline constexpr int kSoundRate = 22050;
}  // namespace ag
