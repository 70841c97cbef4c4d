// The minimap's layers laid once: the outside of the district, the frame lines, region and
// portal labels, mission line ranges and descriptions, revive points, roads and walls.

#include "engine/scene/euler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/lang/MbvLangFollower.h"
#include "game/rules/Lib_ImagePaths.h"
#include "game/ui/Mbv_Ui_MiniMap.h"
#include "game/ui/Mbv_Ui_MiniMapItem.h"
#include "game/ui/Mbv_Ui_MiniMapPortalInfo.h"
#include "game/ui/Mbv_Ui_MiniMapReqion.h"
#include "game/ui/Mbv_Ui_MiniMapRevivePoint.h"
#include "game/ui/MiniMapLayout.h"
#include "game/ui/PrsCore_Ui.h"
#include "game/ui/UiLookups.h"
#include "game/world/MbvRoad.h"
#include "game/world/MbvWall.h"
#include "game/world/PrsCore_Roads.h"
#include "game/world/PrsCore_Walls.h"

namespace ih {

using M = MiniMapLayout;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTopMiddle{0.5f, 1.0f};

// Fills in the first {0} only; a text without one comes back unchanged. Defend {0} with Tank gives
// Defend Tank.
std::string replaceArg(std::string prmText, const std::string& prmArg) {
    const size_t at = prmText.find("{0}");
    if (at != std::string::npos) prmText.replace(at, 3, prmArg);
    return prmText;
}
}  // namespace

// Frames the district with eight square panels, two on each side, that cover the ground beyond the
// border. Corner a is the west and south limit and corner b the east and north one, both scaled
// from world to map units.
void Mbv_Ui_MiniMap::MergeBorders() {
    const District* d = CurrentDistrict();
    eng::GameObject* layer = genoBorders.get();
    if (!d || !layer) return;
    const glm::vec2 a = d->vecBorderA * ccvRatio, b = d->vecBorderB * ccvRatio;
    const float half = M::ccvBorderPanel / 2.0f, strip = M::ccvBorderStrip;
    struct Row {
        const char* ccvName;
        glm::vec2 vecPos;
        glm::vec4 colPanel;
    };
    // Each centre lies half a panel outside the border, and the strip rows are pushed inwards by
    // strip. With a.x at -100, a panel of 400 and a strip of 5, the full west panel is centred at
    // -300 and ends at -100, while the strip one is centred at -295 and ends at -95, which leaves
    // 5 units inside the border.
    const Row rows[] = {
        {"goBorder_Border_West", {a.x - half + strip, 0}, M::colBorderStrip},
        {"goBorder_Border_East", {b.x + half - strip, 0}, M::colBorderStrip},
        {"goBorder_Border_North", {0, b.y + half - strip}, M::colBorderStrip},
        {"goBorder_Border_South", {0, a.y - half + strip}, M::colBorderStrip},
        {"goBorder_Full_West", {a.x - half, 0}, M::colBorderFull},
        {"goBorder_Full_East", {b.x + half, 0}, M::colBorderFull},
        {"goBorder_Full_North", {0, b.y + half}, M::colBorderFull},
        {"goBorder_Full_South", {0, a.y - half}, M::colBorderFull},
    };
    for (const Row& r : rows) {
        NewPanel(layer, r.ccvName, r.vecPos, glm::vec2(M::ccvBorderPanel), r.colPanel);
    }
}

void Mbv_Ui_MiniMap::MergeCorners() {
    PrsCore_Ui* ui = AppCore::thePC_Ui;
    // These arrays and the edge, position and size tables below share one index order, west,
    // north, east, south; a change to one has to be made in all.
    eng::Weak<eng::GameObject>* fields[] = {&goCorner_West, &goCorner_North, &goCorner_East,
                                            &goCorner_South};
    const char* names[] = {"goCorner_West", "goCorner_North", "goCorner_East", "goCorner_South"};
    if (isBig()) {
        // Lines along the four screen edges, under the interface root; each stretches along its
        // edge, so it spans the screen whatever its shape.
        eng::GameObject* root = gameObject().parent();
        if (!root) return;
        const char* bigNames[] = {"goMiniMapBigCorner_West", "goMiniMapBigCorner_North",
                                  "goMiniMapBigCorner_East", "goMiniMapBigCorner_South"};
        const float w = M::ccvCornerBig;
        struct Edge {
            glm::vec2 vecSize, vecAnchorMin, vecAnchorMax, vecPivot;
        };
        // The size across the edge is the line's thickness and the size along it is 0, since the
        // anchors already span that direction. Each pivot lies on its screen edge, so the
        // thickness grows inwards and stays in view.
        const Edge edges[] = {
            {{w, 0}, {0, 0}, {0, 1}, {0, 0.5f}},
            {{0, w}, {0, 1}, {1, 1}, {0.5f, 1}},
            {{w, 0}, {1, 0}, {1, 1}, {1, 0.5f}},
            {{0, w}, {0, 0}, {1, 0}, {0.5f, 0}},
        };
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* go =
                ui->Gen_Panel(root, bigNames[i], {0, 0}, edges[i].vecSize, M::colCorner,
                              edges[i].vecAnchorMin, edges[i].vecAnchorMax, edges[i].vecPivot);
            go->getComponent<eng::Image>()->raycastTarget = false;
            // Being siblings of the map and not its children, these lines do not follow the map's
            // active state, so they start hidden and are kept in the fields to be switched apart
            // from it.
            go->setActive(false);
            *fields[i] = go;
        }
        return;
    }
    eng::GameObject* group = goCorners.get();
    if (!group) return;
    const float t = M::ccvCornerSmall;
    // The small map's lines are centred on its edges: a width of 200 puts the west line at -100
    // and the east one at 100, with half of the thickness on each side.
    const glm::vec2 pos[] = {
        {-ccvWidth / 2, 0}, {0, ccvHeight / 2}, {ccvWidth / 2, 0}, {0, -ccvHeight / 2}};
    const glm::vec2 size[] = {{t, ccvHeight}, {ccvWidth, t}, {t, ccvHeight}, {ccvWidth, t}};
    for (int i = 0; i < 4; ++i) {
        *fields[i] = NewPanel(group, names[i], pos[i], size[i], M::colCorner);
    }
}

void Mbv_Ui_MiniMap::MergeRegions() {
    const District* d = CurrentDistrict();
    eng::GameObject* layer = genoRegions.get();
    if (!d || !layer) return;
    // Each label hangs on a see-through anchor panel at the region's place. Nothing here looks for
    // labels made earlier, so a second call on the same layer would add a second set.
    for (const auto& region : d->lstDisPropRegions) {
        if (!region) continue;
        const glm::vec3 p = getPos_By_Ratio(region->vecPos);
        eng::GameObject* go = NewPanel(layer, "goRegion_" + std::to_string(region->ccvRegionId),
                                       {p.x, p.y}, M::vecAnchorSize, M::colClear);
        go->addComponent<Mbv_Ui_MiniMapReqion>()->InitComp(region);
    }
}

void Mbv_Ui_MiniMap::MergeMissionLines() {
    const District* d = CurrentDistrict();
    if (!d) return;
    for (const auto& ml : d->enDisPropRace.lstDisPropMissionLines)
        if (ml) Add_MissionLine(ml);
}

void Mbv_Ui_MiniMap::Add_MissionLine(const std::shared_ptr<DisPropMissionLine>& prmML) {
    eng::GameObject* layer = genoMisionLines.get();
    if (!layer) return;
    // A line that already has an item on this map is left as it is, so merging again does not
    // double its circle.
    if (Get_MiniMapItem(MiniMapItemType::MISSION_LINE, prmML->MissionLineId)) return;
    // The circle's size is a diameter in map units: a radius of 50 at a ratio of 2 gives 200.
    const float diameter = static_cast<float>(prmML->ccvRadius) * ccvRatio * 2.0f;
    eng::Image* img = NewPicture(layer, "imgRange" + std::to_string(prmML->MissionLineId),
                                 prmML->vecPos, glm::vec2(diameter), M::colRange,
                                 Lib_ImagePaths::Get_ImagePath_By_Back("Back_Circle_01a"));
    // A line without a shown range keeps its (invisible) item for the info text.
    if (!prmML->isShowRange) img->color.a = 0.0f;
    auto* item = img->gameObject().addComponent<Mbv_Ui_MiniMapItem>();
    item->InitComp(MiniMapItemType::MISSION_LINE, nullptr, nullptr, prmML, nullptr);
    if (isBig())
        prmML->scr_Ui_MiniMapItem_Big = item;
    else
        prmML->scr_Ui_MiniMapItem_Small = item;
    item->InitInfo(0.0f, 0.0f);
    Register(getMiniMapItemId(MiniMapItemType::MISSION_LINE, prmML->MissionLineId), item);

    if (!isBig() || !prmML->isShowDesc) return;
    if (prmML->MissionLineTypeId == MissionLineType::HIVE) {
        // The hive layout values count only when the line has no indicator record of its own.
        Add_Indicator("Mission_HIVE", prmML->vecPos, M::ccvHiveRotInd, M::ccvHiveLineWidth,
                      M::vecHivePosDesc, M::vecHiveSizeDesc, prmML->theDisPropMapIndicator.get(),
                      prmML->thePrice, "", "MISSION_DESC_INFO_HIVE");
    } else if (prmML->MissionLineTypeId == MissionLineType::DEFEND_UNIT) {
        eng::GameObject* desc = genoDesc.get();
        if (!desc) return;
        const glm::vec3 p =
            getPos_By_Ratio(prmML->vecPos + glm::vec3(0.0f, 0.0f, M::ccvDefendDescZ));
        PrsCore_Ui* ui = AppCore::thePC_Ui;
        // HideMisisonLine finds this panel by its name, so the two must change together.
        eng::GameObject* panel =
            NewPanel(desc, "pnlDescMission_" + std::to_string(prmML->MissionLineId), {p.x, p.y},
                     M::vecDefendDescSize, M::colDefendDesc);
        eng::Text* txt =
            ui->Gen_Text(panel, "txtHeader", M::vecHeaderPos, M::vecDefendHeaderSize,
                         M::colDescText, kTopMiddle, kTopMiddle, kTopMiddle, ui->fntTahomaBold,
                         M::ccvDescFontSize, eng::TextAlign::UpperCenter, "");
        txt->raycastTarget = false;
        // The mission's words, with the unit's name in them, follow a language switch.
        const std::string unitCode =
            "UNIT_KIND_DETAIL_NM_" + std::to_string(prmML->ccvUnitKindDetail);
        // unitCode is captured by value because the function can run after this call has returned.
        // Both sentences are looked up on each run, so the mission's words and the unit's name
        // change language together.
        MbvLangFollower::Follow(txt->gameObject(), [unitCode](eng::GameObject& prmText) {
            prmText.getComponent<eng::Text>()->text =
                replaceArg(UiLookups::Sentence("MISSION_DESC_INFO_DEFEND_UNIT"),
                           UiLookups::Sentence(unitCode));
        });
    }
}

// These circles share the mission lines' layer but are not registered as items, so loops over
// dictMiniMapItems do not meet them. ApplyCounterScale finds the inner ring by the name
// imgRevivePoint; under another name it would grow with the zoom.
void Mbv_Ui_MiniMap::MergeRevivePoints() {
    const District* d = CurrentDistrict();
    eng::GameObject* layer = genoMisionLines.get();
    if (!d || !layer) return;
    for (const auto& rp : d->lstDisPropRevivePoints) {
        if (!rp) continue;
        eng::Image* img = NewPicture(layer, "imgRange" + std::to_string(rp->ccvPointId), rp->vecPos,
                                     glm::vec2(rp->ccvRadius * ccvRatio * 2.0f), M::colRange,
                                     Lib_ImagePaths::Get_ImagePath_By_Back("Back_Circle_01a"));
        img->gameObject().addComponent<Mbv_Ui_MiniMapRevivePoint>()->InitComp(rp);
        // A ring at its middle, seen at any zoom.
        eng::Image* ring = AppCore::thePC_Ui->Gen_Image(
            &img->gameObject(), "imgRevivePoint", {0, 0}, M::vecRevivePointIcon, M::colRevivePoint,
            kCentre, kCentre, kCentre, Lib_ImagePaths::Get_ImagePath_By_Back("Back_Circle_01a"));
        ring->raycastTarget = false;
    }
}

// ---- Roads and walls ----

void Mbv_Ui_MiniMap::MergeRoads() {
    if (!AppCore::thePC_Roads) return;
    for (const auto& [id, road] : AppCore::thePC_Roads->dictRoads)
        if (MbvRoad* r = road.get()) Add_Road(r);
}

void Mbv_Ui_MiniMap::MergeWalls() {
    if (!AppCore::thePC_Walls) return;
    for (const auto& [id, wall] : AppCore::thePC_Walls->dictWalls)
        if (MbvWall* w = wall.get()) Add_Wall(w);
}

void Mbv_Ui_MiniMap::Add_Road(MbvRoad* scrRoad) {
    eng::GameObject* layer = genoEnvs.get();
    // The scale is cut to a whole number, 2.7 to 2, and that same number picks both the picture
    // and its size, which keeps them matched.
    const int scale = static_cast<int>(scrRoad->ccvScaleValue);
    const std::string path =
        Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_RoadTypeId(scrRoad->ccvRoadTypeId, scale);
    // An empty path means there is no picture for this road, which then gets no item.
    if (!layer || path.empty()) return;
    const eng::Transform& t = scrRoad->transform();
    eng::Image* img =
        NewPicture(layer, "imgRoad_" + std::to_string(scrRoad->ccvRoadId), t.position(),
                   M::Get_RoadSize(scrRoad->ccvRoadTypeId, scale), M::colRoad, path);
    auto* item = img->gameObject().addComponent<Mbv_Ui_MiniMapItem>();
    item->InitComp(MiniMapItemType::ROAD, nullptr, scrRoad, nullptr, nullptr);
    // A heading about the world's y axis becomes a turn about the map's z axis with its sign
    // flipped: 90 becomes -90. It is stored in the item as well as applied to the picture.
    item->vecRot.z = -t.eulerAngles().y;
    img->gameObject().transform().setLocalRotation(eng::quatFromEuler(item->vecRot));
}

void Mbv_Ui_MiniMap::Add_Wall(MbvWall* scrWall) {
    eng::GameObject* layer = genoEnvs.get();
    const DisPropWall& rec = scrWall->theDisPropWall;
    const std::string path =
        Lib_ImagePaths::Get_ImagePath_By_MiniMap_Item_By_WallTypeId(rec.ccvWallTypeId);
    if (!layer || path.empty()) return;
    const eng::Transform& t = scrWall->transform();
    // A wall's size comes from its type, width and scale, while its picture depends on the type
    // alone.
    eng::Image* img = NewPicture(
        layer, "imgWall_" + std::to_string(scrWall->ccvWallId), t.position(),
        M::Get_WallSize(rec.ccvWallTypeId, rec.ccvWidth, rec.ccvScaleValue), M::colWhite, path);
    auto* item = img->gameObject().addComponent<Mbv_Ui_MiniMapItem>();
    item->InitComp(MiniMapItemType::WALL, nullptr, nullptr, nullptr, scrWall);
    item->vecRot.z = -t.eulerAngles().y;
    img->gameObject().transform().setLocalRotation(eng::quatFromEuler(item->vecRot));
}

// ---- Portals ----

void Mbv_Ui_MiniMap::MergePortalInfos() {
    const District* d = CurrentDistrict();
    if (!d) return;
    for (const auto& portal : d->lstDisPropPortals)
        if (portal && portal->isDeployed) Add_PortalInfo(portal);
}

void Mbv_Ui_MiniMap::Add_PortalInfo(const std::shared_ptr<DisPropPortal>& prmPortal) {
    eng::GameObject* layer = genoPortals.get();
    // Merged again (a second service pass), a portal keeps its first label.
    if (!layer || dictMiniMapPortalInfos.count(prmPortal->ccvPortalId)) return;
    const glm::vec3 p =
        getPos_By_Ratio(prmPortal->vecPos + glm::vec3(0.0f, 0.0f, M::ccvPortalLabelZ));
    eng::GameObject* go = NewPanel(layer, "goPortalInfo" + std::to_string(prmPortal->ccvPortalId),
                                   {p.x, p.y}, M::vecAnchorSize, M::colClear);
    auto* info = go->addComponent<Mbv_Ui_MiniMapPortalInfo>();
    info->InitComp(prmPortal);
    // The label must be in the dictionary before Set_PortalInfo runs, since that looks it up by id
    // and would otherwise return without setting the picture or colour.
    dictMiniMapPortalInfos[prmPortal->ccvPortalId] = info;
    Set_PortalInfo(*prmPortal);
}

// A portal without a label on this map, or whose label object is gone, is passed over, so callers
// need not check first.
void Mbv_Ui_MiniMap::Set_PortalInfo(const DisPropPortal& prmPortal) {
    auto it = dictMiniMapPortalInfos.find(prmPortal.ccvPortalId);
    if (it == dictMiniMapPortalInfos.end()) return;
    if (Mbv_Ui_MiniMapPortalInfo* info = it->second.get()) info->Set_PortalInfo();
}

}  // namespace ih
