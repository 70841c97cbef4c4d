/*
 * Feeds command lines to app::parseOptions and checks both outcomes: options on success, a message
 * on refusal. parse() builds an argv as main() would receive it and returns the two results
 * together. The refusal tests want a message that begins as expected, stays on one line and shows
 * a bad value shortened and escaped, while the last test wants ordinary and boundary values
 * accepted.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    std::optional<app::Options> options;
    std::string error;
};

Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "ironhive");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so the program name has to be inserted first: a
    // later insert could move the strings and leave argv dangling.
    for (std::string& a : args) argv.push_back(a.data());
    Parsed p;
    p.options = app::parseOptions(static_cast<int>(argv.size()), argv.data(), p.error);
    return p;
}

TEST(OptionsTest, HostileValuesAreRefusedWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // the start of the expected message
    };
    // "nan" needs rows of its own because it compares false with every bound, so a plain "below
    // the minimum" test would let it through. "1e300" is finite and covers the upper limit
    // instead.
    const Case cases[] = {
        {{"--headless", "--seconds", "nan"}, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "inf"}, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "1e300"}, "--seconds needs a number of seconds"},
        {{"--headless", "--seconds", "-1"}, "--seconds needs a number of seconds"},
        {{"--headless", "--frame-time", "1e-30"}, "--frame-time needs seconds from 0.001"},
        {{"--headless", "--frame-time", "nan"}, "--frame-time needs seconds from 0.001"},
        {{"--headless", "--frame-time", "inf"}, "--frame-time needs seconds from 0.001"},
        {{"--data-dir", ""}, "--data-dir needs a name"},
        {{"--config-dir", ""}, "--config-dir needs a name"},
        {{"--assets", ""}, "--assets needs a name"},
        {{"--screenshot", ""}, "--screenshot needs a name"},
        {{"--input-script", ""}, "--input-script needs a name"},
        {{"--input-script", "/tmp"}, "--input-script needs a script file; '/tmp' is a directory"},
        {{"--input-script", "/dev/zero"},
         "--input-script needs a script file; '/dev/zero' is not a regular file"},
        {{"--input-script", "/no/such/script"}, "--input-script needs a script file; '/no/such"},
        {{"--quality", "ultra-mega"}, "unknown quality level 'ultra-mega' (one of: "},
        {{"--benchmark", "0"}, "--benchmark needs seconds above 0"},
        {{"--benchmark", "nan"}, "--benchmark needs seconds above 0"},
        {{"--offscreen"}, "--offscreen needs --benchmark"},
        {{"--pixel-ratio", "0.5"}, "--pixel-ratio needs a number from 1 to 8"},
        {{"--pixel-ratio", "nan"}, "--pixel-ratio needs a number from 1 to 8"},
        {{"--pixel-ratio", "9"}, "--pixel-ratio needs a number from 1 to 8"},
        {{"--benchmark", "5", "--headless"}, "--benchmark renders: it cannot run with --headless"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.args);
        std::string shown;
        // The brackets make an empty argument visible in a failure message, as "[]".
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        EXPECT_FALSE(p.options) << shown;
        // rfind with position 0 can match only at the very start, so this is a prefix test and the
        // rest of the message is free to vary.
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << shown << "gave: " << p.error;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << shown;
    }
}

TEST(OptionsTest, EchoedValuesAreShortAndPrintable) {
    const std::string huge(100000, 'x');
    const Parsed big = parse({"--seed", huge});
    ASSERT_FALSE(big.options);
    EXPECT_LT(big.error.size(), 200u);
    EXPECT_NE(big.error.find("(100000 bytes)"), std::string::npos) << big.error;

    // Seven bytes: '1', escape, "[2J", 0x01 and 0xff. The three unprintable ones must come back as
    // \x sequences, while the printable ones stay as they are.
    const Parsed binary = parse({"--frames", std::string("1\x1b[2J\x01\xff", 7)});
    ASSERT_FALSE(binary.options);
    EXPECT_NE(binary.error.find("1\\x1b[2J\\x01\\xff"), std::string::npos) << binary.error;
}

TEST(OptionsTest, SensibleValuesStillPass) {
    const Parsed p = parse({"--headless", "--seconds", "1000000", "--frame-time", "0.001",
                            "--quality", "very-low", "--data-dir", "/tmp/x"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(*p.options->seconds, 1.0e6);
    // 0.001 is the lowest frame time the refusal message allows, so this pins the limit as
    // inclusive.
    EXPECT_FLOAT_EQ(p.options->frameTime, 0.001f);
    const Parsed phone =
        parse({"--headless", "--size", "2400x1080", "--pixel-ratio", "2.625", "--touch-screen"});
    ASSERT_TRUE(phone.options) << phone.error;
    EXPECT_FLOAT_EQ(phone.options->pixelRatio, 2.625f);
    EXPECT_TRUE(phone.options->touchScreen);
}

}  // namespace
