/*
 * Maps a signed speed to a capped engine pitch and updates pitchCur even when no source is
 * attached.
 */
#include "game/units/SoundStatus.h"

#include <algorithm>
#include <cmath>

namespace ih {

void SoundStatus::SetEnginePitch(float prmValue) {
    pitchCur = std::min(pitchMax, std::fabs(prmValue) + pitchMin);
    if (eng::AudioSource* src = asEngine.get()) {
        src->setPitch(pitchCur);
        src->setVolume(0.5f);
    }
}

}  // namespace ih
