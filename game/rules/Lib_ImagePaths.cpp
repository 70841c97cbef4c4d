/*
 * Builds the resource paths of the game's pictures from constant tables, keyed by the numbers of
 * GameEnums. Unit pictures join the model's base path and a suffix, world and ammunition pictures
 * come whole from a key table, and interface pictures append a file name or a race number to a
 * fixed prefix. An empty string means that there is no picture, so the methods that append
 * something test for it first. Each call returns its own string, and no path is cached here.
 */
#include "game/rules/Lib_ImagePaths.h"

#include "game/rules/GameEnums.h"
#include "game/rules/Lib_Tools.h"
#include "game/rules/data/AmmoEffectSoundPaths.h"
#include "game/rules/data/InterfacePaths.h"
#include "game/rules/data/UnitModelTable.h"
#include "game/rules/data/UnitPaths.h"
#include "game/rules/data/WorldPaths.h"

namespace ih {

namespace {

// Taking the array by reference lets N be deduced, so a table can grow without a count to update.
// An empty view from paths::find becomes an empty string.
template <size_t N>
std::string lookup(const paths::KeyPath (&table)[N], int key) {
    return std::string(paths::find(table, key));
}

// Reserving the full length first lets both appends run without a further allocation. Nothing is
// put between the parts, so a separator has to come from one of them.
std::string join(std::string_view a, std::string_view b) {
    std::string s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

// Base path + suffix, or empty for a model without resources.
std::string unitPath(int prmUnitKindDetail, std::string_view suffix) {
    const std::string_view base = models::unitModel(prmUnitKindDetail).base;
    return base.empty() ? std::string() : join(base, suffix);
}

}  // namespace

// A model can have a base path and still no icon, so the flag is asked first; unitPath alone would
// return a path for it.
std::string Lib_ImagePaths::Get_ImagePath_By_Unit_Icon_01(int prmUnitKindDetail, int) {
    if (!models::unitModel(prmUnitKindDetail).hasIcon) return {};
    return unitPath(prmUnitKindDetail, paths::kSuffixIcon);
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item(int prmUnitkindDetail, int prmRaceId,
                                                          std::string_view prmPosFixText) {
    // Without the test for empty, a model without resources would give race 2 the path "2" plus
    // the postfix, which callers could not tell from a real one.
    std::string s = unitPath(prmUnitkindDetail, paths::kSuffixMiniMapItemRace);
    if (s.empty()) return s;
    return s.append(std::to_string(prmRaceId)).append(prmPosFixText);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_UnitKindDetail(int prmUnitKindDetail) {
    // An empty suffix must not reach unitPath, which would return the bare base path as if it were
    // a shadow.
    const std::string_view suffix = models::unitModel(prmUnitKindDetail).bodyShadow;
    return suffix.empty() ? std::string() : unitPath(prmUnitKindDetail, suffix);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_Propeller(int prmUnitkindDetail,
                                                              int prmPropellerIndex) {
    // Only the first propeller has a shadow. Its path is stored whole in the model's row, so the
    // base path is not put in front.
    if (prmPropellerIndex != 0) return {};
    return std::string(models::unitModel(prmUnitkindDetail).propellerShadow);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_Turret(int prmUnitkindDetail,
                                                           int prmTurretIndex) {
    // As with propellers, index 0 alone has a shadow and the stored path is complete.
    if (prmTurretIndex != 0) return {};
    return std::string(models::unitModel(prmUnitkindDetail).turretShadow);
}

// The language code is asked for on each call, so a path kept by the caller does not follow a
// later change of language.
std::string Lib_ImagePaths::Get_ImagePath_By_CarService_Texture() {
    return join(paths::kCarServiceTexture, Lib_Tools::getLangTextCode());
}

std::string Lib_ImagePaths::Get_ImagePath_By_GiftUnit_Face(int prmGiftVal_Health,
                                                           int prmGiftAmmo_AmmoKind) {
    // Health decides first: a gift with health 50 and MISSILE_04 shows the health face. With
    // health 0, MISSILE_04 has a face of its own, and any other kind, NONE included, shows the
    // general ammunition face.
    if (prmGiftVal_Health > 0) return std::string(paths::kGiftFaceHealth);
    if (prmGiftAmmo_AmmoKind == AmmoKind::MISSILE_04) return std::string(paths::kGiftFaceMissile04);
    return std::string(paths::kGiftFaceAmmo);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Ammo_Icon_01(int prmAmmoKind) {
    return lookup(paths::kAmmoIcon, prmAmmoKind);
}

std::string Lib_ImagePaths::Get_ImagePath_By_FireButton_AmmoKind(int prmAmmoKindId) {
    return lookup(paths::kFireButtonIcon, prmAmmoKindId);
}

std::string Lib_ImagePaths::Get_ImagePath_By_StainId(int prmStainId) {
    return lookup(paths::kStainImage, prmStainId);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_EnvType(int prmEnvType, int prmEnvDetail) {
    // The table is keyed by the detail number alone, so without this test a rock whose detail
    // equals a tree's would get the tree's shadow.
    if (prmEnvType != EnvType::TREE) return {};
    return lookup(paths::kTreeShadow, prmEnvDetail);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadLightType(int prmRoadLightType) {
    return lookup(paths::kRoadLightShadow, prmRoadLightType);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_RoadSignType(int prmRoadSignType) {
    return lookup(paths::kRoadSignShadow, prmRoadSignType);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_BillBoardKind(int prmBillBoardKind) {
    return lookup(paths::kBillBoardShadow, prmBillBoardKind);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Shadow_WallType(int prmWallType) {
    return lookup(paths::kWallShadow, prmWallType);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Sprite_EnvType(int prmEnvType, int prmEnvDetail) {
    // The same guard as for the shadow: the detail number says nothing about the type it belongs
    // to.
    if (prmEnvType != EnvType::TREE) return {};
    return lookup(paths::kTreeSprite, prmEnvDetail);
}

std::string Lib_ImagePaths::Get_ImagePath_By_RoadSignText_SignKindId(int prmRoadSignKindId) {
    const std::string_view p = paths::find(paths::kRoadSignText, prmRoadSignKindId);
    // A sign kind without a picture gets the default one, where other table lookups here return an
    // empty path.
    return std::string(p.empty() ? paths::kRoadSignTextDefault : p);
}

// The text picture depends on the language alone, so every billboard type gives the same path.
std::string Lib_ImagePaths::Get_ImagePath_By_BillBoardText_BillBoardTypeId(int) {
    return join(paths::kBillBoardText, Lib_Tools::getLangTextCode());
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(int prmRoadTypeId,
                                                                        int prmScale) {
    std::string s = lookup(paths::kRoadMiniMapItem, prmRoadTypeId);
    // An unlisted road type has to stay empty; appending the scale would turn it into a path such
    // as "2".
    if (s.empty()) return s;
    return s.append(std::to_string(prmScale));
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_WallTypeId(int prmWallTypeId) {
    return lookup(paths::kWallMiniMapItem, prmWallTypeId);
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Detault(int prmRaceId) {
    // The temporary from std::to_string lives until the end of this statement, and join has copied
    // it by then.
    return join(paths::kMiniMapDefaultRace, std::to_string(prmRaceId));
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Buttons(std::string_view prmFileName) {
    // The name is appended as it stands, with no check that such a picture exists; the prefix
    // methods below work alike.
    return join(paths::kMiniMapButtons, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_MiniMap_Indicator(std::string_view prmFileName) {
    return join(paths::kMiniMapIndicator, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Helms_Helm(std::string_view prmFileName) {
    return join(paths::kHelmsHelm, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Back(std::string_view prmFileName) {
    return join(paths::kBack, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_FireButton(std::string_view prmFileName) {
    return join(paths::kFireButton, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_UnitInfo_Concept(std::string_view prmFileName) {
    return join(paths::kUnitInfoConcept, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Fight(std::string_view prmFileName) {
    return join(paths::kFight, prmFileName);
}

std::string Lib_ImagePaths::Get_ImagePath_By_Race_Circle(int prmRaceId) {
    return join(paths::kRaceCircle, std::to_string(prmRaceId));
}

std::string Lib_ImagePaths::Get_ImagePath_By_PriceKind(int prmPriceKind) {
    return lookup(paths::kPriceKindIcon, prmPriceKind);
}

// Directory "a", colour "red", file name "x" and version "1" give kBicons followed by
// "a/bicon_red_x_1". The underscores are fixed, so an empty part leaves two of them in a row and
// not a shorter name.
std::string Lib_ImagePaths::Get_ImagePath_By_Bicon(std::string_view prmDir,
                                                   std::string_view prmColor,
                                                   std::string_view prmFileName,
                                                   std::string_view prmVersion) {
    std::string s(paths::kBicons);
    s.append(prmDir).append("/bicon_").append(prmColor).append("_");
    s.append(prmFileName).append("_").append(prmVersion);
    return s;
}

// Each row holds the four parts of a bicon name, so the naming pattern stays in
// Get_ImagePath_By_Bicon alone. A value type without a row, such as NONE if the table has none for
// it, gives an empty path.
std::string Lib_ImagePaths::Get_ImagePath_By_UnitValueType(int prmUnitValueType) {
    for (const auto& r : paths::kUnitValueBicon)
        if (r.unitValueType == prmUnitValueType)
            return Get_ImagePath_By_Bicon(r.dir, r.color, r.fileName, r.version);
    return {};
}

}  // namespace ih
