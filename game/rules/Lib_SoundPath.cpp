/*
 * Looks a sound type up in the kSound table and returns its path.
 */
#include "game/rules/Lib_SoundPath.h"

#include "game/rules/data/AmmoEffectSoundPaths.h"

namespace ih {

std::string Lib_SoundPath::Get_SoundPath_By_SoundTypeId(int prmSoundType) {
    return std::string(paths::find(paths::kSound, prmSoundType));
}

}  // namespace ih
