#pragma once
// How many threads a software rasteriser (Mesa's llvmpipe) draws with. Set before the first GL
// context of the process is made; a GPU driver ignores it.

namespace eng {

// One more than the processors the process may run on. With exactly one raster thread per
// processor the main thread, which keeps building the frame (and the next one) while the
// rasteriser works, takes a processor away from one of them and the frame waits for that
// thread; measured at 1280 x 720 on 2 processors: median frame 12.8-16.8 ms with 2 threads,
// 10.1-12.1 ms with 3, and the slowest frames about a third shorter.
int softwareRasterizerThreads(int processors);

// Asks llvmpipe for softwareRasterizerThreads(usableProcessorCount()) threads, unless the
// player's environment already names a count (LP_NUM_THREADS).
void chooseSoftwareRasterizerThreads();

}  // namespace eng
