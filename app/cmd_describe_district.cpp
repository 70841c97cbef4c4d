// ironhive --describe-district ID: builds the districts as a scene start would and prints
// one district's header fields and its record counts, one "name: value" line each.

#include <cstdio>

#include "app/commands.h"
#include "app/game_start.h"
#include "game/core/AppCore.h"
#include "game/districts/District.h"
#include "game/districts/DistrictSummary.h"
#include "game/districts/PrsCore_Districts.h"
#include "game/lang/PrsCore_Lang.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"

namespace app {

int runDescribeDistrict(const Options& o) {
    ih::AppCore::Reset(gameStartFor(o));
    ih::AppCore::thePC_Lang->InitComp();  // the region labels are sentences
    ih::AppCore::thePC_PlayerPrefs->InitComp();
    ih::AppCore::thePC_Districts->ResetComp(ih::SceneType::MAIN);

    const int id = o.describeDistrict.value_or(0);
    const auto dis = ih::AppCore::thePC_Districts->Get_District(id);
    if (!dis) {
        std::fprintf(stderr, "ironhive: no district with id %d\n", id);
        return 2;
    }
    for (const auto& [name, value] : ih::DistrictSummary::HeaderFields(*dis))
        std::printf("%s: %s\n", name.c_str(), value.c_str());
    for (const auto& [name, count] : ih::DistrictSummary::RecordCounts(*dis))
        std::printf("%s: %d\n", name.c_str(), count);
    return 0;
}

}  // namespace app
