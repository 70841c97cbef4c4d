/*
 * Builds a district by replaying its constant tables through the district's own add operations.
 * GenDistrict is the entry point: it creates the object, writes header and starting records, then
 * hands the layout to Build, which goes through the tables kind by kind. The steps share state
 * held in the district, namely the road cursor, the developer overrides and the last-used id
 * counters, so their order affects the result. Optional parts of a row are pointers, and a null
 * one leaves that part out.
 */
#include "game/districts/content/ContentBuilder.h"

#include "engine/scene/euler.h"
#include "game/core/AppCore.h"
#include "game/districts/DistrictRules.h"

namespace ih {

using T = ContentTables;

glm::quat ContentBuilder::Heading(float prmRotY) {
    return eng::quatFromEuler(glm::vec3(0.0f, prmRotY, 0.0f));
}

void ContentBuilder::WriteHeader(District& dis, int prmDistrictId, int prmFieldTypeId,
                                 int prmRaceId, const T::Header& h) {
    dis.ccvDistrictId = prmDistrictId;
    dis.ccvFieldTypeId = prmFieldTypeId;
    dis.ccvRaceId = prmRaceId;
    // The terrain level is the district id itself; the tables have no separate value for it.
    dis.ccvTerrainLevel = prmDistrictId;
    dis.vecBorderA = h.borderA;
    dis.vecBorderB = h.borderB;
    dis.ccvTerrainCode = h.terrainCode;
    if (h.setsWallScale) dis.InitComp(DistrictRules::ccvWall_ScaleRatio);
    if (h.hasCursors) {
        dis.initCPos(h.start.x, h.start.y);
        dis.rvs.cPos = h.start;
    }
}

void ContentBuilder::WriteStart(District& dis, const T::Header& h, bool prmUseStrengthOverride) {
    dis.thePlayerAmmoStatus = h.ammo;
    dis.ccvPlayerStrength = h.playerStrength;
    // Both switches are read from tbvVal as it stands now, so overrides have to be written before
    // this call; GenDistrict runs WriteDeveloperStart first for that reason.
    if (prmUseStrengthOverride && dis.tbvVal.isBehav && dis.tbvVal.isSetValues)
        dis.ccvPlayerStrength = dis.tbvVal.ccvPlayerStrength;

    DisPropRace& my = dis.myDisPropRace;
    my.theSouCur_Area.Fill_Area(h.myAmounts.Area_So1, h.myAmounts.Area_So2, h.myAmounts.Area_So3);
    my.vecPosCenter = glm::vec3(0.0f);
    my.AddUnit(UnitKindDetail::CAR_01, true, h.playerOffset.x, h.playerOffset.y, Heading(90.0f),
               true);

    DisPropRace& en = dis.enDisPropRace;
    en.theSouCur_Area.Fill_Area(h.enAmounts.Area_So1, h.enAmounts.Area_So2, h.enAmounts.Area_So3);
    en.vecPosCenter = glm::vec3(0.0f);
}

void ContentBuilder::WriteDeveloperStart(District& dis, const T::DeveloperStart& d) {
    if (d.placesPlayer) {
        dis.tbvVal.isBehav = true;
        dis.tbvVal.isInitPos = true;
        dis.tbvVal.vecMyPos = d.myPos;
        dis.tbvVal.ccvRotY = d.rotY;
    }
    // Applied even when the row doesn't place the player, in which case isBehav and the start
    // position stay untouched.
    dis.tbvVal.ccvCanAutoTarget = d.canAutoTarget;
}

// Each row moves the cursor first and lays its piece at the new spot, so steps add up from row to
// row. From x = 0, rows of 1 and 0.5 steps along x lay pieces at 7.62 and 11.43. Negative steps
// walk back. The cursor stays at the last position when the function returns.
void ContentBuilder::AddRoads(District& dis, std::span<const T::Road> roads) {
    for (const T::Road& r : roads) {
        const bool alongX = r.axis == 'x';
        if (alongX)
            dis.rvs.addX(r.steps);
        else
            dis.rvs.addZ(r.steps);
        // Skipped only after the move, so a row without a piece still leaves a gap for the
        // following rows.
        if (r.type == RoadType::NONE) continue;
        const glm::vec3 pos(dis.rvs.addX(0), 0.0f, dis.rvs.addZ(0));
        dis.AddRoad(r.type, pos, alongX ? 90.0f : 0.0f, r.scale, glm::vec2(0.0f));
    }
}

void ContentBuilder::AddGiftEvent(District& dis, const T::GiftEvent& row) {
    auto building = std::make_shared<DisPropUnit>(UnitKindDetail::CARSERVICE_01, false,
                                                  glm::vec3(row.buildingDx, 0.0f, 0.0f),
                                                  Heading(row.buildingRotY), false);
    auto event = dis.AddGiftEvent(glm::vec3(row.x, 0.0f, row.z), building, 30, true, true);
    // Gifts are attached to the event just created, and their offsets are passed on unchanged; the
    // row's x and z aren't added here.
    for (const T::Gift& g : row.gifts)
        event->AddGiftEventItem(UnitKindDetail::GIFTUNIT_01, glm::vec3(g.dx, 0.0f, g.dz), Price(),
                                g.health, 0, g.ammoKind, g.ammoCount);
}

void ContentBuilder::AddMatch(District& dis, const T::Match& row) {
    // Makes a new sign on each call; the two signs of a match share position and heading and
    // differ only in kind.
    auto sign = [&](int kind) {
        return std::make_shared<DisPropRoadSign>(
            RoadSignType::ROADSIGN_01, kind, RoadSignHeadType::HEAD_RECT2,
            glm::vec3(0.0f, 0.0f, row.signDz), row.signRotY, 0.0f, 2.7f, -3.5f);
    };
    auto capsule = std::make_shared<DisPropUnit>(UnitKindDetail::ENERGY_01, false,
                                                 glm::vec3(3.0f, 0.0f, -1.0f),
                                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f), false);
    std::shared_ptr<DisPropMapIndicator> indicator;
    if (row.indicator) {
        // The id is drawn only when there is an indicator, so rows without one use up no number.
        // AddMissionLine draws from the same counter, which keeps indicator ids distinct across
        // both kinds: with the counter at 4, the next indicator gets 5, whichever function makes
        // it.
        const int id = ++dis.ccvLast_DisPropMapIndicatorId;
        indicator = std::make_shared<DisPropMapIndicator>(
            id, row.indicator->rot, row.indicator->lineWidth, row.indicator->descPos,
            glm::vec2(135.0f, 60.0f), 7.0f, 27.0f, row.indicator->pricePos);
    }
    auto match = dis.AddMatchEnergy(
        MatchType::ENERGY, glm::vec3(row.x, 0.0f, row.z), row.playerStart, row.playerRotY,
        sign(RoadSignKind::MATCH_ENERGY_01), sign(RoadSignKind::MATCH_ENERGY_02), capsule,
        indicator, row.invMatch, row.reward, row.reqHealthMax);
    for (const T::MatchUnits& u : row.units) dis.AddMatchUnitItem(*match, u.kind, u.count);
}

void ContentBuilder::AddMissionLine(District& dis, const T::MissionLine& row) {
    std::shared_ptr<DisPropBillBoard> board;
    // The board has to exist before the line, which takes it as an argument; without a board row
    // the pointer stays null. It shares the line's x but has its own z.
    if (row.board)
        board =
            dis.AddBillBoard(BillBoardKind::BILLBOARD_01, BillBoardType::HIVE_GAME_01,
                             glm::vec3(row.x, 0.0f, row.board->z), 270.0f, 1.0f, true,
                             row.board->arrowPos, eng::quatFromEuler(glm::vec3(0.0f, 0.0f, 90.0f)));
    DisPropRace& en = dis.enDisPropRace;
    const int id = ++dis.ccvLast_MissionLineId;
    auto line =
        en.AddMissionLine(id, row.type, glm::vec3(row.x, 0.0f, row.z), row.radius, row.centreKind,
                          row.isDecide, row.isAutoAttack, row.isShowRange, row.isShowDesc,
                          row.isContinuous, row.genTot, row.invPause, row.reward, board);
    // These two values and the indicator aren't arguments of AddMissionLine, so they are set on
    // the returned line.
    line->vecPadCenterUnit = row.padCentreUnit;
    line->ccvCenterUnitSearchRadius = row.centreSearchRadius;
    if (row.indicator) {
        const int indId = ++dis.ccvLast_DisPropMapIndicatorId;
        line->theDisPropMapIndicator = std::make_shared<DisPropMapIndicator>(
            indId, row.indicator->rot, row.indicator->lineWidth, row.indicator->descPos,
            glm::vec2(135.0f, 60.0f), 7.0f, 27.0f, row.indicator->pricePos);
    }
    // Points go in last because they are added to the finished line.
    for (const T::MissionPoint& p : row.points)
        en.AddMissionPoint(*line, MissionPointType::CREATE, p.dx, p.dz, p.radius, p.kind,
                           p.startCount, p.maxCount, p.scatter);
}

void ContentBuilder::Build(District& dis, const T::Layout& l) {
    for (const T::GroundLine& g : l.groundLines)
        dis.FillGroundLine(g.stain, g.from, g.to, g.fixed, g.dir, false);
    for (const T::Tile& t : l.tiles) dis.AddGround(t.stain, t.x, t.z, t.rotY);

    // Roads start from wherever the cursor stands, so the caller must have put it at the start of
    // the route.
    AddRoads(dis, l.roads);

    for (const T::Wall& w : l.walls) {
        float y = 0.0f;
        if (w.base == T::LOW) y = dis.wyv2;
        if (w.base == T::LOW_PLUS) y = dis.wyv2 + 0.1f;
        dis.AddWall(w.type, WallTextKind::WALL_BRICK_01, glm::vec3(w.x, y, w.z), w.width, w.rotY,
                    dis.wcr, w.collider);
    }
    for (const T::Sign& s : l.signs)
        dis.AddRoadSign(RoadSignType::ROADSIGN_01, s.kind, RoadSignHeadType::HEAD_CIRCLE,
                        glm::vec3(s.x, 0.0f, s.z), s.rotY, s.rotZHead, 1.0f, 0.0f);
    // One row gives two lights facing each other across the road: z = 20 puts one at 25 with
    // heading 180 and one at 15 with heading 0.
    for (const T::LightPair& p : l.lights) {
        dis.AddRoadLight(RoadLightType::ROADLIGHT_01, glm::vec3(p.x, 0.0f, p.z + 5.0f), 180.0f,
                         1.0f);
        dis.AddRoadLight(RoadLightType::ROADLIGHT_01, glm::vec3(p.x, 0.0f, p.z - 5.0f), 0.0f, 1.0f);
    }
    for (const T::Tree& t : l.trees)
        dis.AddEnv(EnvType::TREE, t.detail, glm::vec3(t.x, 0.0f, t.z), glm::vec3(t.scale),
                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    for (const T::Unit& u : l.units)
        dis.enDisPropRace.AddUnit(u.kind, false, u.x, u.z, Heading(u.rotY), u.counted);
    for (const T::Pack& p : l.packs) {
        const int id = ++dis.ccvLast_PackId;
        dis.enDisPropRace.AddPack(id, p.kind, p.count, p.scatter, glm::vec3(p.x, 0.0f, p.z));
    }

    for (const T::Revive& r : l.revives)
        dis.AddRevivePoint(glm::vec3(r.x, 0.0f, r.z), r.radius, r.rotY);
    // The label text is looked up now, in the language loaded at build time, and is empty without
    // a sentence table; the code is passed along with it.
    for (const T::Region& r : l.regions)
        dis.AddRegion(glm::vec3(r.x, 0.0f, r.z), DistrictRules::GetSentence(r.labelCode),
                      r.labelCode);

    for (const T::GiftEvent& g : l.giftEvents) AddGiftEvent(dis, g);
    // Matches come before mission lines, so their indicators take the lower ids; swapping the two
    // loops would renumber them.
    for (const T::Match& m : l.matches) AddMatch(dis, m);
    for (const T::MissionLine& m : l.missionLines) AddMissionLine(dis, m);

    for (const T::Patrol& p : l.patrols) {
        auto patrol = dis.AddPatrol(p.type, p.kind, p.centre, p.radius, p.price);
        // Corners are added in table order, which is the order of the route.
        for (const glm::vec3& corner : p.corners) patrol->AddCorner(corner);
    }
}

std::shared_ptr<District> ContentBuilder::GenDistrict(const T::Content& c, int prmDistrictId,
                                                      int prmFieldTypeId, int prmRaceId) {
    auto dis = std::make_shared<District>();
    WriteHeader(*dis, prmDistrictId, prmFieldTypeId, prmRaceId, c.header);
    // Needs both a developer row and developer mode; otherwise the overrides keep their defaults.
    if (c.developer && AppCore::isDeveloperMode) WriteDeveloperStart(*dis, *c.developer);
    WriteStart(*dis, c.header, c.takesDeveloperStrength);

    if (!c.roadsBehind.empty()) {
        AddRoads(*dis, c.roadsBehind);
        // AddRoads leaves the cursor at the end of the road behind. Three steps west from x = 0
        // end at -22.86, and without this reset the layout's roads would continue from there
        // instead of from the start.
        dis->rvs.cPos = c.header.start;
    }
    Build(*dis, c.layout);

    // Portals are added after the whole layout and only in developer mode; an empty position table
    // adds none.
    if (AppCore::isDeveloperMode)
        for (const glm::vec3& pos : c.developerPortals.positions)
            dis->AddPortal(-1)->DeployOnMap(pos, c.developerPortals.kind, c.developerPortals.rotY);
    return dis;
}

}  // namespace ih
