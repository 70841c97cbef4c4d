#pragma once
// Sound clip paths by SoundType; a type without a clip gives the empty path (nothing plays).

#include <string>

namespace ih {

class Lib_SoundPath {
  public:
    static std::string Get_SoundPath_By_SoundTypeId(int prmSoundType);
};

}  // namespace ih
