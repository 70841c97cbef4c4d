#pragma once
// The command line of ironhive.

#include <optional>
#include <string>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool dev = false;
    // headless or screenshot: stop after this many seconds of the script clock (unscaled
    // frame time since the first area frame)
    std::optional<double> seconds;
    std::optional<unsigned long long> seed;
    float frameTime = 1.0f / 60.0f;
    std::string dataDir;
    std::string configDir;
    std::string assetsDir;                // --assets DIR
    bool printSave = false;               // --print-save
    std::optional<int> describeDistrict;  // --describe-district ID
    std::optional<int> district;          // --district ID: open it fresh
    std::string screenshot;               // --screenshot FILE
    int frames = 1;                       // --frames N (screenshot)
    int width = 1280, height = 720;       // --size WxH
    // --pixel-ratio R, --touch-screen: (headless, screenshot) the screen a run stands for
    float pixelRatio = 1.0f;
    bool touchScreen = false;
    std::string inputScript;          // --input-script FILE
    std::string quality;              // --quality NAME
    std::string language;             // --language system|english|turkish
    std::optional<bool> fullscreen;   // --fullscreen / --windowed
    bool dumpUi = false;              // --dump-ui: list the interface at the end
    std::optional<double> benchmark;  // --benchmark SECONDS
    bool offscreen = false;           // --offscreen (benchmark)
    bool autoplay = false;            // --autoplay: the computer drives the player's car
    bool skipGoalCard = false;        // --skip-goal-card: no card at a first opening
};

// Parses argv. On a bad option returns nullopt and fills `error` with a one-line message.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
const char* usageText();

}  // namespace app
