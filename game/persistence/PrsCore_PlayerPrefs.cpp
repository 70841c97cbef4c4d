#include "game/persistence/PrsCore_PlayerPrefs.h"

#include <cstdio>
#include <random>

namespace ih {

namespace {

std::string newGuid() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    const uint64_t a = gen(), b = gen();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}

}  // namespace

void PrsCore_PlayerPrefs::InitComp() {
    dictPrefItemInts.clear();
    dictPrefItemStrs.clear();
    auto i = [&](const char* k, int d) { dictPrefItemInts.push_back({k, d, d}); };
    auto s = [&](const char* k, std::string d) { dictPrefItemStrs.push_back({k, d, d}); };
    i("TestValue", 0);
    s("GameGuid", newGuid());
    i("DistrictSaved", 0);
    i("RaceId", 2);
    s("MyDistricts", "");
    i("FieldTypeId", 1);
    i("DistrictId", 1);
    i("UnitId", 0);
    i("FightResult", 0);
    i("FightType", 0);
    i("AreaEnterType", 21);
    s("LAVSecond", "0");
    i("LAVRevivePointIndex", 0);
    for (const char* k : {"LAVMyPriceCur", "LAVEnPriceCur", "LAVMyPricePro", "LAVEnPricePro",
                          "LAVPlayerAmmoStatus", "LAVPlayerStrength", "LAVMatchEnergies",
                          "LAVGiftEvents", "LAVPatrols", "LAVPortals", "LAVUnits"})
        s(k, "");
    for (const char* k : {"STATVCntAreaStart", "STATVCntOpenMiniMap", "STATVCntDestroyUnit",
                          "STATVCntDestroyDrone03", "STATVCntDestroyDrone04",
                          "STATVCntDestroyHive01", "STATVCntDestroyEnergy01"})
        i(k, 0);
    GetAll();
}

void PrsCore_PlayerPrefs::GetAll() {}

void PrsCore_PlayerPrefs::SaveAll() {}

PrefItemInt* PrsCore_PlayerPrefs::Get_PreItemInt(const std::string& prmKey) {
    for (auto& item : dictPrefItemInts)
        if (item.key == prmKey) return &item;
    return nullptr;
}

PrefItemStr* PrsCore_PlayerPrefs::Get_PreItemStr(const std::string& prmKey) {
    for (auto& item : dictPrefItemStrs)
        if (item.key == prmKey) return &item;
    return nullptr;
}

bool PrsCore_PlayerPrefs::IsDistrictSaved() {
    const PrefItemInt* item = Get_PreItemInt("DistrictSaved");
    return item && item->curValue == 1;
}

bool PrsCore_PlayerPrefs::IsPlayerInfoSaved() {
    const PrefItemStr* item = Get_PreItemStr("LAVPlayerAmmoStatus");
    return item && !item->curValue.empty();
}

bool PrsCore_PlayerPrefs::IsMyDistrictsHasDistrict(int prmDistrictId) {
    const PrefItemStr* item = Get_PreItemStr("MyDistricts");
    if (!item) return false;
    const std::string want = std::to_string(prmDistrictId);
    size_t start = 0;
    const std::string& s = item->curValue;
    while (true) {
        const size_t end = s.find(';', start);
        if (s.compare(start, end == std::string::npos ? std::string::npos : end - start, want) == 0)
            return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

}  // namespace ih
