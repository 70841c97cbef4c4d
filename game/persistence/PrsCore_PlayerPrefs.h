#pragma once
// The registered preference items, loaded once at start-up and written together by every save.
// The persistent store behind them arrives with the persistence subsystem; until then the items
// live in memory only.

#include <string>
#include <vector>

#include "game/core/ServiceBase.h"

namespace ih {

struct PrefItemInt {
    std::string key;
    int defValue = 0;
    int curValue = 0;
};

struct PrefItemStr {
    std::string key;
    std::string defValue;
    std::string curValue;
};

class PrsCore_PlayerPrefs : public ServiceBase {
  public:
    PrsCore_PlayerPrefs() : ServiceBase("PrsCore_PlayerPrefs") {}

    void InitComp() override;
    void GetAll();
    void SaveAll();
    PrefItemInt* Get_PreItemInt(const std::string& prmKey);
    PrefItemStr* Get_PreItemStr(const std::string& prmKey);
    bool IsDistrictSaved();
    bool IsPlayerInfoSaved();
    bool IsMyDistrictsHasDistrict(int prmDistrictId);

    // Registration order.
    std::vector<PrefItemInt> dictPrefItemInts;
    std::vector<PrefItemStr> dictPrefItemStrs;
};

}  // namespace ih
