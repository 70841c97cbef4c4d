#pragma once
// The row formats of the district map tables. Each district file lists its map as tables of
// these rows (world coordinates, headings in degrees); ContentBuilder turns them into records.
// Positions are absolute world positions unless a field says "offset".

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string>

#include "game/persistence/PlayerAmmoStatus.h"
#include "game/rules/GameEnums.h"
#include "game/rules/Price.h"

namespace ih {

// The three area amounts of a price, as the tables write them: {area 1, area 2, area 3}.
struct AreaAmounts {
    int Area_So1 = 0;
    int Area_So2 = 0;
    int Area_So3 = 0;
    operator Price() const {
        return Price().Fill_Area(Area_So1, Area_So2, Area_So3);
    }  // NOLINT: on purpose
};

struct ContentTables {
    // The header of a district.
    struct Header {
        glm::vec2 borderA;  // smallest x, smallest z
        glm::vec2 borderB;  // largest x, largest z
        const char* terrainCode;
        bool setsWallScale;      // the district takes the wall scale ratio (it stays 0 otherwise)
        bool hasCursors;         // the placement and road cursors start at `start`
        glm::vec2 start;         // x, z of both cursors
        glm::vec2 playerOffset;  // the player's vehicle, heading 90
        int playerStrength;
        PlayerAmmoStatus ammo;
        AreaAmounts myAmounts;  // area amounts of the player's race
        AreaAmounts enAmounts;  // area amounts of the enemy race
    };

    // One ground tile (sector column x, row z).
    struct Tile {
        int x, z, stain, rotY;
    };

    // A line of tiles laid by District::FillGroundLine.
    struct GroundLine {
        int stain, from, to, fixed;
        const char* dir;
    };

    // One step of the road cursor: move `steps` road steps along `axis` ('x' or 'z'), then lay
    // a piece of `type` there (RoadType::NONE only moves). Pieces along x get heading 90, along
    // z heading 0.
    struct Road {
        int type;
        char axis;
        float steps;
        float scale;
    };

    // Heights of walls: on the ground, at the district's small base height, or 0.1 above it.
    enum WallBase { GROUND = 0, LOW = 1, LOW_PLUS = 2 };

    struct Wall {
        int type;  // WallType
        float x, z;
        int width;   // 10, 20, 40, 80 (5 in the wall test district); corner posts 1
        float rotY;  // 0 runs along x, 90 along z
        WallBase base = GROUND;
        bool collider = true;
    };

    struct Sign {
        int kind;  // RoadSignKind
        float x, z, rotY, rotZHead;
    };

    // A pair of road lights across a road along x: z + 5 facing 180 and z - 5 facing 0.
    struct LightPair {
        float x, z;
    };

    struct Tree {
        float x, z, scale;
        int detail = 2;
    };

    struct Unit {
        int kind;  // UnitKindDetail
        float x, z, rotY;
        bool counted = false;
    };

    struct Pack {
        int kind, count;
        float x, z;
        int scatter = 6;
    };

    struct Revive {
        float x, z, radius, rotY;
    };

    // A labelled region: its label is the sentence of `labelCode` in the player's language.
    struct Region {
        float x, z;
        const char* labelCode;
    };

    // A minimap indicator: rotation, line length, description and reward box positions.
    struct Indicator {
        float rot, lineWidth;
        glm::vec2 descPos, pricePos;
    };

    struct Gift {
        float dx, dz;  // offset from the station centre
        int health;    // 0 for an ammunition gift
        int ammoKind = AmmoKind::NONE;
        int ammoCount = 0;
    };

    struct GiftEvent {
        float x, z;
        float buildingRotY;
        std::span<const Gift> gifts;
        float buildingDx = 0.0f;  // offset of the car service from the centre
    };

    struct MatchUnits {
        int kind, count;
    };

    struct Match {
        float x, z;
        glm::vec3 playerStart;  // offset from the match centre
        float playerRotY;
        int invMatch;
        AreaAmounts reward;
        int reqHealthMax;
        float signDz;  // both signs stand at (0, 0, signDz) from the centre
        float signRotY;
        std::span<const MatchUnits> units;
        const Indicator* indicator = nullptr;
    };

    struct MissionPoint {
        int kind;
        int dx, dz;  // offset from the line
        int radius, startCount, maxCount, scatter;
    };

    // A beehive billboard announcing a mission line: at the line's x and at `z`.
    struct Board {
        float z;
        glm::vec3 arrowPos;
    };

    struct MissionLine {
        int type;  // MissionLineType
        float x, z;
        int radius;
        int centreKind;
        bool isDecide, isAutoAttack, isShowRange, isShowDesc, isContinuous;
        int genTot, invPause;
        AreaAmounts reward;
        std::span<const MissionPoint> points;
        const Board* board = nullptr;
        const Indicator* indicator = nullptr;
        glm::vec3 padCentreUnit{0.0f};
        int centreSearchRadius = 10;
    };

    // A patrol driving its corners in order, from the first to the last and back.
    struct Patrol {
        int type;  // PatrolType
        int kind;  // UnitKindDetail of the patrolling vehicle
        glm::vec3 centre;
        float radius;
        AreaAmounts price;
        std::span<const glm::vec3> corners;
    };

    // A district's whole map, kind by kind; each table is in route order.
    struct Layout {
        std::span<const Tile> tiles{};
        std::span<const GroundLine> groundLines{};
        std::span<const Road> roads{};
        std::span<const Wall> walls{};
        std::span<const Sign> signs{};
        std::span<const LightPair> lights{};
        std::span<const Tree> trees{};
        std::span<const Unit> units{};
        std::span<const Pack> packs{};
        std::span<const Revive> revives{};
        std::span<const Region> regions{};
        std::span<const GiftEvent> giftEvents{};
        std::span<const Match> matches{};
        std::span<const MissionLine> missionLines{};
        std::span<const Patrol> patrols{};
    };

    // Where developer mode starts the player, and whether computer vehicles pick their own
    // targets there.
    struct DeveloperStart {
        bool placesPlayer = false;  // the player's vehicle starts at `myPos`, heading `rotY`
        glm::vec3 myPos{0.0f};
        float rotY = 0.0f;
        bool canAutoTarget = true;
    };

    // Portals deployed on the map in developer mode only, all of one kind and heading.
    struct DeveloperPortals {
        std::span<const glm::vec3> positions{};
        int kind = 0;  // UnitKindDetail
        float rotY = 0.0f;
    };

    // Everything one district is built from; ContentBuilder::GenDistrict builds it.
    struct Content {
        Header header;
        Layout layout;
        // Road laid first, walking the road cursor west from the start; the cursor then
        // returns to the start.
        std::span<const Road> roadsBehind{};
        // The development strength applies when developer mode switches it on.
        bool takesDeveloperStrength = false;
        const DeveloperStart* developer = nullptr;  // applied in developer mode only
        DeveloperPortals developerPortals{};
    };
};

}  // namespace ih
