/*
 * Holds the save in memory as two lists of items, integers and texts, each with a default and a
 * current value. InitComp builds the lists from the table and then loads them; it must run before
 * a lookup can find anything. Lookups hand out pointers into the lists, so callers change values
 * in place and nothing reaches the store until SaveAll. Those pointers die when InitComp rebuilds
 * the lists. The static conversions pass the work to the codecs, some adding a fallback for text
 * that cannot be decoded.
 */
#include "game/persistence/PrsCore_PlayerPrefs.h"

#include <cstdio>
#include <random>

#include "engine/platform/log.h"
#include "engine/store/key_value_store.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs_store.h"
#include "game/core/AppCore.h"
#include "game/core/User.h"
#include "game/persistence/PlayerPrefKey.h"
#include "game/persistence/PlayerPrefMigration.h"
#include "game/persistence/PlayerPrefTable.h"
#include "game/persistence/PrefCodec_AmmoStatus.h"
#include "game/persistence/PrefCodec_GiftEvents.h"
#include "game/persistence/PrefCodec_MatchEnergies.h"
#include "game/persistence/PrefCodec_Patrols.h"
#include "game/persistence/PrefCodec_Portals.h"
#include "game/persistence/PrefCodec_Price.h"
#include "game/persistence/PrefCodec_Strength.h"
#include "game/persistence/PrefCodec_Units.h"
#include "game/persistence/PrefText.h"

namespace ih {

namespace {

// 32 lower-case hexadecimal digits in groups 8-4-4-4-12 (a random, version 4 UUID). Drawn from
// the system's entropy, never from the game's seeded random source, so that two installations
// played with the same seed still differ.
std::string newGuid() {
    std::random_device rd;
    // One draw fills the upper 32 bits and a second the lower 32.
    auto draw64 = [&] { return (static_cast<uint64_t>(rd()) << 32) ^ rd(); };
    uint64_t a = draw64(), b = draw64();
    // Replaces the top digit of the third group with 4: abcd becomes 4bcd.
    a = (a & ~0xf000ULL) | 0x4000ULL;                  // version 4
    // Forces the two highest bits to 10, so the fourth group begins with 8, 9, a or b: ffff
    // becomes bfff.
    b = (b & ~(0xc000ULL << 48)) | (0x8000ULL << 48);  // variant 10
    char buf[40];
    // `a` supplies the groups of 8, 4 and 4 digits, `b` those of 4 and 12. With four hyphens that
    // is 36 characters and a terminator, which fits the buffer.
    std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                  static_cast<unsigned>(b >> 48),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return buf;
}

}  // namespace

eng::KeyValueStore& PrsCore_PlayerPrefs::store() {
    // The replacement store wins over the handed-in one. Because the choice is made anew on every
    // call, setting theOwnStore redirects all later reads and writes at once.
    if (theOwnStore) return *theOwnStore;
    return theStore ? *theStore : eng::prefsStore();
}

void PrsCore_PlayerPrefs::InitComp() {
    // Emptying the lists lets InitComp run again without registering a key twice.
    dictPrefItemInts.clear();
    dictPrefItemStrs.clear();
    lstRegisteredKeys.clear();
    for (const PlayerPrefTableRow& row : PlayerPrefTable::Rows()) {
        lstRegisteredKeys.push_back(row.key);
        if (row.isInt) {
            dictPrefItemInts.push_back({row.key, row.defInt, row.defInt});
        } else {
            // The same GUID becomes default and current value. A stored one replaces the current
            // value in GetAll; a new one is lost at exit unless SaveAll runs.
            const std::string def = row.isGuid ? newGuid() : row.defStr;
            dictPrefItemStrs.push_back({row.key, def, def});
        }
    }
    GetAll();
}

void PrsCore_PlayerPrefs::GetAll() {
    eng::StoreValues values = store().readAll();
    // Taken before migration, so LoadedVersion() tells what the store held and not what the items
    // were converted to.
    ccvLoadedVersion = PlayerPrefMigration::VersionOf(values);
    if (!PlayerPrefMigration::IsReadable(ccvLoadedVersion)) {
        KeepNewerAside(ccvLoadedVersion);
        // With no values to find, every item falls back to its default.
        ReadItems(eng::StoreValues());
        return;
    }
    // Only the values just read are converted; the store keeps the old form until the next
    // SaveAll.
    PlayerPrefMigration::Migrate(values, ccvLoadedVersion);
    ReadItems(values);
}

// Overwrites every current value, so changes not yet saved are lost. An absent key gives the
// default and not the value held before.
void PrsCore_PlayerPrefs::ReadItems(const eng::StoreValues& values) {
    for (PrefItemInt& item : dictPrefItemInts)
        item.curValue = values.getInt(item.key).value_or(item.defValue);
    for (PrefItemStr& item : dictPrefItemStrs)
        item.curValue = values.getString(item.key).value_or(item.defValue);
}

bool PrsCore_PlayerPrefs::SaveAll() {
    eng::StoreBatch batch;
    // Items still at their default are written too, so after a successful save the store holds
    // every registered key.
    for (const PrefItemInt& item : dictPrefItemInts) batch.setInt(item.key, item.curValue);
    for (const PrefItemStr& item : dictPrefItemStrs) batch.setString(item.key, item.curValue);
    return store().commit(batch);
}

bool PrsCore_PlayerPrefs::RetryDelayedSave() {
    return store().retryPending();
}

bool PrsCore_PlayerPrefs::DeleteAll() {
    return store().deleteAll();
}

void PrsCore_PlayerPrefs::KeepAside_And_Reset() {
    // Only the process-wide store has a file to keep aside. When theOwnStore has replaced a
    // handed-in store, the replacement is what gets emptied and the newer save stays as it was.
    if (theStore || theOwnStore)
        store().deleteAll();
    else
        eng::keepPrefsStoreAside();
    // Values are reset in place, so item pointers held elsewhere stay valid. Nothing is written
    // here.
    for (PrefItemInt& item : dictPrefItemInts) item.curValue = item.defValue;
    for (PrefItemStr& item : dictPrefItemStrs) item.curValue = item.defValue;
}

void PrsCore_PlayerPrefs::KeepNewerAside(int prmVersion) {
    eng::log::warning("the save was written by a newer version of the game (save version " +
                      (prmVersion == PlayerPrefMigration::Unknown ? std::string("unknown")
                                                                  : std::to_string(prmVersion)) +
                      ", this game knows up to " + std::to_string(PlayerPrefMigration::Current) +
                      "); it is kept as it is and this game starts with default values");
    // From here on store() returns the memory store, so a later SaveAll succeeds without touching
    // the newer save; what it writes lasts only as long as this object.
    if (theStore || theOwnStore)
        theOwnStore = std::make_unique<eng::MemoryStore>();
    else
        eng::keepPrefsStoreAside("newer");
}

PrefItemInt* PrsCore_PlayerPrefs::findInt(const char* prmKey) {
    // Compares the characters of the key, not the pointers, and searches this one type's list: a
    // text key asked for as an integer gives null.
    for (auto& item : dictPrefItemInts)
        if (item.key == prmKey) return &item;
    return nullptr;
}

PrefItemStr* PrsCore_PlayerPrefs::findStr(const char* prmKey) {
    for (auto& item : dictPrefItemStrs)
        if (item.key == prmKey) return &item;
    return nullptr;
}

PrefItemInt* PrsCore_PlayerPrefs::Get_PreItemInt(PrefKeyInt prmKey) {
    return findInt(prmKey.name);
}

PrefItemStr* PrsCore_PlayerPrefs::Get_PreItemStr(PrefKeyStr prmKey) {
    return findStr(prmKey.name);
}

PrefItemInt* PrsCore_PlayerPrefs::Get_PreItemInt(const std::string& prmKey) {
    PrefItemInt* item = findInt(prmKey.c_str());
    if (!item) eng::log::error("the save has no integer key \"" + prmKey + "\"");
    return item;
}

PrefItemStr* PrsCore_PlayerPrefs::Get_PreItemStr(const std::string& prmKey) {
    PrefItemStr* item = findStr(prmKey.c_str());
    if (!item) eng::log::error("the save has no text key \"" + prmKey + "\"");
    return item;
}

bool PrsCore_PlayerPrefs::IsDistrictSaved() {
    const PrefItemInt* item = Get_PreItemInt(PlayerPrefKey::DistrictSaved);
    return item && item->curValue == 1;
}

bool PrsCore_PlayerPrefs::IsPlayerInfoSaved() {
    // A non-empty ammunition text stands for the player's whole saved information. It is not
    // decoded here, so damaged text also counts as saved and readers still need a fallback.
    const PrefItemStr* item = Get_PreItemStr(PlayerPrefKey::LAVPlayerAmmoStatus);
    return item && !item->curValue.empty();
}

bool PrsCore_PlayerPrefs::IsMyDistrictsHasDistrict(int prmDistrictId) {
    const PrefItemStr* item = Get_PreItemStr(PlayerPrefKey::MyDistricts);
    if (!item) return false;
    const std::string want = std::to_string(prmDistrictId);
    // Whole pieces are compared, so looking for 3 in "1;13;" finds nothing, where a plain text
    // search would match inside 13. The match is exact: a piece with spaces around the number does
    // not count.
    for (std::string_view part : PrefText::Split(item->curValue, ';'))
        if (part == want) return true;
    return false;
}

std::string PrsCore_PlayerPrefs::Convert_Price_To_Pref(const PriceAmounts& prmPrice) {
    return PrefCodec_Price::Encode(prmPrice);
}

PriceAmounts PrsCore_PlayerPrefs::Convert_Pref_To_Price(const std::string& prmPref) {
    return PrefCodec_Price::Decode(prmPref);
}

std::string PrsCore_PlayerPrefs::Convert_PlayerAmmoStatus_To_Prefs(const PlayerAmmoStatus& s) {
    return PrefCodec_AmmoStatus::Encode(s);
}

PlayerAmmoStatus PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerAmmoStatus(
    const std::string& prmPref, const PlayerAmmoStatus& prmFallback) {
    // Text the codec cannot decode gives the caller's status whole.
    return PrefCodec_AmmoStatus::Decode(prmPref).value_or(prmFallback);
}

std::string PrsCore_PlayerPrefs::Convert_PlayerStrength_To_Prefs(int prmStrength) {
    return PrefCodec_Strength::Encode(prmStrength);
}

int PrsCore_PlayerPrefs::Convert_Prefs_To_PlayerStrength(const std::string& prmPref,
                                                         int prmFallback) {
    return PrefCodec_Strength::Decode(prmPref).value_or(prmFallback);
}

std::string PrsCore_PlayerPrefs::Convert_MatchEnergies_To_Pref(
    const std::vector<MatchEnergyRecord>& prmList) {
    return PrefCodec_MatchEnergies::Encode(prmList);
}

std::string PrsCore_PlayerPrefs::Convert_GiftEvents_To_Pref(
    const std::vector<GiftEventRecord>& prmList) {
    return PrefCodec_GiftEvents::Encode(prmList);
}

std::string PrsCore_PlayerPrefs::Convert_Patrols_To_Pref(const std::vector<PatrolRecord>& prmList) {
    return PrefCodec_Patrols::Encode(prmList);
}

std::string PrsCore_PlayerPrefs::Convert_Portals_To_Pref(const std::vector<PortalRecord>& prmList) {
    return PrefCodec_Portals::Encode(prmList);
}

std::string PrsCore_PlayerPrefs::Convert_Units_To_Pref(const std::vector<UnitRecord>& prmUnits) {
    return PrefCodec_Units::Encode(prmUnits);
}

bool PrsCore_PlayerPrefs::Convert_Pref_To_Units(const std::string& prmPref, int prmMyUnitId,
                                                int prmRaceId, const UnitCreator& prmCreate) {
    const int playerRaceId = AppCore::theUser ? AppCore::theUser->RaceId : 2;
    bool createdMine = false;
    for (const UnitRecord& r : PrefCodec_Units::SelectForRace(
             PrefCodec_Units::Decode(prmPref), prmMyUnitId, prmRaceId, playerRaceId)) {
        // A record that could not be created does not stop the rest. The result turns true only if
        // the creator accepted the record bearing the player's unit id; with an empty `prmCreate`
        // it stays false.
        if (prmCreate && prmCreate(r) && r.ccvUnitId == prmMyUnitId) createdMine = true;
    }
    return createdMine;
}

}  // namespace ih
