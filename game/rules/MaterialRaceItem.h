#pragma once
// A texture that differs by race: the path for race 1 and the path for race 2.

#include <string>
#include <utility>

namespace ih {

class MaterialRaceItem {
  public:
    MaterialRaceItem() = default;
    MaterialRaceItem(std::string prmPath_Race01, std::string prmPath_Race02)
        : ccvPath_Race01(std::move(prmPath_Race01)), ccvPath_Race02(std::move(prmPath_Race02)) {}

    // Race 2's path for race 2, race 1's for every other race.
    const std::string& Get_Path_By_RaceId(int prmRaceId) const {
        return prmRaceId == 2 ? ccvPath_Race02 : ccvPath_Race01;
    }

    std::string ccvPath_Race01;
    std::string ccvPath_Race02;
};

}  // namespace ih
