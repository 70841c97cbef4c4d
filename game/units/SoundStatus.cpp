/*
 * Maps a signed value to engine pitch, -0.5 giving 0.8 by default, stored even without a source.
 */
#include "game/units/SoundStatus.h"

#include <algorithm>
#include <cmath>

namespace ih {

void SoundStatus::SetEnginePitch(float prmValue) {
    pitchCur = std::min(pitchMax, std::fabs(prmValue) + pitchMin);
    if (eng::AudioSource* src = asEngine.get()) {
        src->setPitch(pitchCur);
        src->setVolume(kEngineVolume);
    }
}

}  // namespace ih
