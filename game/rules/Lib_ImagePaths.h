#pragma once
// Image resource paths: unit icons, minimap items and shadows, ammunition icons, ground stains,
// world shadows and sprites, sign and billboard faces, and the interface images. Every key
// without an entry gives the empty path.

#include <string>
#include <string_view>

namespace ih {

class Lib_ImagePaths {
  public:
    // ---- Units ----
    // Every model with resources except the gift unit; the race does not matter.
    static std::string Get_ImagePath_By_Unit_Icon_01(int prmUnitKindDetail, int prmRaceId);
    // Base path + "_MiniMapItem_Race_0" + race id + the unit's own suffix.
    static std::string Get_ImagePath_By_MiniMap_Item(int prmUnitkindDetail, int prmRaceId,
                                                     std::string_view prmPosFixText);
    static std::string Get_ImagePath_By_Shadow_UnitKindDetail(int prmUnitKindDetail);
    static std::string Get_ImagePath_By_Shadow_Propeller(int prmUnitkindDetail,
                                                         int prmPropellerIndex);
    static std::string Get_ImagePath_By_Shadow_Turret(int prmUnitkindDetail, int prmTurretIndex);
    // The car service's sign in the player's language.
    static std::string Get_ImagePath_By_CarService_Texture();
    // The gift unit's face: health when the gift has health, else the MISSILE_04 face, else
    // the face of any other ammunition.
    static std::string Get_ImagePath_By_GiftUnit_Face(int prmGiftVal_Health,
                                                      int prmGiftAmmo_AmmoKind);

    // ---- Ammunition ----
    static std::string Get_ImagePath_By_Ammo_Icon_01(int prmAmmoKind);
    static std::string Get_ImagePath_By_FireButton_AmmoKind(int prmAmmoKindId);

    // ---- World ----
    // 0 the plain ground, 1..3 the stains.
    static std::string Get_ImagePath_By_StainId(int prmStainId);
    static std::string Get_ImagePath_By_Shadow_EnvType(int prmEnvType, int prmEnvDetail);
    static std::string Get_ImagePath_By_Shadow_RoadLightType(int prmRoadLightType);
    static std::string Get_ImagePath_By_Shadow_RoadSignType(int prmRoadSignType);
    static std::string Get_ImagePath_By_Shadow_BillBoardKind(int prmBillBoardKind);
    static std::string Get_ImagePath_By_Shadow_WallType(int prmWallType);
    static std::string Get_ImagePath_By_Sprite_EnvType(int prmEnvType, int prmEnvDetail);
    static std::string Get_ImagePath_By_RoadSignText_SignKindId(int prmRoadSignKindId);
    // The billboard face in the player's language, whatever the billboard type.
    static std::string Get_ImagePath_By_BillBoardText_BillBoardTypeId(int prmBillBoardTypeId);

    // ---- Minimap ----
    static std::string Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(int prmRoadTypeId, int prmScale);
    static std::string Get_ImagePath_By_MiniMap_Item_By_WallTypeId(int prmWallTypeId);
    static std::string Get_ImagePath_By_MiniMap_Detault(int prmRaceId);
    static std::string Get_ImagePath_By_MiniMap_Buttons(std::string_view prmFileName);
    static std::string Get_ImagePath_By_MiniMap_Indicator(std::string_view prmFileName);

    // ---- Interface ----
    static std::string Get_ImagePath_By_Helms_Helm(std::string_view prmFileName);
    static std::string Get_ImagePath_By_Back(std::string_view prmFileName);
    static std::string Get_ImagePath_By_FireButton(std::string_view prmFileName);
    static std::string Get_ImagePath_By_UnitInfo_Concept(std::string_view prmFileName);
    static std::string Get_ImagePath_By_Fight(std::string_view prmFileName);
    static std::string Get_ImagePath_By_Race_Circle(int prmRaceId);
    static std::string Get_ImagePath_By_PriceKind(int prmPriceKind);
    static std::string Get_ImagePath_By_Bicon(std::string_view prmDir, std::string_view prmColor,
                                              std::string_view prmFileName,
                                              std::string_view prmVersion);
    static std::string Get_ImagePath_By_UnitValueType(int prmUnitValueType);
};

}  // namespace ih
