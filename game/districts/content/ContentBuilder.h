#pragma once
// Turns a district's map tables into records through the district's builder operations.

#include <memory>

#include "game/districts/District.h"
#include "game/districts/content/ContentTables.h"

namespace ih {

struct ContentBuilder {
    // A fresh district from its content: the header, the developer start (in developer mode),
    // the starting records, the road behind the start, the layout, then the developer portals.
    static std::shared_ptr<District> GenDistrict(const ContentTables::Content& c, int prmDistrictId,
                                                 int prmFieldTypeId, int prmRaceId);
    // Identity, border, terrain code, wall scale ratio and starting cursors.
    static void WriteHeader(District& dis, int prmDistrictId, int prmFieldTypeId, int prmRaceId,
                            const ContentTables::Header& h);
    // Ammunition, strength and both races' starting records with the player's vehicle. With
    // prmUseStrengthOverride the development strength applies when it is switched on.
    static void WriteStart(District& dis, const ContentTables::Header& h,
                           bool prmUseStrengthOverride);
    static void WriteDeveloperStart(District& dis, const ContentTables::DeveloperStart& d);
    // Every table of the layout, kind by kind, each in its own order.
    static void Build(District& dis, const ContentTables::Layout& l);

    static void AddRoads(District& dis, std::span<const ContentTables::Road> roads);
    static void AddMissionLine(District& dis, const ContentTables::MissionLine& row);
    static void AddMatch(District& dis, const ContentTables::Match& row);
    static void AddGiftEvent(District& dis, const ContentTables::GiftEvent& row);
    // Rotation about the vertical axis.
    static glm::quat Heading(float prmRotY);
};

}  // namespace ih
