#pragma once
// The closing lines of a scripted run: the `summary:` line of key=value fields and the
// `--dump-ui` listing. Both are read by tests and by people scripting the game, so fields are
// only ever added (at the end of the field list), never renamed or reworded.

#include <string>

namespace ih {
class BotDriver;
}

namespace app {

// What the run itself measured.
struct RunFigures {
    double scriptSeconds = 0.0;  // the unscaled clock input scripts use, since the first area
    long frames = 0;
    double wallSeconds = 0.0;
    const ih::BotDriver* bot = nullptr;  // the computer driver, under --autoplay
};

// "summary: game_seconds=... frames=... ..." (no line break).
std::string summaryLine(const RunFigures& prmRun);

// One "ui: <path> rect=x,y,w,h [text=\"...\"] [button]" line per active interface element of
// the current scene, in drawing order, in 1280 x 720 canvas pixels of the given screen.
std::string uiDumpLines(int prmScreenWidth, int prmScreenHeight);

}  // namespace app
