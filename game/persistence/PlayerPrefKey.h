#pragma once
// The typed name of every save key (the rows of PlayerPrefKeys.def): PlayerPrefKey::DistrictId
// is an integer key, PlayerPrefKey::LAVSecond a text key, and each one's text equals its name.
// PrsCore_PlayerPrefs looks items up by them, so an integer item cannot be asked for as a text.

namespace ih {

struct PrefKeyInt {
    const char* name;
};
struct PrefKeyStr {
    const char* name;
};

struct PlayerPrefKey {
#define IH_PREF_INT(Key, def) static constexpr PrefKeyInt Key{#Key};
#define IH_PREF_STR(Key, def) static constexpr PrefKeyStr Key{#Key};
#define IH_PREF_GUID(Key) static constexpr PrefKeyStr Key{#Key};
#include "game/persistence/PlayerPrefKeys.def"
};

}  // namespace ih
