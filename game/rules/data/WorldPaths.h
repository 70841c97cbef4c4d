#pragma once
// Resource paths of the world: roads, walls, road furniture, hills, trees, ground stains, their
// shadows and minimap items, and the advisor arrow.

#include <array>
#include <string_view>

#include "game/rules/GameEnums.h"
#include "game/rules/data/PathTable.h"

namespace ih::paths {

inline constexpr KeyPath kRoadMesh[] = {
    {RoadType::ROAD_01, "Meshes/Envs/Roads/Roads/Road_01/Road_01a"},
    {RoadType::ROAD_CENTER_01, "Meshes/Envs/Roads/RoadCenters/RoadCenter_01/RoadCenter_01a"},
    {RoadType::ROAD_CROSSWALK_01, "Meshes/Envs/Roads/CrossWalks/CrossWalk_01/CrossWalk_01a"},
};

inline constexpr KeyPath kWallMesh[] = {
    {WallType::WALL_01, "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_All"},
    {WallType::WALL_CORNER_01, "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a"},
};

inline constexpr KeyPath kRoadLightMesh[] = {
    {RoadLightType::ROADLIGHT_01, "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a"},
};

inline constexpr KeyPath kRoadSignMesh[] = {
    {RoadSignType::ROADSIGN_01, "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a"},
};

inline constexpr KeyPath kBillBoardMesh[] = {
    {BillBoardKind::BILLBOARD_01, "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a"},
};

// By detail number.
inline constexpr KeyPath kHillMesh[] = {
    {1, "Meshes/Envs/Hills/Hill_01/Hill_01a"},
};

// The three tree models (a palm, a pine and a willow) are the game's own, under its own folder;
// they serve as meshes and as templates alike.
inline constexpr KeyPath kTreeModel[] = {
    {1, "IronHive/Trees/Palm"},
    {2, "IronHive/Trees/Pine"},
    {3, "IronHive/Trees/Willow"},
};

inline constexpr std::string_view kAdvisorArrowMesh =
    "Meshes/Advisors/AdvisorArrows/AdvisorArrow_01/AdvisorArrow_01a";

// Ground: 0 is the plain ground, 1..3 the stains.
inline constexpr KeyPath kStainImage[] = {
    {0, "Images/Envs/Ground/Sector/Ground_01a_q70"},
    {1, "Images/Envs/Ground/Sector/Stain_01a_q70"},
    {2, "Images/Envs/Ground/Sector/Stain_02a_q70"},
    {3, "Images/Envs/Ground/Sector/Stain_03a_q70"},
};

// Tree shadows and sprites by detail number; the palm (1) has no sprite.
inline constexpr KeyPath kTreeShadow[] = {
    {1, "Meshes/Envs/Trees/Tree_01/Shadow_Tree_01"},
    {2, "Meshes/Envs/Trees/Tree_02/Shadow_Tree_02"},
    {3, "Meshes/Envs/Trees/Tree_03/Shadow_Tree_03"},
};
inline constexpr KeyPath kTreeSprite[] = {
    {2, "Meshes/Envs/Trees/Tree_02/Sprite_Tree_02"},
    {3, "Meshes/Envs/Trees/Tree_03/Sprite_Tree_03"},
};

inline constexpr KeyPath kRoadLightShadow[] = {
    {RoadLightType::ROADLIGHT_01,
     "Meshes/Envs/Roads/RoadLights/RoadLight_01/RoadLight_01a_Shadow_01"},
};
inline constexpr KeyPath kRoadSignShadow[] = {
    {RoadSignType::ROADSIGN_01, "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSign_01a_Shadow_01"},
};
inline constexpr KeyPath kBillBoardShadow[] = {
    {BillBoardKind::BILLBOARD_01,
     "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoard_01a_Shadow_01"},
};
inline constexpr KeyPath kWallShadow[] = {
    {WallType::WALL_01, "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_Shadow_01"},
    {WallType::WALL_CORNER_01,
     "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_Shadow_01"},
};

// Sign faces; every kind not listed shows the first face.
inline constexpr KeyPath kRoadSignText[] = {
    {RoadSignKind::AHEAD_ONLY, "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01b"},
    {RoadSignKind::MATCH_ENERGY_01, "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02a"},
    {RoadSignKind::MATCH_ENERGY_02, "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_02b"},
};
inline constexpr std::string_view kRoadSignTextDefault =
    "Meshes/Envs/Roads/RoadSigns/RoadSign_01/RoadSignText_01a";

// The billboard face; the language code ("EN", "TR") follows.
inline constexpr std::string_view kBillBoardText =
    "Meshes/Envs/Roads/BillBoards/BillBoard_01/BillBoardTexture_01a_";

// Minimap items of roads; the scale in decimal follows.
inline constexpr KeyPath kRoadMiniMapItem[] = {
    {RoadType::ROAD_01, "Meshes/Envs/Roads/Roads/Road_01/Road_Road_01a_MiniMapItem_x"},
    {RoadType::ROAD_CENTER_01,
     "Meshes/Envs/Roads/RoadCenters/RoadCenter_01/Road_Center_01a_MiniMapItem_x"},
    {RoadType::ROAD_CROSSWALK_01,
     "Meshes/Envs/Roads/CrossWalks/CrossWalk_01/Road_CrossWalk_01a_MiniMapItem_x"},
};

// Minimap items of walls. These two files spell "Minimap" with a lower-case m.
inline constexpr KeyPath kWallMiniMapItem[] = {
    {WallType::WALL_01, "Meshes/Envs/Walls/Walls/Wall_01/Wall_01a_MinimapItem_x05"},
    {WallType::WALL_CORNER_01,
     "Meshes/Envs/Walls/WallCorners/WallCorner_01/WallCorner_01a_MinimapItem"},
};

static_assert(hasUniqueKeys(kRoadMesh));
static_assert(hasUniqueKeys(kWallMesh));
static_assert(hasUniqueKeys(kRoadLightMesh));
static_assert(hasUniqueKeys(kRoadSignMesh));
static_assert(hasUniqueKeys(kBillBoardMesh));
static_assert(hasUniqueKeys(kHillMesh));
static_assert(hasUniqueKeys(kTreeModel));
static_assert(hasUniqueKeys(kStainImage));
static_assert(hasUniqueKeys(kTreeShadow));
static_assert(hasUniqueKeys(kTreeSprite));
static_assert(hasUniqueKeys(kRoadLightShadow));
static_assert(hasUniqueKeys(kRoadSignShadow));
static_assert(hasUniqueKeys(kBillBoardShadow));
static_assert(hasUniqueKeys(kWallShadow));
static_assert(hasUniqueKeys(kRoadSignText));
static_assert(hasUniqueKeys(kRoadMiniMapItem));
static_assert(hasUniqueKeys(kWallMiniMapItem));

}  // namespace ih::paths
