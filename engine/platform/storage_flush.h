#pragma once
// Makes what was just written to the data and config folders last. On the desktop a closed,
// synced file already does; in a browser those folders live in memory over the page's IndexedDB
// (mounted by the page before the game starts), and this copies them there. A flush asked for
// while one is under way runs once that one ends.

namespace eng {

void flushStorage();

}  // namespace eng
