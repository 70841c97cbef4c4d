#pragma once
// The versions of the save format and the steps that bring an older save up to the current one.
//
// Version 1: the 31 keys of the first release, without a version key.
// Version 2: the same keys and encodings, with "SaveVersion" written by every save.
//
// A save of a version above Current was written by a newer game; this one cannot know what its
// values mean and leaves it alone (PrsCore_PlayerPrefs keeps it aside untouched).

#include "engine/store/key_value_store.h"

namespace ih {

class PlayerPrefMigration {
  public:
    static constexpr int Current = 2;
    // An empty store.
    static constexpr int None = 0;
    // "SaveVersion" holds something that is not a version (a text, 0 or below): read as newer,
    // so that nothing of it is overwritten.
    static constexpr int Unknown = -1;

    // The version of a store's values: None when the store is empty, 1 when they lack
    // "SaveVersion", else its value (Unknown when that is not a version).
    static int VersionOf(const eng::StoreValues& prmValues);
    // True when this game can read values of version `prmVersion` (after Migrate).
    static bool IsReadable(int prmVersion) { return prmVersion >= None && prmVersion <= Current; }
    // Brings values of version `prmFrom` (1 to Current) up to Current, one step per version, and
    // writes Current into "SaveVersion". Values of an empty store or of Current stay as they are.
    static void Migrate(eng::StoreValues& prmValues, int prmFrom);
};

}  // namespace ih
