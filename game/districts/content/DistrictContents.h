#pragma once
// The content of every district: one file per district under content/ defines its member
// below from its map tables; the registry builds the districts in the order of All().

#include <span>

#include "game/districts/content/ContentTables.h"

namespace ih {

struct DistrictContents {
    struct Entry {
        int districtId;
        const ContentTables::Content* content;
    };

    // Every district, in the order the registry builds and enumerates them.
    static std::span<const Entry> All();
    // The content of one district; nullptr for an id no district has.
    static const ContentTables::Content* Find(int prmDistrictId);

    static const ContentTables::Content DistrictArea_01_001;
    static const ContentTables::Content DistrictArea_01_002;
    static const ContentTables::Content DistrictArea_01_003;
    static const ContentTables::Content DistrictArea_01_901;
    static const ContentTables::Content DistrictArea_01_902;
    static const ContentTables::Content DistrictArea_01_903;
    static const ContentTables::Content DistrictArea_01_931;
    static const ContentTables::Content DistrictArea_01_932;
};

}  // namespace ih
