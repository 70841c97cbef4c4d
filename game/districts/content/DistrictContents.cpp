/*
 * Lists the districts' content by id and finds one by walking that list, so a district missing
 * from the list cannot be found even if its content is defined.
 */
#include "game/districts/content/DistrictContents.h"

namespace ih {

std::span<const DistrictContents::Entry> DistrictContents::All() {
    // Static, because the returned span only points at the array. The entries hold addresses, so
    // building the list reads no content.
    static const Entry kAll[] = {
        {1, &DistrictArea_01_001},   {2, &DistrictArea_01_002},   {3, &DistrictArea_01_003},
        {901, &DistrictArea_01_901}, {902, &DistrictArea_01_902}, {903, &DistrictArea_01_903},
        {931, &DistrictArea_01_931}, {932, &DistrictArea_01_932},
    };
    return kAll;
}

const ContentTables::Content* DistrictContents::Find(int prmDistrictId) {
    // The first match wins, so ids must be unique: a second entry with the same id would never be
    // returned.
    for (const Entry& e : All())
        if (e.districtId == prmDistrictId) return e.content;
    return nullptr;
}

}  // namespace ih
