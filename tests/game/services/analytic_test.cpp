// Usage reports against a real local log server: the exact request address, the moments of
// the remote log lines in a running area, events as requests of their own and in the local
// file, nothing sent without an address or in developer mode, and the access key kept out of
// every log line whatever the server does.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/analytics_service.h"
#include "engine/net/http_client.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "game/core/AppCore.h"
#include "game/core/GameScenes.h"
#include "game/core/GameStart.h"
#include "game/core/MbvCore_ScnArea.h"
#include "game/persistence/PrefItemStr.h"
#include "game/persistence/PrsCore_PlayerPrefs.h"
#include "game/services/PrsCore_Analytic.h"
#include "tests/engine/net/log_server.h"
#include "tests/game_test.h"

namespace ih {
namespace {

// The access key the tests put in the environment. It must appear in the request address but in no
// captured log line.
constexpr const char* kKey = "kVn58Bq";

// Runs the reports against a local server, with preferences in memory and log lines captured. The
// address and key go through environment variables, so a test that needs other values changes them
// after SetUp and before init().
class Analytic : public ihtest::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        eng::setPrefsStore(std::make_unique<eng::MemoryStore>());
        setenv("IRONHIVE_LOG_SERVER_URL", (server.base() + "/").c_str(), 1);
        setenv("IRONHIVE_LOG_SERVER_KEY", kKey, 1);
        eng::log::setCapture(true);
        eng::log::clearCaptured();
    }
    void TearDown() override {
        GameTest::TearDown();
        // Requests still under way are finished while the server exists: it is a member, destroyed
        // only after TearDown.
        drain();
        unsetenv("IRONHIVE_LOG_SERVER_URL");
        unsetenv("IRONHIVE_LOG_SERVER_KEY");
        eng::setAnalyticsService(std::make_unique<eng::FileAnalytics>());
        eng::log::setCapture(false);
    }
    // Preferences are set up first, because the report address carries the GameGuid they hold.
    void init() {
        AppCore::thePC_PlayerPrefs->InitComp();
        AppCore::thePC_Analytic->InitComp();
    }
    // Delivers finished requests on the test's own thread until none is pending. After five
    // seconds it gives up without failing, so a lost request shows up in the counts that follow
    // instead of hanging the run.
    static void drain() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (eng::http().pending() > 0 && std::chrono::steady_clock::now() < until) {
            eng::http().deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Returns the captured entries that contain the given text. One entry may hold a line break,
    // so a search text can span it.
    static std::vector<std::string> logLines(const std::string& part) {
        std::vector<std::string> out;
        for (const auto& l : eng::log::captured())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    // Returns what follows the question mark. With no question mark the whole target comes back,
    // since npos + 1 wraps round to 0.
    static std::string query(const std::string& target) {
        return target.substr(target.find('?') + 1);
    }
    test::LogServer server;
};

TEST_F(Analytic, RequestAddressIsBuiltInTheGamesOrderWithEncodedValues) {
    init();
    const std::string guid = AppCore::thePC_PlayerPrefs->Get_PreItemStr("GameGuid")->curValue;
    ASSERT_FALSE(guid.empty());
    AppCore::thePC_Analytic->SendRequestLog("EachMinute", "Dist:1|Sec:60|DU:0|DH:0|DE:0");
    drain();
    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), 1u);
    const eng::Device& d = eng::device();
    // The address names only Turkish and English; any other system language is reported as
    // "Unknown". This and the screen values come from the device, so the expectation holds on any
    // machine.
    const std::string lang = d.systemLanguage() == eng::SystemLanguage::Turkish   ? "Turkish"
                             : d.systemLanguage() == eng::SystemLanguage::English ? "English"
                                                                                  : "Unknown";
    // The comparison is of the whole address, so the order of parameters and the double ampersand
    // after the key are fixed too. Values are escaped: in LogValue each colon becomes %3A and each
    // bar %7C.
    EXPECT_EQ(
        targets[0],
        "/en/Api/Test/TestALog?SecretKey=kVn58Bq&&PlayerGuid=" + guid +
            "&Version=2021_11_02__v_1_1_39&Platform=" + eng::HttpClient::escape(d.platformName()) +
            "&LanguageCode=" + lang + "&ScreenSizes=" + std::to_string(d.screenWidth()) + "x" +
            std::to_string(d.screenHeight()) +
            "&LogCode=EachMinute&LogValue=Dist%3A1%7CSec%3A60%7CDU%3A0%7CDH%3A0%7CDE%3A0");
    EXPECT_EQ(logLines("TestALog:\nReceived: ok").size(), 1u);
}

TEST_F(Analytic, EventsGoToTheServerAndTheLocalFile) {
    const auto file = std::filesystem::temp_directory_path() / "ironhive_analytic_test.log";
    // A file left by an earlier run would put its own line first, and only the first line is read
    // below.
    std::filesystem::remove(file);
    eng::setAnalyticsService(std::make_unique<eng::FileAnalytics>(file.string()));
    init();
    // The same parameters take two forms: name:value pairs joined by a bar, then escaped, for the
    // server, and name=value pairs separated by spaces in the file.
    AppCore::thePC_Analytic->SendEvent("FightResult",
                                       {{"DistrictId", "3"}, {"prmFightResult21", "21"}});
    drain();
    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), 1u);
    const std::string q = query(targets[0]);
    EXPECT_NE(q.find("&LogCode=FightResult&LogValue=DistrictId%3A3%7CprmFightResult21%3A21"),
              std::string::npos)
        << q;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find(" FightResult DistrictId=3 prmFightResult21=21"), std::string::npos)
        << line;
    std::filesystem::remove(file);
}

TEST_F(Analytic, NothingIsSentWithoutAnAddressInDeveloperModeOrWithTelemetryOff) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"no address", [] { unsetenv("IRONHIVE_LOG_SERVER_URL"); }},
        {"not http", [] { setenv("IRONHIVE_LOG_SERVER_URL", "file:///etc/passwd", 1); }},
        {"developer mode", [] { AppCore::Reset(ihtest::DeveloperStart()); }},
        {"telemetry off",
         [] {
             ih::GameStart start = ihtest::PlayStart();
             start.settings.LoadText("telemetry = false\n", "settings.toml");
             AppCore::Reset(start);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case to restore the address and key that the case before may
        // have changed. The arrangement then comes before init(), so the service starts under the
        // conditions being tested.
        SetUp();
        c.arrange();
        init();
        AppCore::thePC_Analytic->SendRequestLog("SceneStart", "ccvDistrictId:1");
        AppCore::thePC_Analytic->SendEvent("AreaOpened", {{"DistrictId", "1"}});
        EXPECT_EQ(eng::http().pending(), 0u);
        // The counter reads 1 although nothing was sent: it counts asking, not sending.
        EXPECT_EQ(AppCore::thePC_Analytic->ccvLogsAsked, 1);
    }
    // The one server serves all the cases, so this single check after the loop covers every one of
    // them.
    drain();
    EXPECT_TRUE(server.targets().empty());
}

TEST_F(Analytic, EveryFailureIsOneLogLineWithoutTheKey) {
    struct Case {
        std::string base;
        const char* line;
    };
    // In turn: an error status, a binary reply whose bytes must be logged as escapes, a reply that
    // repeats the request address and so brings the key back, where it must read ***, and a port
    // where no server answers.
    const Case cases[] = {
        {server.base() + "/error", "TestALog: HTTP Error: HTTP 500"},
        {server.base() + "/garbage", "TestALog:\nReceived: \\x01\\xff\\xfe\\x0a\\x7fbin"},
        {server.base() + "/echo",
         "TestALog:\nReceived: /echo/en/Api/Test/TestALog?SecretKey=***&&"},
        {"http://127.0.0.1:1", "TestALog: Error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        // Clears the captured lines, so the count of one below belongs to this case alone.
        SetUp();
        setenv("IRONHIVE_LOG_SERVER_URL", c.base.c_str(), 1);
        init();
        AppCore::thePC_Analytic->SendRequestLog("TestLogCode1", "TestLogValue1");
        drain();
        EXPECT_EQ(logLines("TestALog").size(), 1u);
        EXPECT_EQ(logLines(c.line).size(), 1u);
        // The message takes the first matching line, which exists only if the check fails; gtest
        // evaluates it only then.
        EXPECT_TRUE(logLines(kKey).empty()) << logLines(kKey)[0];
    }
}

TEST_F(Analytic, RunningAreaSendsSceneStartAndEachMinute) {
    RegisterGameScenes();
    eng::FrameDriver driver;
    eng::sceneManager().loadSceneNow("scnMain");
    // Reads the area's count of seconds, or 0 while there is no area, so the loop below can start
    // before one exists.
    auto dispatches = [] {
        auto* a = AppCore::crArea.get();
        return a ? a->ccvSceneSecond : 0;
    };
    // Runs just past the sixtieth second, enough for one minute report and not for a second. The
    // limit of 2000 frames ends the loop if the count never gets there.
    for (int i = 0; i < 2000 && dispatches() < 61; ++i) driver.runFrame(0.25f);
    drain();
    std::vector<std::string> codes;
    for (const auto& t : server.targets()) {
        const std::string q = query(t);
        // 9 is the length of "&LogCode=", so the code runs from there to the next ampersand.
        const size_t at = q.find("&LogCode=") + 9;
        codes.push_back(q.substr(at, q.find('&', at) - at));
    }
    // AreaOpened is an event and goes first; then the two log lines at their dispatches.
    EXPECT_EQ(codes, (std::vector<std::string>{"AreaOpened", "SceneStart", "EachMinute"}));
    EXPECT_NE(server.targets().back().find("&LogValue=Dist%3A1%7CSec%3A60%7C"), std::string::npos);
}

}  // namespace
}  // namespace ih
