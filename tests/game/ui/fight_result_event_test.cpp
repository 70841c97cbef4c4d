// The fight result dialog's analytics event names the outcome in its "Result" parameter, and
// keeps the numbered parameter the reports have counted.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/analytics_service.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/rules/GameEnums.h"
#include "game/ui/Mbv_Ui_FightResult.h"
#include "tests/game/ui/area_ui_fixture.h"

namespace {

struct Recorded {
    std::string name;
    std::map<std::string, std::string> params;
};

class Recorder : public eng::AnalyticsService {
  public:
    // Keeps a reference, so the vector must outlive this service or the service must be replaced
    // before it is used again.
    explicit Recorder(std::vector<Recorded>& prmOut) : out(prmOut) {}
    bool recordEvent(const std::string& name,
                     const std::map<std::string, std::string>& params) override {
        out.push_back({name, params});
        return true;
    }
    std::vector<Recorded>& out;
};

class FightResultEvent : public uitest::AreaUiFixture {
  protected:
    void TearDown() override {
        // The test's event vector is gone once its body ends, while the installed recorder still
        // refers to it. Replacing the service before the base teardown keeps later events from
        // reaching that vector.
        eng::setAnalyticsService(std::make_unique<eng::FileAnalytics>());
        AreaUiFixture::TearDown();
    }
};

TEST_F(FightResultEvent, TheEventNamesTheOutcome) {
    ih::AppCore::thePC_PlayerPrefs->InitComp();
    std::vector<Recorded> events;
    eng::setAnalyticsService(std::make_unique<Recorder>(events));
    for (const auto& [result, word] :
         {std::pair{ih::FightResult::WIN, "Win"}, std::pair{ih::FightResult::LOST, "Lost"}}) {
        // Emptied per outcome, so the size check below counts the events of one showing only.
        events.clear();
        ui->scr_Ui_FightResult->ShowComp(result);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "FightResult");
        EXPECT_EQ(events[0].params["Result"], word);
        const std::string n = std::to_string(result);
        // The number is in both the key and the value: a result of 1 gives "prmFightResult1" =
        // "1". A missing key reads as an empty string and fails the comparison.
        EXPECT_EQ(events[0].params["prmFightResult" + n], n);
        ui->scr_Ui_FightResult->HideComp();
    }
}

}  // namespace
