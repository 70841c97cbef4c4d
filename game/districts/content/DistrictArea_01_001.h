#pragma once
// Generator of district 1: builds the district from its map tables.

#include <memory>

#include "game/districts/District.h"

namespace ih {

class DistrictArea_01_001 {
  public:
    std::shared_ptr<District> GenDistrict(int prmDistrictId, int prmFieldTypeId, int prmRaceId);
    // Lays the road behind the start, walking the road cursor west.
    void Add_Road_Pre(District& dis);
};

}  // namespace ih
