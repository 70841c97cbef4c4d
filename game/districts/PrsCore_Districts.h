#pragma once
// Every district of the game by id, rebuilt at each scene start.

#include <memory>
#include <utility>
#include <vector>

#include "game/core/ServiceBase.h"

namespace ih {

class District;

class PrsCore_Districts : public ServiceBase {
  public:
    PrsCore_Districts() : ServiceBase("PrsCore_Districts") {}

    void ResetComp(int prmSceneType) override;
    void GenAllFieldDistricts();
    int getNextDistrictId(int prmDistrictId) const;
    std::shared_ptr<District> Get_District(int prmDistrictId) const;

    // In insertion order, which is the order of enumeration.
    std::vector<std::pair<int, std::shared_ptr<District>>> dictDistricts;
};

}  // namespace ih
