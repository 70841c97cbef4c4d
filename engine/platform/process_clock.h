#pragma once
// How long the process has run: from its start as the kernel records it, so that the dynamic
// loader and static initialisers count too (start-up time is measured with it).

namespace eng {

// Seconds since the process started. Where the kernel's record cannot be read, seconds since
// this library's static initialisers ran.
double secondsSinceProcessStart();

// CPU seconds the process has used so far, every thread counted (the renderer's raster threads
// too); 0 where the platform cannot tell.
double processCpuSeconds();

}  // namespace eng
