#pragma once
// Generator of district 3: builds the district from its map tables.

#include <memory>

#include "game/districts/District.h"

namespace ih {

class DistrictArea_01_003 {
  public:
    std::shared_ptr<District> GenDistrict(int prmDistrictId, int prmFieldTypeId, int prmRaceId);
};

}  // namespace ih
