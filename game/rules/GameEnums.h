/*
 * Named int constants that give the rest of the game one vocabulary for units, weapons, fights,
 * events, the market, the world and the interface. The structs only scope the names: a value is a
 * plain int once it is passed on, so the compiler accepts a constant of one group where another is
 * meant, and the same number recurs with different meanings across groups. Groups with a none
 * entry give it 0, so a zeroed field reads as unset there; in the groups without one, except
 * LangType, 0 matches no constant.
 */
#pragma once
// The game's numeric vocabulary. Every value is stored in saves, written into district content
// and used as a table key, so values are fixed: groups leave gaps and nothing is renumbered.
// Each group is a class of named int constants; values travel as plain ints.

namespace ih {

// ---- Units ----

struct UnitType {
    static constexpr int NONE = 0;
    static constexpr int VEHICLE = 1;
    static constexpr int BUILDING = 2;
    static constexpr int GIFTUNIT = 3;
};

// A finer split than UnitType with its own numbering: GIFTUNIT is 50 here but 3 there, and 2 means
// LAUNCHER here but BUILDING there, so the two must not be compared with each other.
struct UnitKind {
    static constexpr int NONE = 0;
    static constexpr int DRONE = 1;
    static constexpr int LAUNCHER = 2;
    static constexpr int CAR = 3;
    static constexpr int TANK = 4;
    static constexpr int ENERGY = 5;
    static constexpr int CENTER = 6;
    static constexpr int CARSERVICE = 7;
    static constexpr int HIVE = 8;
    static constexpr int PORTAL = 9;
    static constexpr int GIFTUNIT = 50;
};

// Every unit model, by the name and value of its row in data/UnitKindDetails.def.
struct UnitKindDetail {
    // Written by hand as the value for no model; a table row that was also named NONE would not
    // compile.
    static constexpr int NONE = 0;
// The macro uses the first two columns of a row and swallows the others through the ellipsis, so a
// further column at the end of the rows leaves this struct unchanged. A repeated name stops the
// build, but a repeated value compiles silently and would make two models share one key.
#define IH_UNIT_MODEL(NAME, value, ...) static constexpr int NAME = value;
#include "game/rules/data/UnitKindDetails.def"
};

struct UnitValueType {
    static constexpr int NONE = 0;
    static constexpr int HEALTH = 11;
    static constexpr int HEALTHMAX = 12;
};

// The number in each name is the value itself, so levels compare in the order of their numbers.
struct LowPolyLevel {
    static constexpr int NONE = 0;
    static constexpr int POLY10 = 10;
    static constexpr int POLY40 = 40;
    static constexpr int POLY70 = 70;
};

struct TurnAxis {
    static constexpr int NONE = 0;
    static constexpr int HORZ = 1;
    static constexpr int VERT = 2;
};

// Odd values are the left side and even ones the right; 1 and 2 are the front, 3 and 4 the rear.
struct WheelSideType {
    static constexpr int NONE = 0;
    static constexpr int FRONT_LEFT = 1;
    static constexpr int FRONT_RIGHT = 2;
    static constexpr int REAR_LEFT = 3;
    static constexpr int REAR_RIGHT = 4;
};

// ---- Weapons and effects ----

struct GunType {
    static constexpr int NONE = 0;
    static constexpr int DIRECT = 1;
    static constexpr int HOWITZER = 2;
};

struct AmmoType {
    static constexpr int NONE = 0;
    static constexpr int BULLET = 1;
    static constexpr int LASER = 2;
    static constexpr int MISSILE = 3;
};

// The hundreds repeat the AmmoType and the rest is the number in the name: MISSILE_04 is 3 * 100 +
// 4 = 304, and 304 / 100 gives back AmmoType::MISSILE. BULLET has no kind in this group.
struct AmmoKind {
    static constexpr int NONE = 0;
    static constexpr int LASER_01 = 201;
    static constexpr int LASER_02 = 202;
    static constexpr int LASER_03 = 203;
    static constexpr int LASER_04 = 204;
    static constexpr int LASER_05 = 205;
    static constexpr int MISSILE_01 = 301;
    static constexpr int MISSILE_02 = 302;
    static constexpr int MISSILE_03 = 303;
    static constexpr int MISSILE_04 = 304;
    static constexpr int MISSILE_05 = 305;
};

// The numbers overlap those of AmmoKind: 201 is Explosion_Standard here and LASER_01 there, so an
// effect and an ammunition kind need separate fields.
struct EffectType {
    static constexpr int NONE = 0;
    static constexpr int Explosion_Standard = 201;
    static constexpr int Explosion_SmokeSmall = 209;
    static constexpr int Explosion_SmokeGroundSmall = 213;
    static constexpr int Explosion_Nuke = 214;
    static constexpr int FlameThrower_01 = 311;
};

// Three laser and four missile sounds face five kinds of each in AmmoKind, so a suffix can't
// simply be carried over: LASER_04 and MISSILE_05 have no sound of the same number.
struct SoundType {
    static constexpr int NONE = 0;
    static constexpr int AMMO_LASER_01 = 101;
    static constexpr int AMMO_LASER_02 = 102;
    static constexpr int AMMO_LASER_03 = 103;
    static constexpr int AMMO_MISSILE_01 = 121;
    static constexpr int AMMO_MISSILE_02 = 122;
    static constexpr int AMMO_MISSILE_03 = 123;
    static constexpr int AMMO_MISSILE_04 = 124;
    static constexpr int EXPLOSION_EXPLOSION_01 = 301;
    static constexpr int ENGINE_ENGINE_01 = 901;
    static constexpr int ENGINE_ENGINE_02 = 902;
    static constexpr int ENGINE_ENGINE_03 = 903;
};

// ---- Targeting and command ----

struct TargetType {
    static constexpr int NONE = 0;
    static constexpr int POS = 1;
    static constexpr int OBJECT = 2;
};

struct TargetSourceKind {
    static constexpr int NONE = 0;
    static constexpr int RACE = 1;
    static constexpr int MISSION = 2;
    static constexpr int REGIMENT = 3;
    static constexpr int VEHICLE = 4;
};

// There is no entry for 0, so a field of this group needs an explicit start value to be one of the
// two.
struct CommandBehaviourType {
    static constexpr int DEFENSIVE = 1;
    static constexpr int OFFENSIVE = 2;
};

// Codes for Race::GetColor; a number without a colour gives (0, 0, 0, 0) there, which has zero
// alpha, and not an error.
struct ColorRaceCode {
    static constexpr int RACE_LABEL_1 = 11;
    static constexpr int REALM_GRID = 51;
};

struct MissionLineType {
    static constexpr int HIVE = 31;
    static constexpr int DEFEND_UNIT = 32;
    static constexpr int GATHER_AND_ATTACK = 51;
};

struct MissionPointType {
    static constexpr int CREATE = 11;
};

struct AdvisorType {
    static constexpr int NONE = 0;
    static constexpr int HIVE_01 = 11;
    // Points at the nearest enemy unit that decides the fight.
    static constexpr int GOAL_01 = 21;
};

// ---- Fight and area ----

struct SceneType {
    static constexpr int NONE = 0;
    static constexpr int MAIN = 1;
    static constexpr int LOBBY = 2;
    static constexpr int FIELD = 3;
    static constexpr int AREA = 4;
};

struct AreaEnterType {
    static constexpr int AUDIENCE = 11;
    static constexpr int FIGHT = 21;
};

struct FightType {
    static constexpr int NONE = 0;
    static constexpr int ATTACK = 11;
    static constexpr int DEFENCE = 21;
};

struct FightResult {
    static constexpr int NONE = 0;
    static constexpr int WIN = 11;
    static constexpr int LOST = 21;
};

// 11 and 21 are also WIN and LOST in FightResult, so a result handed over as a button would
// silently read as NEXT_GAME or RESTART_GAME.
struct FightResultButton {
    static constexpr int NONE = 0;
    static constexpr int NEXT_GAME = 11;
    static constexpr int RESTART_GAME = 21;
    static constexpr int LOAD_GAME = 31;
    static constexpr int REVIVE = 41;
};

struct PlayerMoveMode {
    static constexpr int FREE_MOVE = 1;
    static constexpr int FOCUSED_TO_VEHICLE = 2;
};

// ---- Events ----

struct MatchType {
    static constexpr int NONE = 0;
    static constexpr int ENERGY = 11;
};

// Values rise from waiting to ended; a status put between two others needs a value between theirs
// to keep that order.
struct MatchStatus {
    static constexpr int NONE = 0;
    static constexpr int WAITING_FOR_READY = 11;
    static constexpr int READY_TO_START = 21;
    static constexpr int STARTTED = 31;
    static constexpr int ENDED = 41;
};

struct PatrolType {
    static constexpr int NONE = 0;
    static constexpr int ROAD = 11;
    static constexpr int CIRCLE = 12;
    static constexpr int RECTANGLE = 13;
};

struct PatrolDirection {
    static constexpr int FORWARD = 1;
    static constexpr int BACKWARD = 2;
};

// ---- Market and earnings ----

struct MarketItemType {
    static constexpr int NONE = 0;
    static constexpr int AMMO = 11;
    static constexpr int STRENGTH = 51;
    static constexpr int MAINTENANCE = 61;
};

// AMMO, STRENGTH and MAINTENANCE carry the same numbers as in MarketItemType, while PRICE exists
// only here. Changing one side alone would end that match.
struct SparkleEarnValueType {
    static constexpr int NONE = 0;
    static constexpr int AMMO = 11;
    static constexpr int STRENGTH = 51;
    static constexpr int MAINTENANCE = 61;
    static constexpr int PRICE = 71;
};

// An area kind is its lobby counterpart plus 1000: Area_So02 is 1002 against 2 for Lobby_So02. The
// empty entry is spelled None here, not NONE.
struct PriceKind {
    static constexpr int None = 0;
    static constexpr int Lobby_So01 = 1;
    static constexpr int Lobby_So02 = 2;
    static constexpr int Lobby_So03 = 3;
    static constexpr int Area_So01 = 1001;
    static constexpr int Area_So02 = 1002;
    static constexpr int Area_So03 = 1003;
};

// ---- World ----

struct EnvType {
    static constexpr int NONE = 0;
    static constexpr int SOURCE = 11;
    static constexpr int HILL = 21;
    static constexpr int ROCK = 31;
    static constexpr int TREE = 41;
    static constexpr int STAIN = 51;
};

struct WallType {
    static constexpr int NONE = 0;
    static constexpr int WALL_01 = 11;
    static constexpr int WALL_CORNER_01 = 51;
};

struct WallTextKind {
    static constexpr int NONE = 0;
    static constexpr int WALL_BRICK_01 = 11;
};

struct RoadType {
    static constexpr int NONE = 0;
    static constexpr int ROAD_01 = 11;
    static constexpr int ROAD_CENTER_01 = 21;
    static constexpr int ROAD_CROSSWALK_01 = 71;
};

struct RoadLightType {
    static constexpr int NONE = 0;
    static constexpr int ROADLIGHT_01 = 11;
};

struct RoadSignType {
    static constexpr int NONE = 0;
    static constexpr int ROADSIGN_01 = 11;
};

struct RoadSignHeadType {
    static constexpr int NONE = 0;
    static constexpr int HEAD_CIRCLE = 111;
    static constexpr int HEAD_4CORNER_45DEGRE = 121;
    static constexpr int HEAD_8CORNER_225DEGRE = 131;
    static constexpr int HEAD_4CORNER_SQUARE = 141;
    static constexpr int HEAD_RECT1 = 151;
    static constexpr int HEAD_RECT2 = 161;
};

// The speed signs hold their limit in the last two digits: MAXIMUM_SPEED_70 is 300 + 70 and
// MINIMUM_SPEED_40 is 400 + 40.
struct RoadSignKind {
    static constexpr int NONE = 0;
    static constexpr int STOP = 11;
    static constexpr int YIELD = 12;
    static constexpr int CROSSROAD_AHEAD = 111;
    static constexpr int AHEAD_ONLY = 211;
    static constexpr int TURN_LEFT_AHEAD = 221;
    static constexpr int TURN_RIGHT_AHEAD = 222;
    static constexpr int MAXIMUM_SPEED_30 = 330;
    static constexpr int MAXIMUM_SPEED_70 = 370;
    static constexpr int MINIMUM_SPEED_40 = 440;
    static constexpr int MINIMUM_SPEED_60 = 460;
    static constexpr int ONE_WAY_TRAFFIC = 611;
    static constexpr int TWO_WAY_TRAFFIC = 612;
    static constexpr int MATCH_ENERGY_01 = 1011;
    static constexpr int MATCH_ENERGY_02 = 1012;
};

// The kind selects the shadow picture in Lib_ImagePaths. BillBoardType also has a 111, so swapping
// the two goes unnoticed by the compiler.
struct BillBoardKind {
    static constexpr int NONE = 0;
    static constexpr int BILLBOARD_01 = 111;
};

struct BillBoardType {
    static constexpr int NONE = 0;
    static constexpr int ENERGY_GAME_01 = 111;
    static constexpr int HIVE_GAME_01 = 121;
};

// ---- Interface and language ----

struct MiniMapType {
    static constexpr int NONE = 0;
    static constexpr int SMALL = 11;
    static constexpr int BIG = 12;
};

struct MiniMapItemType {
    static constexpr int NONE = 0;
    static constexpr int UNIT = 1;
    static constexpr int ROAD = 2;
    static constexpr int MISSION_LINE = 3;
    static constexpr int WALL = 4;
};

// 0 is a real language here, so a language field left at zero means ENGLISH and not unset.
struct LangType {
    static constexpr int ENGLISH = 0;
    static constexpr int TURKISH = 1;
};

}  // namespace ih
