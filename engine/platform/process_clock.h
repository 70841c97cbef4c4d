#pragma once
// How long the process has run: from its start as the kernel records it, so that the dynamic
// loader and static initialisers count too (start-up time is measured with it).

namespace eng {

// Seconds since the process started. Where the kernel's record cannot be read, seconds since
// this library's static initialisers ran.
double secondsSinceProcessStart();

}  // namespace eng
