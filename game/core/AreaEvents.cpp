/*
 * Keeps the static list that Publish walks: constructing an observer appends it, destroying one
 * empties its slot, and Compact drops the empty slots once no event is being told.
 */
#include "game/core/AreaEvents.h"

#include <algorithm>

namespace ih {

std::vector<AreaObserver*> AreaEvents::lstObservers;
int AreaEvents::ccvDepth = 0;

AreaObserver::AreaObserver() {
    AreaEvents::Join(this);
}

AreaObserver::~AreaObserver() {
    AreaEvents::Leave(this);
}

// Slots emptied during an event stay in the list until Compact, so only the filled ones are
// counted.
size_t AreaEvents::Count() {
    return static_cast<size_t>(
        std::count_if(lstObservers.begin(), lstObservers.end(), [](auto* o) { return o; }));
}

void AreaEvents::Join(AreaObserver* prmObserver) {
    lstObservers.push_back(prmObserver);
}

void AreaEvents::Leave(AreaObserver* prmObserver) {
    // While an event is being told the slot only empties, so the loop's indices hold.
    for (AreaObserver*& o : lstObservers)
        if (o == prmObserver) o = nullptr;
    if (ccvDepth == 0) Compact();
}

void AreaEvents::Compact() {
    lstObservers.erase(std::remove(lstObservers.begin(), lstObservers.end(), nullptr),
                       lstObservers.end());
}

}  // namespace ih
