#include "game/persistence/PlayerPrefTable.h"

#include "game/persistence/PlayerPrefKey.h"
#include "game/rules/GameEnums.h"

namespace ih {

namespace {

using K = PlayerPrefKey;

PlayerPrefTableRow i(const char* key, int def) {
    return {key, true, def, "", false};
}
PlayerPrefTableRow s(const char* key, const char* def) {
    return {key, false, 0, def, false};
}

}  // namespace

const std::vector<PlayerPrefTableRow>& PlayerPrefTable::Rows() {
    static const std::vector<PlayerPrefTableRow> rows = {
        i(K::TestValue, 0),
        {K::GameGuid, false, 0, "", true},
        i(K::DistrictSaved, 0),
        i(K::RaceId, 2),
        s(K::MyDistricts, ""),
        i(K::FieldTypeId, 1),
        i(K::DistrictId, 1),
        i(K::UnitId, 0),
        i(K::FightResult, FightResult::NONE),
        i(K::FightType, FightType::NONE),
        i(K::AreaEnterType, AreaEnterType::FIGHT),
        s(K::LAVSecond, "0"),
        i(K::LAVRevivePointIndex, 0),
        s(K::LAVMyPriceCur, ""),
        s(K::LAVEnPriceCur, ""),
        s(K::LAVMyPricePro, ""),
        s(K::LAVEnPricePro, ""),
        s(K::LAVPlayerAmmoStatus, ""),
        s(K::LAVPlayerStrength, ""),
        s(K::LAVMatchEnergies, ""),
        s(K::LAVGiftEvents, ""),
        s(K::LAVPatrols, ""),
        s(K::LAVPortals, ""),
        s(K::LAVUnits, ""),
        i(K::STATVCntAreaStart, 0),
        i(K::STATVCntOpenMiniMap, 0),
        i(K::STATVCntDestroyUnit, 0),
        i(K::STATVCntDestroyDrone03, 0),
        i(K::STATVCntDestroyDrone04, 0),
        i(K::STATVCntDestroyHive01, 0),
        i(K::STATVCntDestroyEnergy01, 0),
        // The districts whose goal card was seen, by id ("1,3").
        s(K::GoalCardsSeen, ""),
    };
    return rows;
}

}  // namespace ih
