#pragma once
// Every district of the game by id, rebuilt from the generators at each scene start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ServiceBase.h"

namespace ih {

class District;

class PrsCore_Districts : public ServiceBase {
  public:
    PrsCore_Districts() : ServiceBase("PrsCore_Districts") {}

    void InitComp() override {}
    void ResetComp(int prmSceneType) override;
    void GetFromPlayerPrefs();
    void GenAllFieldDistricts();
    std::shared_ptr<District> Fill_District(int prmFieldTypeId, int prmDistrictId);
    int getNextDistrictId(int prmDistrictId) const;
    std::shared_ptr<District> Get_District(int prmDistrictId) const;

    // The district ids in the order they are built and enumerated.
    static const std::vector<int>& AllDistrictIds();
    // The test districts (ids 900 to 999): for developers, never part of the player's way.
    static bool IsTestDistrict(int prmDistrictId) {
        return prmDistrictId >= 900 && prmDistrictId <= 999;
    }

    // In insertion order, which is the order of enumeration.
    std::vector<std::pair<int, std::shared_ptr<District>>> dictDistricts;
    std::vector<std::string> arrMyDistricts;
    int ccvFieldTypeId = 1;
    std::shared_ptr<District> DistrictArea_01_001;  // a slot no operation uses

  private:
    // The race that holds a district: the player's when "MyDistricts" lists it.
    static int ChooseRaceId(int prmDistrictId);
    static std::shared_ptr<District> Generate(int prmDistrictId, int prmRaceId);
};

}  // namespace ih
