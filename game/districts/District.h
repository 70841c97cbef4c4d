#pragma once
// One map: identity, border rectangle, starting values and its content lists. The content
// records arrive with the districts subsystem.

#include <string>

namespace ih {

class District {
  public:
    int ccvDistrictId = 0;
    std::string ccvDistrictName;
};

}  // namespace ih
