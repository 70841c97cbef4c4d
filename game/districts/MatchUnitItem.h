#pragma once
// A group of like units released when an energy capsule match starts.

namespace ih {

struct MatchUnitItem {
    int ccvUnitKindDetail = 0;
    int ccvCount = 0;

    MatchUnitItem() = default;
    MatchUnitItem(int prmUnitKindDetail, int prmCount)
        : ccvUnitKindDetail(prmUnitKindDetail), ccvCount(prmCount) {}
};

}  // namespace ih
