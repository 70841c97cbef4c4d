#pragma once
// How many heaps the C library's allocator keeps for the process's threads. Called first thing
// in main(), before any thread starts.

namespace eng {

// Every thread allocates from the one main heap (glibc's M_ARENA_MAX of 1), unless the player's
// environment already names a count (MALLOC_ARENA_MAX). By default each thread that allocates
// gets a heap of its own, and what a heap once held stays resident after it is freed: the
// picture decoders' helper threads left 6.7 MiB in ten heaps at the start of a district on
// 15 processors (peak resident memory 145 MiB, 138.5 MiB with one heap; 1.1 MiB less on 2). The
// threads that allocate often (picture decoding, the HTTP worker) allocate a few large blocks each,
// so sharing one heap costs them no measurable time; the rasteriser's threads hardly allocate at
// all. Elsewhere than glibc: nothing.
void shareMallocArenas();

}  // namespace eng
