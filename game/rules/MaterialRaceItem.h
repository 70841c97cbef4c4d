#pragma once
// The texture paths of one race-dependent material: one picture for each race.

#include <string>

namespace ih {

class MaterialRaceItem {
  public:
    std::string ccvPath_Race01;
    std::string ccvPath_Race02;

    // Race 2 gets its own picture; every other race the first one.
    const std::string& Get_Path_By_RaceId(int prmRaceId) const {
        return prmRaceId == 2 ? ccvPath_Race02 : ccvPath_Race01;
    }
};

}  // namespace ih
