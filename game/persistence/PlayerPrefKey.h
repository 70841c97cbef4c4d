#pragma once

namespace ih {

// The name of every preference key; each member's text equals its name.
struct PlayerPrefKey {
    static constexpr const char* TestValue = "TestValue";
    static constexpr const char* GameGuid = "GameGuid";
    static constexpr const char* DistrictSaved = "DistrictSaved";
    static constexpr const char* RaceId = "RaceId";
    static constexpr const char* MyDistricts = "MyDistricts";
    static constexpr const char* FieldTypeId = "FieldTypeId";
    static constexpr const char* DistrictId = "DistrictId";
    static constexpr const char* UnitId = "UnitId";
    static constexpr const char* FightResult = "FightResult";
    static constexpr const char* FightType = "FightType";
    static constexpr const char* AreaEnterType = "AreaEnterType";
    static constexpr const char* LAVSecond = "LAVSecond";
    static constexpr const char* LAVRevivePointIndex = "LAVRevivePointIndex";
    static constexpr const char* LAVMyPriceCur = "LAVMyPriceCur";
    static constexpr const char* LAVEnPriceCur = "LAVEnPriceCur";
    static constexpr const char* LAVMyPricePro = "LAVMyPricePro";
    static constexpr const char* LAVEnPricePro = "LAVEnPricePro";
    static constexpr const char* LAVPlayerAmmoStatus = "LAVPlayerAmmoStatus";
    static constexpr const char* LAVPlayerStrength = "LAVPlayerStrength";
    static constexpr const char* LAVMatchEnergies = "LAVMatchEnergies";
    static constexpr const char* LAVGiftEvents = "LAVGiftEvents";
    static constexpr const char* LAVPatrols = "LAVPatrols";
    static constexpr const char* LAVPortals = "LAVPortals";
    static constexpr const char* LAVUnits = "LAVUnits";
    static constexpr const char* STATVCntAreaStart = "STATVCntAreaStart";
    static constexpr const char* STATVCntOpenMiniMap = "STATVCntOpenMiniMap";
    static constexpr const char* STATVCntDestroyUnit = "STATVCntDestroyUnit";
    static constexpr const char* STATVCntDestroyDrone03 = "STATVCntDestroyDrone03";
    static constexpr const char* STATVCntDestroyDrone04 = "STATVCntDestroyDrone04";
    static constexpr const char* STATVCntDestroyHive01 = "STATVCntDestroyHive01";
    static constexpr const char* STATVCntDestroyEnergy01 = "STATVCntDestroyEnergy01";
    static constexpr const char* GoalCardsSeen = "GoalCardsSeen";
};

}  // namespace ih
