/*
 * Pins the exact paths that the image, mesh, template and sound catalogues give for game values.
 * Paths have no file ending, and a value without an asset gives an empty string, which callers
 * must be ready for; road sign faces and race textures fall back to a default instead. The texts
 * are compared whole because many names break the pattern of their neighbours, so they cannot be
 * rebuilt from a rule. Most lookups need their arguments alone, but the billboard and car service
 * faces also read the language of AppCore::theUser, which the LanguagePaths fixture sets.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/rules/Lib_MeshPaths.h"
#include "game/rules/Lib_SoundPath.h"
#include "game/rules/Lib_TemplatePaths.h"
#include "game/rules/MaterialRaceItem.h"
#include "tests/game_test.h"

namespace ih {
namespace {

using U = UnitKindDetail;
using Img = Lib_ImagePaths;
using Mesh = Lib_MeshPaths;
using Tpl = Lib_TemplatePaths;
constexpr int P70 = LowPolyLevel::POLY70;

// Base paths to which the tests append suffixes. They are std::string so that + works with a
// literal.
const std::string kHive = "Meshes/Units/Units/Buildings/Hives/Hive_01/Hive_01a";
const std::string kCar = "Meshes/Units/Units/Vehicles/Cars/Car_01/Car_01a";

TEST(UnitPaths, MeshesOnlyForListedModelsAtTheTopLevel) {
    EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(U::CAR_01, P70), kCar);
    // Lower levels do not fall back to the POLY70 mesh; they give an empty path.
    EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(U::CAR_01, LowPolyLevel::POLY40), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(U::CAR_01, LowPolyLevel::POLY10), "");
    // TANK_01, DRONE_02, ENERGY_02 and CENTER_01 are real enum values, yet they answer just like
    // NONE and the unknown 999. Being in the enum does not mean having a mesh.
    for (int model : {U::TANK_01, U::DRONE_02, U::ENERGY_02, U::CENTER_01, U::NONE, 999})
        EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(model, P70), "") << model;
    EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(U::LAUNCHER_03, P70),
              "Meshes/Units/Units/Vehicles/Launchers/Launcher_03/Launcher_03a");
    EXPECT_EQ(Mesh::Get_MeshPath_By_UnitKindDetail(U::GIFTUNIT_01, P70),
              "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_01a");
}

TEST(UnitPaths, IconsAndMinimapItemsFollowTheBasePath) {
    // The race is accepted but makes no difference to this icon, unlike the minimap items below,
    // where it becomes part of the name.
    EXPECT_EQ(Img::Get_ImagePath_By_Unit_Icon_01(U::CAR_01, 1), kCar + "_Icon_01");
    EXPECT_EQ(Img::Get_ImagePath_By_Unit_Icon_01(U::CAR_01, 2), kCar + "_Icon_01");
    // The gift unit has a mesh and a minimap item but no icon, so one path being present says
    // nothing about the others.
    EXPECT_EQ(Img::Get_ImagePath_By_Unit_Icon_01(U::GIFTUNIT_01, 2), "");
    EXPECT_EQ(Img::Get_ImagePath_By_Unit_Icon_01(U::TANK_01, 2), "");

    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item(U::HIVE_01, 1, ""),
              "Meshes/Units/Units/Buildings/Hives/Hive_01/Hive_01a_MiniMapItem_Race_01");
    // The suffix goes last, after the race number.
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item(U::HIVE_01, 2, "_Off"),
              kHive + "_MiniMapItem_Race_02_Off");
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item(U::GIFTUNIT_01, 2, ""),
              "Meshes/Units/Units/GiftUnits/GiftUnit_01/GiftUnit_01a_MiniMapItem_Race_02");
    // An unlisted model gives an empty path, not a bare "_MiniMapItem_Race_01" without a base.
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item(U::DRONE_02, 1, ""), "");
}

TEST(UnitPaths, Shadows) {
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_UnitKindDetail(U::CAR_01), kCar + "_Shadow_Body");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_UnitKindDetail(U::LAUNCHER_04),
              "Meshes/Units/Units/Vehicles/Launchers/Launcher_04/Launcher_04a_Shadow_Body");
    // The car service ends in "_Shadow_01" where the vehicles above end in "_Shadow_Body".
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_UnitKindDetail(U::CARSERVICE_01),
              "Meshes/Units/Units/Buildings/CarServices/CarService_01/CarService_01a_Shadow_01");
    // LAUNCHER_01 and LAUNCHER_05 have no body shadow but do have a turret shadow, checked below;
    // LAUNCHER_03 has neither.
    for (int model : {U::LAUNCHER_01, U::LAUNCHER_03, U::LAUNCHER_05, U::HIVE_01, U::PORTAL_01,
                      U::ENERGY_01, U::TANK_01})
        EXPECT_EQ(Img::Get_ImagePath_By_Shadow_UnitKindDetail(model), "") << model;

    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Propeller(U::DRONE_03, 0),
              "Meshes/Units/Units/Vehicles/Drones/Drone_03/Drone_03a_Shadow_01_Propeller");
    // DRONE_03 has a single propeller shadow, at index 0; a higher index gives an empty path
    // rather than the same picture again.
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Propeller(U::DRONE_03, 1), "");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Propeller(U::DRONE_01, 0), "");

    // LAUNCHER_01's turret shadow is spelt "Launcher01_a", not after its base path.
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Turret(U::LAUNCHER_01, 0),
              "Meshes/Units/Units/Vehicles/Launchers/Launcher_01/Launcher01_a_Shadow_Turret");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Turret(U::LAUNCHER_05, 0),
              "Meshes/Units/Units/Vehicles/Launchers/Launcher_05/Launcher_05a_Shadow_Turret");
    // Index 1 is past the turret shadows, so the answer is empty.
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Turret(U::LAUNCHER_02, 1), "");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_Turret(U::LAUNCHER_03, 0), "");
}

// Gives the language tests a current player. GoogleTest builds a new fixture for each test, so
// each one starts with its own User and a language set in one does not reach the next.
class LanguagePaths : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set after the base set-up, so the pointer stands whatever that does. The catalogue reads
        // the language through it, which is why the tests can simply change user between calls.
        AppCore::theUser = &user;
    }
    // A member rather than a local of SetUp, so that it is still alive when the test body reads it
    // through the pointer.
    User user{2};
};

TEST_F(LanguagePaths, BillboardAndCarServiceFacesInThePlayersLanguage) {
    user.LangTypeId = LangType::TURKISH;
    EXPECT_EQ(Img::Get_ImagePath_By_BillBoardText_BillBoardTypeId(BillBoardType::HIVE_GAME_01),
              "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_TR");
    EXPECT_EQ(
        Img::Get_ImagePath_By_CarService_Texture(),
        "Meshes/Units/Units/Buildings/CarServices/CarService_01/CarService_01a_Texture_01_TR");
    // The same pointer stays in place; the next lookup must see the new language, so the path
    // cannot be remembered from an earlier call.
    user.LangTypeId = LangType::ENGLISH;
    EXPECT_EQ(Img::Get_ImagePath_By_BillBoardText_BillBoardTypeId(BillBoardType::ENERGY_GAME_01),
              "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_EN");
}

TEST(AmmoPaths, TemplatesFollowTheKindsLastDigit) {
    for (int i = 1; i <= 5; ++i) {
        // Stepping from the first kind relies on the five values of each family being consecutive:
        // i = 3 asks for LASER_01 + 2 and expects "goAmmo_Laser_03".
        EXPECT_EQ(Tpl::Get_TemplatePath_By_AmmoKind(AmmoKind::LASER_01 + i - 1),
                  "Prefabs/Units/Ammos/Lasers/goAmmo_Laser_0" + std::to_string(i));
        EXPECT_EQ(Tpl::Get_TemplatePath_By_AmmoKind(AmmoKind::MISSILE_01 + i - 1),
                  "Prefabs/Units/Ammos/Missiles/goAmmo_Missile_0" + std::to_string(i));
    }
    EXPECT_EQ(Tpl::Get_TemplatePath_By_AmmoKind(AmmoKind::NONE), "");
    // 206 ends in 6, outside the digits 1 to 5, and must not produce a made-up "_06" path.
    EXPECT_EQ(Tpl::Get_TemplatePath_By_AmmoKind(206), "");
}

TEST(AmmoPaths, IconsAndFireButtons) {
    // The laser icon has a name of its own and does not follow the "_Icon_01" ending of the
    // missile below.
    EXPECT_EQ(Img::Get_ImagePath_By_Ammo_Icon_01(AmmoKind::LASER_01),
              "Meshes/Units/Ammos/Lasers/Laser_01/Laser01_05_Blue");
    EXPECT_EQ(Img::Get_ImagePath_By_Ammo_Icon_01(AmmoKind::MISSILE_05),
              "Meshes/Units/Ammos/Missiles/Missile_05/Missile_05a_Icon_01");
    EXPECT_EQ(Img::Get_ImagePath_By_Ammo_Icon_01(AmmoKind::MISSILE_03), "");
    EXPECT_EQ(Img::Get_ImagePath_By_Ammo_Icon_01(AmmoKind::LASER_02), "");
    // The number in the button's name is not the kind's digit: MISSILE_02 uses icon 03.
    EXPECT_EQ(Img::Get_ImagePath_By_FireButton_AmmoKind(AmmoKind::MISSILE_02),
              "Images/Ui/PlayerConsole/FireButtonIcons/FireButton_Icon_03");
    EXPECT_EQ(Img::Get_ImagePath_By_FireButton_AmmoKind(AmmoKind::MISSILE_04), "");
}

TEST(SoundPaths, ListedSoundsAndTheSilentMissile) {
    // A listed sound type may be silent: its path is empty, the same answer as for NONE, so a
    // player of sounds cannot tell the two apart by path.
    EXPECT_EQ(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(SoundType::AMMO_MISSILE_04), "");
    EXPECT_EQ(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(SoundType::NONE), "");
    EXPECT_EQ(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(SoundType::EXPLOSION_EXPLOSION_01),
              "Externals/Sounds/Explosion/Explosion_01b");
    EXPECT_EQ(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(SoundType::ENGINE_ENGINE_03),
              "Externals/Sounds/Engine/Engine_3");
    // The laser sounds are filed under the Missile folder; the folder does not follow the type's
    // name.
    EXPECT_EQ(Lib_SoundPath::Get_SoundPath_By_SoundTypeId(SoundType::AMMO_LASER_02),
              "Externals/Sounds/Missile/Laser_02");
}

TEST(EffectAndTreePaths, OurOwnModelsHaveDistinctPathsInOurFolder) {
    // The flame thrower stays under Prefabs, so it is checked apart from the four explosion
    // effects below.
    EXPECT_EQ(Tpl::Get_TemplatePath_By_EffectType(EffectType::FlameThrower_01),
              "Prefabs/Effects/FlameThrowers/goFlameThrower_01");
    EXPECT_EQ(Tpl::Get_TemplatePath_By_EffectType(EffectType::NONE), "");
    std::set<std::string> effects;
    for (int e : {EffectType::Explosion_Standard, EffectType::Explosion_SmokeSmall,
                  EffectType::Explosion_SmokeGroundSmall, EffectType::Explosion_Nuke}) {
        const std::string p = Tpl::Get_TemplatePath_By_EffectType(e);
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix; any other text gives npos.
        EXPECT_EQ(p.rfind("IronHive/Effects/", 0), 0u) << e;
        effects.insert(p);
    }
    // Four effects must leave four entries. Two that shared a path would fold into one and give 3.
    EXPECT_EQ(effects.size(), 4u);

    std::set<std::string> trees;
    for (int detail = 1; detail <= 3; ++detail) {
        const std::string mesh = Mesh::Get_MeshPath_By_EnvType(EnvType::TREE, detail, P70);
        EXPECT_EQ(mesh.rfind("IronHive/Trees/", 0), 0u) << detail;
        // Trees have no template of their own: the template path is the mesh path at POLY70, and
        // changing one without the other fails here.
        EXPECT_EQ(Tpl::Get_TemplatePath_By_EnvType(EnvType::TREE, detail), mesh);
        EXPECT_EQ(Mesh::Get_MeshPath_By_EnvType(EnvType::TREE, detail, LowPolyLevel::POLY40), "");
        trees.insert(mesh);
    }
    EXPECT_EQ(trees.size(), 3u);
    // Details run from 1 to 3; 4 gives an empty path instead of the last tree.
    EXPECT_EQ(Mesh::Get_MeshPath_By_EnvType(EnvType::TREE, 4, P70), "");
    // HILL 1 has a mesh, checked in the next test, but no template.
    EXPECT_EQ(Tpl::Get_TemplatePath_By_EnvType(EnvType::HILL, 1), "");
}

TEST(WorldPaths, MeshesAndLevels) {
    EXPECT_EQ(Mesh::Get_MeshPath_By_EnvType(EnvType::HILL, 1, P70),
              "Meshes/Envs/Hills/Hill_01/Hill_01a");
    // One hill model exists, so detail 2 is empty and does not fall back to the first.
    EXPECT_EQ(Mesh::Get_MeshPath_By_EnvType(EnvType::HILL, 2, P70), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_EnvType(EnvType::ROCK, 1, P70), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_RoadType(RoadType::ROAD_CROSSWALK_01),
              "Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a");
    EXPECT_EQ(Mesh::Get_MeshPath_By_RoadType(RoadType::NONE), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_WallTypeId(WallType::WALL_01),
              "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All");
    EXPECT_EQ(Mesh::Get_MeshPath_By_RoadLightType(RoadLightType::ROADLIGHT_01, P70),
              "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a");
    // Levels are plain ints, so a bare number works as well; no mesh is given for the road light
    // at 10 or the road sign at 40.
    EXPECT_EQ(Mesh::Get_MeshPath_By_RoadLightType(RoadLightType::ROADLIGHT_01, 10), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_RoadSignType(RoadSignType::ROADSIGN_01, 40), "");
    EXPECT_EQ(Mesh::Get_MeshPath_By_BillBoard(BillBoardKind::BILLBOARD_01, P70),
              "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a");
    EXPECT_EQ(Mesh::Get_MeshPath_By_AdvisorArrow(),
              "Meshes/Advisors/AdvisorArrows/AdvisorArrow_01/AdvisorArrow_01a");
}

TEST(WorldPaths, GroundShadowsSpritesAndFaces) {
    // Stain 0 is named "Ground", the others "Stain" with their number in two digits. Ids outside 0
    // to 3, negative ones included, give an empty path.
    EXPECT_EQ(Img::Get_ImagePath_By_StainId(0), "Images/Envs/Ground/Sector/Ground_01a_q70");
    EXPECT_EQ(Img::Get_ImagePath_By_StainId(3), "Images/Envs/Ground/Sector/Stain_03a_q70");
    EXPECT_EQ(Img::Get_ImagePath_By_StainId(4), "");
    EXPECT_EQ(Img::Get_ImagePath_By_StainId(-1), "");

    // The shadow and the sprite lie under Meshes/Envs/Trees, while the tree's mesh is under
    // IronHive/Trees, so neither can be derived from the mesh path.
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_EnvType(EnvType::TREE, 2),
              "Meshes/Envs/Trees/Tree_02/Shadow_Tree_02");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_EnvType(EnvType::HILL, 1), "");
    // Tree 1 has no sprite although tree 3 does; a caller drawing sprites has to handle the empty
    // path.
    EXPECT_EQ(Img::Get_ImagePath_By_Sprite_EnvType(EnvType::TREE, 1), "");
    EXPECT_EQ(Img::Get_ImagePath_By_Sprite_EnvType(EnvType::TREE, 3),
              "Meshes/Envs/Trees/Tree_03/Sprite_Tree_03");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_WallType(WallType::WALL_CORNER_01),
              "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_Shadow_01");
    EXPECT_EQ(Img::Get_ImagePath_By_Shadow_BillBoardKind(BillBoardKind::NONE), "");

    EXPECT_EQ(Img::Get_ImagePath_By_RoadSignText_SignKindId(RoadSignKind::AHEAD_ONLY),
              "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b");
    EXPECT_EQ(Img::Get_ImagePath_By_RoadSignText_SignKindId(RoadSignKind::MATCH_ENERGY_02),
              "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02b");
    // The face lookup does not answer with an empty path for an unknown kind: STOP, NONE and 12345
    // all show the "01a" face.
    for (int kind : {RoadSignKind::STOP, RoadSignKind::NONE, 12345})
        EXPECT_EQ(Img::Get_ImagePath_By_RoadSignText_SignKindId(kind),
                  "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01a")
            << kind;
}

TEST(MiniMapPaths, RoadsWallsAndDefaults) {
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(RoadType::ROAD_01, 2),
              "Meshes/Envs/Roads/Roads/Road_01/Road_Road_01a_MiniMapItem_x2");
    // The scale is written without padding, "_x10" for 10, and the file name starts with
    // "Road_Center", not with the name of its folder.
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(RoadType::ROAD_CENTER_01, 10),
              "Meshes/Envs/Roads/RoadCenters/RoadCenter_01/Road_Center_01a_MiniMapItem_x10");
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(RoadType::NONE, 2), "");
    // These two files spell "Minimap" with a lower-case m.
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item_By_WallTypeId(WallType::WALL_01),
              "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_MinimapItem_x05");
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Item_By_WallTypeId(WallType::WALL_CORNER_01),
              "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_MinimapItem");
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Detault(1),
              "Images/Ui/MiniMap/Icons/Default_MiniMapItem_Race_01");
    // The caller's name is appended to a fixed folder, so it must be given without a file ending,
    // as the other paths are.
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Buttons("Btn_Close"),
              "Images/Ui/MiniMap/Buttons/Btn_Close");
    EXPECT_EQ(Img::Get_ImagePath_By_MiniMap_Indicator("Ind_A"),
              "Images/Ui/MiniMap/Indicators/Indicator_01/Ind_A");
}

TEST(InterfacePaths, FoldersIconsAndBicons) {
    EXPECT_EQ(Img::Get_ImagePath_By_Helms_Helm("Helm_01"), "Images/Ui/Helms/Helm/Helm_01");
    EXPECT_EQ(Img::Get_ImagePath_By_Back("Back_03a"), "Images/Ui/Backs/Back_03a");
    EXPECT_EQ(Img::Get_ImagePath_By_FireButton("F"), "Images/Ui/PlayerConsole/FireButton/F");
    EXPECT_EQ(Img::Get_ImagePath_By_UnitInfo_Concept("C"), "Images/Ui/UnitInfo/Concept/C");
    EXPECT_EQ(Img::Get_ImagePath_By_Fight("Win"), "Images/Ui/Fight/Win");
    EXPECT_EQ(Img::Get_ImagePath_By_Race_Circle(2), "Images/Ui/Races/Circles/Race_Circle_Race02");
    EXPECT_EQ(Img::Get_ImagePath_By_PriceKind(PriceKind::Area_So02),
              "Images/Ui/PriceIcons/Icons/PriceIcon_02");
    // Lobby amounts have no icon, so the answer is the same as for None.
    EXPECT_EQ(Img::Get_ImagePath_By_PriceKind(PriceKind::Lobby_So01), "");
    EXPECT_EQ(Img::Get_ImagePath_By_PriceKind(PriceKind::None), "");
    // Names do not match across the two sides: HEALTH uses the maintenance picture and HEALTHMAX
    // the shield.
    EXPECT_EQ(Img::Get_ImagePath_By_UnitValueType(UnitValueType::HEALTH),
              "Images/Ui/Bicons/Maintenance/bicon_green_maintenance_01");
    EXPECT_EQ(Img::Get_ImagePath_By_UnitValueType(UnitValueType::HEALTHMAX),
              "Images/Ui/Bicons/Shield/bicon_orange_shield_01");
    EXPECT_EQ(Img::Get_ImagePath_By_UnitValueType(UnitValueType::NONE), "");
}

TEST(GeneralPaths, TemplatesAndRaceTextures) {
    EXPECT_EQ(Tpl::Get_TemplatePath_By_General_Empty(), "Prefabs/General/goEmpty");
    EXPECT_EQ(Tpl::Get_TemplatePath_By_General_EmptyQuad(), "Prefabs/General/qdEmpty");
    EXPECT_EQ(Tpl::Get_TemplatePath_By_General_Cube1(), "Prefabs/General/cbCube1");

    const MaterialRaceItem item("a/Race_01", "a/Race_02");
    EXPECT_EQ(item.Get_Path_By_RaceId(2), "a/Race_02");
    // Race 2 alone selects the second path. Any other number here, 0 and negatives included, gets
    // the first, so a bad race shows race 1's texture and not an empty path.
    for (int race : {1, 0, 3, -2}) EXPECT_EQ(item.Get_Path_By_RaceId(race), "a/Race_01") << race;
}

}  // namespace
}  // namespace ih
