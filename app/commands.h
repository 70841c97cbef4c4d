#pragma once
// The commands of ironhive besides playing. Each lives in its own file.

#include "app/options.h"

namespace app {

// Runs headless until --seconds game seconds have been dispatched; prints the summary line.
int runHeadless(const Options& o);
// Opens a window and plays.
int runWindow(const Options& o);
// In a web browser: plays in the page's canvas, driven by its animation frames (returns at
// once; the page goes on).
int runBrowser(const Options& o);
// Renders offscreen and writes a PNG.
int runScreenshot(const Options& o);
// Plays district 1 fresh with the built-in drive for --benchmark seconds, in the window or
// offscreen; prints the frame statistics.
int runBenchmark(const Options& o);
// Prints every registered save key with its value, in registration order.
int runPrintSave(const Options& o);
// Prints a district's header fields and record counts.
int runDescribeDistrict(const Options& o);

}  // namespace app
