/*
 * Follows an input script from text to effect. parseInputScript turns lines into timed events or
 * an error naming the line, InputScriptPlayer applies the events that are due to an Input, and
 * InputScriptDriver does so on a clock that starts with a given scene. The player tests pass the
 * time in by hand, whereas the driver tests advance the engine's clock frame by frame.
 * Input::beginFrame must run between frames, because it clears the presses, releases and wheel
 * steps of the frame before.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_script_driver.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/time.h"
#include "tests/engine_test.h"

namespace {

using Kind = eng::InputScriptEvent::Kind;

TEST(InputScriptTest, ParsesEventsCommentsAndBlankLines) {
    const char* text =
        "# drive forward, then fire\n"
        "\n"
        "0.5 down W\n"
        "1.5   up  w   # names in any case\n"
        "2 pointer-down 220 500\r\n"
        "2 pointer-move 400.5 450\n"
        "3 pointer-up 400 450\n"
        "3 down ESCAPE";
    std::string error;
    const auto s = eng::parseInputScript(text, error);
    ASSERT_TRUE(s) << error;
    ASSERT_EQ(s->events.size(), 6u);
    EXPECT_EQ(s->events[0].kind, Kind::KeyDown);
    EXPECT_EQ(s->events[0].key, eng::Key::W);
    EXPECT_EQ(s->events[0].line, 3);
    EXPECT_EQ(s->events[1].kind, Kind::KeyUp);
    EXPECT_DOUBLE_EQ(s->events[1].seconds, 1.5);
    EXPECT_EQ(s->events[3].kind, Kind::PointerMove);
    EXPECT_EQ(s->events[3].position, glm::vec2(400.5f, 450));
    EXPECT_EQ(s->events[5].key, eng::Key::Escape);
}

// Expected messages are matched from the start only, so most rows leave out the echoed line that
// the first row shows in full. Times may not go backwards, but equal times are allowed, as the
// player tests below rely on.
TEST(InputScriptTest, AMalformedLineIsNamed) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 down W\nx down W", "line 2: the time is not a number: x down W"},
        {"-1 down W", "line 1: the time is negative"},
        {"2 down W\n1 up W", "line 2: the time is earlier than the line before"},
        {"1", "line 1: no event"},
        {"1 press W", "line 1: unknown event 'press'"},
        {"1 down", "line 1: 'down' takes one key"},
        {"1 up W S", "line 1: 'up' takes one key"},
        {"1 down W2", "line 1: unknown key 'W2'"},
        {"1 pointer-down 10", "line 1: 'pointer-down' takes X and Y"},
        {"1 pointer-move 10 y", "line 1: the position is not two numbers"},
        {"nan down W", "line 1: the time is not a number"},
        {"1 pointer-up 10 inf", "line 1: the position is not two numbers"},
        {"1 wheel", "line 1: 'wheel' takes the steps"},
        {"1 wheel up", "line 1: the steps are not a number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::parseInputScript(c.text, error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(InputScriptTest, LoadingNamesTheFile) {
    std::string error;
    EXPECT_FALSE(eng::loadInputScript("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
    // An endless device and a directory are refused at once, not read until memory runs out.
    for (const char* odd : {"/dev/zero", "/tmp"}) {
        // The string is reused, so it is cleared to keep the previous file's message from being
        // taken for this one's.
        error.clear();
        EXPECT_FALSE(eng::loadInputScript(odd, error));
        EXPECT_EQ(error.rfind(std::string("input script ") + odd + ": is ", 0), 0u) << error;
    }
}

TEST(InputScriptTest, ABadLineIsShownShortAndPrintable) {
    // A 5 MB line and raw control bytes: the error line shows the start of each, escaped.
    std::string longLine = "1 jump " + std::string(5 << 20, 'y');
    std::string error;
    EXPECT_FALSE(eng::parseInputScript(longLine, error));
    // The line is over five million bytes long, so a message this short can hold only its
    // beginning; "bytes)" shows that the full size is still reported.
    EXPECT_LT(error.size(), 400u);
    EXPECT_NE(error.find("bytes)"), std::string::npos) << error;

    error.clear();
    EXPECT_FALSE(eng::parseInputScript(std::string("1 do\x1b[31m\x07 W\xfe", 13), error));
    EXPECT_NE(error.find("\\x1b[31m\\x07"), std::string::npos) << error;
    EXPECT_NE(error.find("\\xfe"), std::string::npos) << error;
    // The cast matters where char is signed: a byte such as 0xfe would be negative and fail the
    // comparison for the wrong reason. The lower limit of 0x20 also rules out line breaks.
    for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
}

TEST(InputScriptTest, PlayerAppliesEventsAsTheClockPasses) {
    std::string error;
    auto s = eng::parseInputScript("1 down W\n2 up W\n2 pointer-down 100 20\n2 pointer-up 100 20",
                                   error);
    ASSERT_TRUE(s);
    eng::InputScriptPlayer player(std::move(*s));
    eng::Input in;
    // apply() returns how many events it played. An event is due once the time reaches its own, so
    // 0.99 plays none and 1.0 plays the first.
    EXPECT_EQ(player.apply(in, 0.99), 0);
    EXPECT_EQ(player.apply(in, 1.0), 1);
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
    in.beginFrame();
    EXPECT_EQ(player.apply(in, 2.0), 3);
    EXPECT_TRUE(in.getKeyUp(eng::Key::W));
    // A press and release in one frame both show.
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButtonUp(0));
    // Script positions count y from the top and Input counts it from the bottom: on a screen 720
    // high, 20 becomes 700.
    EXPECT_EQ(in.mousePosition(), glm::vec2(100, 700));
    EXPECT_TRUE(player.finished());
}

TEST(InputScriptTest, WheelStepsAddUpForOneFrameOnly) {
    std::string error;
    auto s = eng::parseInputScript("1 wheel 1\n1 wheel 2\n2 wheel -1.5", error);
    ASSERT_TRUE(s) << error;
    eng::InputScriptPlayer player(std::move(*s));
    eng::Input in;
    player.apply(in, 1.0);
    // Both events at second 1 fall into one frame, so their steps add up: 1 + 2 = 3.
    EXPECT_FLOAT_EQ(in.scrollDelta(), 3.0f);
    in.beginFrame();
    EXPECT_FLOAT_EQ(in.scrollDelta(), 0.0f);
    player.apply(in, 2.0);
    EXPECT_FLOAT_EQ(in.scrollDelta(), -1.5f);
}

}  // namespace

namespace {

// Two empty scenes, the main one loaded, and frames of a tenth of a second.
class ScriptDriverTest : public ihtest::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::sceneManager().registerScene("scnMain", [](eng::Scene&) {});
        eng::sceneManager().registerScene("scnArea", [](eng::Scene&) {});
        eng::sceneManager().loadSceneNow("scnMain");
    }
    eng::InputScriptDriver driverFor(const char* text) {
        std::string error;
        auto s = eng::parseInputScript(text, error);
        EXPECT_TRUE(s) << error;
        // EXPECT_TRUE does not stop the helper, so a script that failed to parse is replaced by an
        // empty one instead of being dereferenced.
        return eng::InputScriptDriver(s ? std::move(*s) : eng::InputScript{}, "scnArea");
    }
    // Time moves on after the driver has polled, so the first poll in the area sees 0 s, the
    // second 0.1 s and the nth (n - 1) / 10 s.
    void poll(eng::InputScriptDriver& driver, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            in.beginFrame();
            driver.poll(in);
            eng::time().beginFrame(0.1f);
        }
    }
    eng::Input in;
};

TEST_F(ScriptDriverTest, CountsFromTheFirstFrameOfItsScene) {
    eng::InputScriptDriver driver = driverFor("0 down K\n0.5 down W");
    // Half a second passes in the main scene, enough for both events if the clock ran from
    // start-up, yet neither may play.
    poll(driver, 5);  // start-up takes half a second
    EXPECT_FALSE(driver.started());
    EXPECT_FALSE(in.getKey(eng::Key::K));
    eng::sceneManager().loadSceneNow("scnArea");
    poll(driver);
    EXPECT_TRUE(in.getKeyDown(eng::Key::K));
    poll(driver, 4);
    EXPECT_FALSE(in.getKey(eng::Key::W));  // 0.4 s into the area
    // The sixth poll in the area sees 0.5 s, which makes the second event due.
    poll(driver);
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
    EXPECT_TRUE(driver.finished());
}

// The clock a headless run is timed by: unscaled, so a pause or a trip through the main scene
// does not stop it; pointer positions scaled from the script's screen to the window.
TEST_F(ScriptDriverTest, ClockRunsThroughPausesAndSceneChanges) {
    eng::InputScriptDriver driver = driverFor("0.3 pointer-down 640 360\n0.9 down W");
    driver.setPointerScale([] { return 2.0f; });  // a 2560 x 1440 window
    poll(driver);
    EXPECT_DOUBLE_EQ(driver.seconds(), 0.0);
    eng::sceneManager().loadSceneNow("scnArea");
    poll(driver);
    eng::time().setTimeScale(0.0f);  // a dialog pauses the game
    poll(driver, 3);
    // Four frames have passed since the area began, three of them paused. A scaled clock would
    // have stopped at 0.1 s and never reached the press at 0.3 s.
    EXPECT_NEAR(driver.seconds(), 0.4, 1e-6);
    EXPECT_TRUE(in.getMouseButton(0));
    // The scale is applied before y is flipped: 640 x 360 becomes 1280 x 720, and 720 is then
    // taken from the screen height.
    EXPECT_EQ(in.mousePosition(), glm::vec2(1280, eng::device().screenHeight() - 720));
    eng::time().setTimeScale(1.0f);
    eng::sceneManager().loadSceneNow("scnMain");  // the next district passes through the main scene
    poll(driver, 3);
    eng::sceneManager().loadSceneNow("scnArea");
    poll(driver, 3);
    // The clock goes on from 0.4 s: three frames in the main scene bring it to 0.7 s and three in
    // the area to 1.0 s. The last poll saw 0.9 s, so W goes down in that very frame.
    EXPECT_NEAR(driver.seconds(), 1.0, 1e-6);
    EXPECT_TRUE(in.getKeyDown(eng::Key::W));
}

}  // namespace
