#pragma once
// The registered preference items, loaded once at start-up and written together by every save,
// and the encodings of the area snapshot that the save keeps in its text items.
//
// The items live in the engine's persistent key-value store: the one handed to the
// constructor, or else the process-wide store (eng::prefsStore(), the file "prefs.sqlite" in the
// user data directory).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/key_value_store.h"
#include "game/core/ServiceBase.h"
#include "game/persistence/GiftEventRecord.h"
#include "game/persistence/MatchEnergyRecord.h"
#include "game/persistence/PatrolRecord.h"
#include "game/persistence/PlayerAmmoStatus.h"
#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PortalRecord.h"
#include "game/persistence/PrefItemInt.h"
#include "game/persistence/PrefItemStr.h"
#include "game/persistence/PriceAmounts.h"
#include "game/persistence/UnitRecord.h"

namespace ih {

class PrsCore_PlayerPrefs : public ServiceBase {
  public:
    PrsCore_PlayerPrefs() : ServiceBase("PrsCore_PlayerPrefs") {}
    // Keeps its items in `prmStore` (not owned; it must outlive this object).
    explicit PrsCore_PlayerPrefs(eng::KeyValueStore* prmStore)
        : ServiceBase("PrsCore_PlayerPrefs"), theStore(prmStore) {}

    // Registers every item with its default (a fresh GUID for "GameGuid"), then GetAll().
    void InitComp() override;
    // Every item's current value from the store, or its default when the key is absent. A save
    // of an older version is migrated first (PlayerPrefMigration). A save of a newer version is
    // left untouched: the process-wide store's file is kept aside ("<file>.newer-<UTC time>"),
    // a handed-in store is no longer written to, and every item keeps its default.
    void GetAll();
    // The items take the values as they are, whatever their version (--print-save of a newer
    // save).
    void ReadItems(const eng::StoreValues& prmValues);
    // The version of the save GetAll read (PlayerPrefMigration::VersionOf, before migration).
    int LoadedVersion() const { return ccvLoadedVersion; }
    // Writes every integer item, then every text item, in one transaction flushed to disk.
    // False (with an error line) when the store refused it; the store then holds the previous
    // save whole.
    bool SaveAll();
    // Writes a save that found the store locked by another program (it waits in memory, and
    // no frame waits for the lock). True when nothing waits any more.
    bool RetryDelayedSave();
    // Erases every key of the store; the items keep their current values.
    bool DeleteAll();
    // The save names something the game does not have: the store is kept aside as a damaged
    // one is (a handed-in store is only emptied) and every item is back at its default.
    void KeepAside_And_Reset();

    // The item of a key of PlayerPrefKey.
    PrefItemInt* Get_PreItemInt(PrefKeyInt prmKey);
    PrefItemStr* Get_PreItemStr(PrefKeyStr prmKey);
    // The item of a key given as text (tools that list every key); none, with an error line,
    // when the save has no such key of that type.
    PrefItemInt* Get_PreItemInt(const std::string& prmKey);
    PrefItemStr* Get_PreItemStr(const std::string& prmKey);
    bool IsDistrictSaved();
    bool IsPlayerInfoSaved();
    bool IsMyDistrictsHasDistrict(int prmDistrictId);
    // Every registered key, in registration order.
    const std::vector<std::string>& RegisteredKeys() const { return lstRegisteredKeys; }

    // The encodings (see the PrefCodec_ classes for the formats and the handling of damaged
    // text).
    static std::string Convert_Price_To_Pref(const PriceAmounts& prmPrice);
    static PriceAmounts Convert_Pref_To_Price(const std::string& prmPref);
    static std::string Convert_PlayerAmmoStatus_To_Prefs(const PlayerAmmoStatus& prmStatus);
    // `prmFallback` when the text holds no usable status.
    static PlayerAmmoStatus Convert_Prefs_To_PlayerAmmoStatus(const std::string& prmPref,
                                                              const PlayerAmmoStatus& prmFallback);
    static std::string Convert_PlayerStrength_To_Prefs(int prmStrength);
    // `prmFallback` when the text holds no usable strength.
    static int Convert_Prefs_To_PlayerStrength(const std::string& prmPref, int prmFallback);
    static std::string Convert_MatchEnergies_To_Pref(const std::vector<MatchEnergyRecord>& prmList);
    static std::string Convert_GiftEvents_To_Pref(const std::vector<GiftEventRecord>& prmList);
    static std::string Convert_Patrols_To_Pref(const std::vector<PatrolRecord>& prmList);
    static std::string Convert_Portals_To_Pref(const std::vector<PortalRecord>& prmList);
    static std::string Convert_Units_To_Pref(const std::vector<UnitRecord>& prmUnits);

    // Creates one saved unit (with its focus and patrol attachment); true when it was created.
    using UnitCreator = std::function<bool(const UnitRecord&)>;
    // Decodes the unit list and hands `prmCreate` every record to recreate for race
    // `prmRaceId` (see PrefCodec_Units::SelectForRace; the player's race is AppCore::theUser's,
    // 2 without a player record). True when the player's own vehicle (`prmMyUnitId`) was
    // created.
    static bool Convert_Pref_To_Units(const std::string& prmPref, int prmMyUnitId, int prmRaceId,
                                      const UnitCreator& prmCreate);

    // Registration order.
    std::vector<PrefItemInt> dictPrefItemInts;
    std::vector<PrefItemStr> dictPrefItemStrs;

  private:
    eng::KeyValueStore& store();
    PrefItemInt* findInt(const char* prmKey);
    PrefItemStr* findStr(const char* prmKey);
    void KeepNewerAside(int prmVersion);

    eng::KeyValueStore* theStore = nullptr;
    // Takes the handed-in store's place once that holds a newer save.
    std::unique_ptr<eng::KeyValueStore> theOwnStore;
    int ccvLoadedVersion = 0;
    std::vector<std::string> lstRegisteredKeys;
};

}  // namespace ih
