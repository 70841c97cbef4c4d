/*
 * Flattens one district into two lists of label and value pairs, one of header texts and one of
 * record counts. Both lists are written as brace initialisers, so their order is the order of the
 * rows in the source. Small local helpers turn floats, vectors and area amounts into text. Nothing
 * is stored or changed, so the result is a snapshot of the district as it stands at the call.
 */
#include "game/districts/DistrictSummary.h"

#include <cstdio>

#include "game/districts/District.h"

namespace ih {

namespace {

std::string num(float v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so -50.0f reads "-50" and 7.62f
    // reads "7.62". Even a negative value with an exponent fits well inside the 32 characters.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string pair(const glm::vec2& v) {
    // Appended piece by piece: GCC 12 warns falsely about "literal" + std::string&&.
    std::string s = "(";
    s += num(v.x);
    s += ", ";
    s += num(v.y);
    s += ")";
    return s;
}

std::string area(const Price& p) {
    return std::to_string(p.Area_So1) + ", " + std::to_string(p.Area_So2) + ", " +
           std::to_string(p.Area_So3);
}

}  // namespace

DistrictSummary::Lines DistrictSummary::HeaderFields(const District& dis) {
    const PlayerAmmoStatus& a = dis.thePlayerAmmoStatus;
    return {
        {"district", std::to_string(dis.ccvDistrictId)},
        {"field type", std::to_string(dis.ccvFieldTypeId)},
        {"race", std::to_string(dis.ccvRaceId)},
        {"terrain code", dis.ccvTerrainCode},
        {"terrain level", std::to_string(dis.ccvTerrainLevel)},
        {"border a", pair(dis.vecBorderA)},
        {"border b", pair(dis.vecBorderB)},
        {"wall scale", num(dis.wcr)},
        {"player strength", std::to_string(dis.ccvPlayerStrength)},
        {"player ammunition", std::to_string(a.valAmmo1) + ", " + std::to_string(a.valAmmo2) +
                                  ", " + std::to_string(a.valAmmo3) + ", " +
                                  std::to_string(a.valAmmo4) + ", " + std::to_string(a.valAmmo5)},
        {"player race amounts", area(dis.myDisPropRace.theSouCur_Area)},
        {"enemy race amounts", area(dis.enDisPropRace.theSouCur_Area)},
    };
}

DistrictSummary::Counts DistrictSummary::RecordCounts(const District& dis) {
    // Pointers let one loop add up both races without copying their records.
    const DisPropRace* races[] = {&dis.myDisPropRace, &dis.enDisPropRace};
    int units = 0, packs = 0, lines = 0, points = 0;
    // Points hang under their lines, so they need the inner loop: a race with two lines of 3 and 2
    // points adds 2 to lines and 5 to points.
    for (const DisPropRace* r : races) {
        units += static_cast<int>(r->lstDisPropUnits.size());
        packs += static_cast<int>(r->lstDisPropPacks.size());
        lines += static_cast<int>(r->lstDisPropMissionLines.size());
        for (const auto& line : r->lstDisPropMissionLines)
            points += static_cast<int>(line->lstDisPropMissionPoints.size());
    }
    // Generic because the lists hold different element types; the cast matches the int that Counts
    // stores.
    auto n = [](const auto& list) { return static_cast<int>(list.size()); };
    return {
        {"ground tiles", n(dis.lstDisPropGrounds)},
        {"walls", n(dis.lstDisPropWalls)},
        {"road pieces", n(dis.lstDisPropRoads)},
        {"road signs", n(dis.lstDisPropRoadSigns)},
        {"billboards", n(dis.lstDisPropBillBoards)},
        {"road lights", n(dis.lstDisPropRoadLights)},
        {"scenery", n(dis.lstDisPropEnvs)},
        {"units", units},
        {"packs", packs},
        {"mission lines", lines},
        {"mission points", points},
        {"energy capsule matches", n(dis.lstDisPropMatchEnergys)},
        {"gift events", n(dis.lstDisPropGiftEvents)},
        {"regions", n(dis.lstDisPropRegions)},
        {"revive points", n(dis.lstDisPropRevivePoints)},
        {"patrols", n(dis.lstDisPropPatrols)},
        {"portals", n(dis.lstDisPropPortals)},
    };
}

}  // namespace ih
